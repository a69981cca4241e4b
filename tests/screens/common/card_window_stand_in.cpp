// Until the card's own window is part of this build, these stand in for it: a window that opens and closes
// as the real one does, so that the views which wait for it can be tested. Each is weak, so the real window
// replaces it as soon as it is linked; delete this file then.

#include "game/player/deck.h"
#include "game/player/player_owned_card.h"
#include "game_ui/buttons/label_button.h"
#include "screens/common/card_window/canvas_chars.h"
#include "screens/common/card_window/card_leveling.h"
#include "screens/common/card_window/card_window.h"
#include "screens/common/card_window/slot_windows.h"
#include "screens/common/card_window/upgrade_button.h"
#include "screens/common/card_window/window_header.h"

namespace Tavro::UI {

[[gnu::weak]] CardWindow::CardWindow(PlayerOwnedCard& card)
    : OverlayWindow(1, 0.7f, CanvasStyle::MonochromeCanvas, BorderStyle::defaultBorder,
                    ShaderMode::black075Shadow),
      card_(card) {
    latest_ = *this;
    OpenCardWindow_Event.Raise();
}

[[gnu::weak]] void CardWindow::Created() {
    Appear();
}

[[gnu::weak]] void CardWindow::Close() {
    if (!closed()) {
        OverlayWindow::Close();
        latest_ = nullptr;
        CloseCardWindow_Event.Raise();
    }
}

namespace Tuning {

[[gnu::weak]] void ExplainConflict(const CompatibilityConflict& /*conflict*/, const CardPrefab& /*card*/,
                                   Callback<DeckSlot> /*swap*/) {}

}  // namespace Tuning
}  // namespace Tavro::UI

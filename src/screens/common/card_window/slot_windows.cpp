/*
 * Tells the player why a card cannot simply go into the deck, and passes on the choice they make.
 * ExplainConflict picks the window from the alternative that the conflict holds. Each window hands
 * its title, width and message to the SlotWindow constructor and then adds its own button or
 * buttons. Buttons that do more than close get their action through ThenClose, which runs it and
 * then closes the window.
 */
#include "screens/common/card_window/slot_windows.h"

#include <fmt/core.h>

#include "commands/card_commands.h"
#include "framework/localization.h"
#include "game_ui/buttons/button_styles.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/buttons/sprite_button.h"
#include "game_ui/legacy/rect_button.h"
#include "screens/common/cards/card_sounds.h"
#include "ui/text/label.h"

namespace Tavro::UI::Tuning {
namespace {

constexpr float kTextSize = 0.048f;
constexpr float kHeight = 0.6f;

}  // namespace

// The sound plays before the command is sent and does not wait for its outcome. The command is
// handed the card's address, not a copy made here.
void SetCardAction(DeckSlot slot, const CardPrefab& card) {
    PlayCardSound(CardSound::set);
    Send<PlaceCardToDeck>(slot, &card);
}

void ExplainConflict(const CompatibilityConflict& conflict, const CardPrefab& card, Callback<DeckSlot> swap) {
    if (const auto* installed = std::get_if<ActiveCardConflict>(&conflict)) {
        // A conflict may come without its installed card. The window then names the card that was
        // being put in, so that the message still has a title to show.
        Make<ConflictCardWindow>(installed->card ? *installed->card : card);
        return;
    }
    // This throws std::bad_variant_access for anything but the swap alternative, so a new kind of
    // conflict needs its own branch above.
    const auto& replaced = std::get<ActiveCardSwapOrConflict>(conflict);
    // The slot is copied into the lambda because `conflict` is only a reference, and the player
    // answers after this function has returned.
    Make<ChangeCardWindow>(Action(swap.owner(), [swap, slot = replaced.slot] { swap(slot); }));
}

SlotWindow::SlotWindow(std::string_view windowName, std::string_view titleKey, float width,
                       std::string_view message, const AnimationCurve& messageLeaving)
    : LargeTitledWindow(windowName, Localization::GetString(titleKey), width, kHeight) {
    const Ref<Label> label =
        windowCanvas().Add<Label>({"warningMessage", "t:-0.03sh;w:100%;h:100%;z-index:2;"},
                                  ScreenHeight(kTextSize), TextAlign::center, TextVAlign::middle);
    label->SetText(message);
    fades.AddOpacity(*label, 1, messageLeaving);
}

void SlotWindow::AddButton(Placement placement, std::string_view textKey, Action action) {
    Add<LabelButton>(placement, ButtonStyles::BlueButton(), kTextSize, textKey, true)
        ->SetAction(std::move(action), true);
}

Action SlotWindow::ThenClose(Action action) {
    // The action runs first, while the window is still open, and Close follows. The lambda owns
    // the action, so it outlasts the call that made the button.
    return {this, [this, action = std::move(action)] {
                action();
                Close();
            }};
}

ChangeCardWindow::ChangeCardWindow(Action accept, Action cancel)
    : SlotWindow("ChangeCardWindow", "tuning.changecard.title", 1.4f,
                 Localization::GetString("tuning.changecard.message")) {
    AddButton({"acceptButton", "w:0.35sh;h:0.12sh;c:-0.25sh;b:0.05sh;z-index:10;"}, "button.accept",
              ThenClose(std::move(accept)));
    // `cancel` is copied here, not moved, because the cross below needs it too. Moving it twice
    // would leave one of the two with an emptied action.
    AddButton({"cancelButton", "w:0.35sh;h:0.12sh;c:0.25sh;b:0.05sh;z-index:10;"}, "button.cancel",
              ThenClose(cancel));
    // The cross counts as a "no"; the back key only closes.
    buttonClose().SetAction(ThenClose(std::move(cancel)), true);
}

// The name comes from the text key `card.title.` plus the numeric id, so id 12 looks up
// `card.title.12`.
ConflictCardWindow::ConflictCardWindow(const CardPrefab& card)
    : SlotWindow("ConflictCardWindow", "tuning.conflict.title", 1.4f,
                 Localization::GetFormatetString(
                     "tuning.conflict.message",
                     Localization::GetString(fmt::format("card.title.{}", static_cast<int>(card.Id))))) {
    Add<TextRectButton>({"okButton", "c:0px;b:0.05sh;z-index:3;opacity:0;"}, 0.35f, 0.12f, kTextSize,
                        Localization::GetString("button.accept"), buttonStyle::darkBlue, 0.0f)
        ->OnTap({this, [this] { Close(); }});
}

UnavailableSlotWindow::UnavailableSlotWindow(bool instalFromWindow, const CardPrefab& card)
    : SlotWindow("UnavailableSlotWindow", "tuning.univailable.title", 1.1f,
                 Localization::GetString(instalFromWindow ? "tuning.univailable.message_2"
                                                          : "tuning.univailable.message_1"),
                 CurvePrefab::smoothStop) {
    Action ok{this, &Window::Close};
    // The lambda keeps a pointer to `card` until the button is pressed, so the card must live at
    // least as long as the window.
    if (instalFromWindow) {
        // Whatever the first equipment slot holds makes way.
        ok = ThenClose({this, [prefab = &card] { SetCardAction(DeckSlot::equipment_1, *prefab); }});
    }
    AddButton({"okButton", "w:0.45sh;h:0.15sh;c:0sh;b:0.025sh;z-index:10;"}, "button.ok", std::move(ok));
}

}  // namespace Tavro::UI::Tuning

/*
 * Builds the window that asks for a store rating and records the outcome in the preferences. The
 * constructor lays out the picture, the text and the rate button, and subscribes `Closed` to the
 * window's closing. A tap on the button runs `OpenStore`, which marks the game as rated, opens the
 * store page and closes the window. The saving is left to `Closed`, so it is the same for both
 * ways out.
 */
#include "screens/home/rate_us_window.h"

#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "framework/localization.h"
#include "framework/services/metrics_controller.h"
#include "game/game.h"
#include "game/prefs/game_prefs.h"
#include "game_ui/buttons/label_button.h"
#include "screens/common/links.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"

namespace Tavro::UI::Home {
namespace {

/// The character's picture is drawn for a screen this many pixels high.
constexpr float kCharacterPixelsPerScreen = 1301.2048f;
constexpr float kGlowScale = 3.5f;

}  // namespace

RateUsWindow::RateUsWindow() : LargeTitledWindow("RateUs", "", 1.1f, 0.45f) {
    const Ref<TexturedRect> stars =
        Add<TexturedRect>({"stars", "w:0.39sh;h:0.135sh;t:-0.05sh;c:0sh;z-index:20;opacity:0;"});
    stars->SetTexture(Engine::Resources::Load<Engine::Texture>("textures/gui/others/rateus.stars"));
    stars->SetOuter();
    Add<Label>({"rateUsLabel", "size:60%;m:0.015sh;r:0.05sh;opacity:0;"}, ScreenHeight(0.036f),
               TextAlign::center, TextVAlign::middle)
        ->SetLineHeight(1.8f)
        .SetTextByID("window.rateus.text");

    const Ref<Engine::Texture> character =
        Engine::Resources::Load<Engine::Texture>("textures/gui/characters/1/variant.1");
    const Ref<TexturedRect> characterSprite =
        Add<TexturedRect>({"character", "l:0.03sh;b:0.004sh;z-index:11;opacity:0;"});
    characterSprite->SetTexture(character);
    // Both sides are divided by the same number, so the picture keeps its proportions: 650 pixels
    // become 650 / 1301.2048, about 0.5 screen heights.
    characterSprite->Width(ScreenHeight(static_cast<float>(character->width()) / kCharacterPixelsPerScreen));
    characterSprite->Height(
        ScreenHeight(static_cast<float>(character->height()) / kCharacterPixelsPerScreen));
    characterSprite->SetOuter();
    // Added after the character but drawn behind it, by z-index 10 against 11.
    Add<TexturedRect>({"characterBackGlow", "l:-0.1sh;b:-0.2sh;z-index:10;opacity:0;"},
                      Atlas::Get("main")["girl.back.glow"] * kGlowScale);

    rateButton_ = Add<LabelButton>({"rateButton", "w:0.35sh;b:0.01sh;r:0.205sh;z-index:10;opacity:0;"},
                                   ButtonStyles::GreenButton(), 0.03f, "window.rateus.rate", true);
    rateButton_->SetAction({this, &RateUsWindow::OpenStore});
    onClosed.Subscribe(this, &RateUsWindow::Closed);
    OccupyHub();
}

void RateUsWindow::OpenStore() {
    // Set before `Close`, so that the save in `Closed` takes the flag along.
    Game::prefs().rate.Rated = true;
    Links::Open(Links::storePage());
    MetricsController::LogCustomEvent(CustomEventsNames::debug, {"newReviewToStore"});
    Close();
}

// Runs after a rating too, so `UpdateLater` is then called with `Rated` already set.
void RateUsWindow::Closed(const WindowClosed& /*closed*/) {
    Game::prefs().rate.UpdateLater();
    Game::prefs().Save();
}

}  // namespace Tavro::UI::Home

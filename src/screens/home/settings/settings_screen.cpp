/*
 * Shows the settings as a fixed header over a strip of two tabs that lie side by side. The
 * header's buttons call `ChangeCategory`, which slides the strip and the line under the buttons
 * and remembers the open tab. The tabs change the preferences in memory, and `SaveSettings` writes
 * them when the screen is being left, when the game closes and when it loses focus. The
 * constructor builds everything, while the subscriptions to the application's events wait for
 * `Created`.
 */
#include "screens/home/settings/settings_screen.h"

#include "framework/application.h"
#include "game/game.h"
#include "game/prefs/game_prefs.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/buttons/sprite_button.h"
#include "game_ui/stack/screen_manager.h"
#include "screens/home/settings/common_screen_rect.h"
#include "screens/home/settings/info_screen_rect.h"
#include "ui/gui.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/sliced_images.h"
#include "ui/text/label.h"
#include "ui/widgets/scrolling_zone.h"

namespace Tavro::UI::Settings {
namespace {

/// In screen heights.
constexpr float kTabButtonWidth = 0.44f;
constexpr float kTabButtonHeight = 0.135f;
constexpr float kTabButtonTextSize = 0.039f;
// Has to agree with the "c:" in the styles of `header.button.common` and `header.buttonsLine`, or
// the line would come back to a place beside its button.
constexpr float kCommonButtonCenter = -0.225f;
// Has to agree with the "c:" of `header.button.info`. The two centres are 0.45 apart and the
// buttons 0.44 wide, which leaves a gap of 0.01 between them.
constexpr float kInfoButtonCenter = 0.225f;
constexpr float kLineSlideSeconds = 0.25f;
constexpr float kStripSlideSeconds = 0.2f;
// The alpha is 0 so that the line is still transparent after `SetColor`, until the fade group
// brings it in.
constexpr Rgba kButtonsLineColor{0.4862f, 0.8784f, 0.9411f, 0};
constexpr float kCloseCrossFactor = 1.2f;

}  // namespace

SettingsScreen::SettingsScreen() : FadingScreen("SettingsScreen"), config_(Game::prefs().config) {
    SetTopBarMode(TopBarMode::hidden);
    transitionTime = 0.15f;
    SetTransitionTimerNames("SettingScreen.Activation", "SettingScreen.Deactivation");
    const Atlas& main = Atlas::Get("main");
    // First, so that everything else is drawn over it.
    const Ref<TexturedRect> background =
        fades.Add(container().Add<TexturedRect>({"background", "size:100%;color:#002433;"}));
    fades.Add(background->Add<TexturedRect>({"background.highlight", "w:100%;h:68%;b:0sh;color:#007589;"},
                                            main["settings.back.highlight"]));
    CreateHeader();

    wrapper_ = container().Add<ScrollingZoneHorizontal>({"wrapper", "size:100%,67.5%;t:28%;c:0sh;"});
    // Room for two tabs of one screen width each: 4800 pixels on a screen 2400 wide. With
    // scrolling blocked, the strip is moved by `ChangeCategory`.
    wrapper_->BlockScrilling(true).SetScrollingZoneSize(2 * GUI::screenWidth());
    // The tab edits the config inside `Game::prefs()` itself, so `SaveSettings` has nothing to
    // collect from it first.
    rectCommon_ = fades.Add(wrapper_->Add<Rects::CommonScreenRect>({{}, ""}, config_));
    rectInfo_ = fades.Add(wrapper_->Add<Rects::InfoScreenRect>({{}, ""}));
}

void SettingsScreen::CreateHeader() {
    const Atlas& main = Atlas::Get("main");
    const Ref<Rect> header = container().Add<Rect>({"header", "w:100%;h:32.5%;t:0sh;"});
    fades
        .Add(header->Add<Label>({"header.label", "size:100%;l:0.15sh;t:0.0625sh;opacity:0;"},
                                ScreenHeight(0.0525f)))
        ->SetTextByID("settings.title");
    fades.Add(header->Add<TexturedRect>({"header.icon", "l:0.04sh;t:0.05sh;opacity:0;"},
                                        main["main.icon.settings"]));

    // This rect takes the touches for the cross, so the area to hit is 0.1525 by 0.162 screen
    // heights in the corner, whatever the size of the cross's picture.
    const Ref<Rect> eventAdapter = header->Add<Rect>(
        {"rect.eventAdapter.close", "size:0.1525sh,0.162sh;t:0sh;r:0sh;z-index:10;color:#ffff;"});
    eventAdapter->SetOuter();
    const Ref<Buttons::SpriteButton> closeCross = fades.Add(eventAdapter->Add<Buttons::SpriteButton>(
        {"header.closeCross", "m:0sh;c:0sh;opacity:0;"}, ButtonStyles::RedCrossButton(),
        HoveringType::sizeAndColor, kCloseCrossFactor));
    closeCross->BindEventAdapter(*eventAdapter);
    closeCross->SetAction({this, &SettingsScreen::Close}, true);

    headCommon_ = fades.Add(header->Add<LabelButton>(
        {"header.button.common", "c:-0.225sh;b:0.035sh;z-index:10;"}, ButtonStyles::BlueButton(),
        kTabButtonTextSize, "settings.button.common", true));
    headCommon_->Width(ScreenHeight(kTabButtonWidth)).Height(ScreenHeight(kTabButtonHeight));
    headCommon_->SetAction({this, [this] { ChangeCategory(SettingsCategory::Common); }});
    headInfo_ = fades.Add(header->Add<LabelButton>(
        {"header.button.info", "c:0.225sh;b:0.035sh;opacity:0;z-index:10;"}, ButtonStyles::BlueButton(),
        kTabButtonTextSize, "settings.button.info", true));
    headInfo_->Width(ScreenHeight(kTabButtonWidth)).Height(ScreenHeight(kTabButtonHeight));
    headInfo_->SetAction({this, [this] { ChangeCategory(SettingsCategory::Info); }});

    headButtonsLine_ =
        header->Add<StretchHorizontal>({"header.buttonsLine", "w:0.455sh;b:0.02sh;c:-0.225sh;opacity:0;"},
                                       ScreenHeight(0.04f), main["button.underline"], Unit(24));
    headButtonsLine_->SetColor(kButtonsLineColor);
    fades.Add(headButtonsLine_);
    fades.Add(header->Add<StretchHorizontal>(
        {"header.underline", "w:97.5%;h:0.014sh;b:0sh;c:0sh;color:#6D7A95;opacity:0;"}, ScreenHeight(0.01f),
        main["button.underline"], Unit(24)));
}

void SettingsScreen::Created() {
    FadingScreen::Created();
    // A game closed on this screen would otherwise forget what was changed here.
    Application::applicationClosed.Subscribe(this, &SettingsScreen::SaveSettings);
    // Losing focus counts as well, since a mobile system may end a game in the background without
    // telling it. Regaining focus saves nothing.
    Application::onFocusChanged.Subscribe(this, [this](bool focused) {
        if (!focused) {
            SaveSettings();
        }
    });
}

// Opens a tab; asking for the one already open does nothing. `lineCenter` is in screen heights but
// `scroll` is in pixels: on a screen 2400 wide, Info gives 0.225 and 2400, Common -0.225 and 0.
void SettingsScreen::ChangeCategory(SettingsCategory category) {
    if (category == category_) {
        return;
    }
    float lineCenter = 0;
    float scroll = 0;
    if (category == SettingsCategory::Info) {
        lineCenter = kInfoButtonCenter;
        scroll = GUI::screenWidth();
    } else if (category == SettingsCategory::Common) {
        lineCenter = kCommonButtonCenter;
    }
    headButtonsLine_->StopAnimation().Animate(kLineSlideSeconds, Anim::Center(lineCenter));
    // A slide still under way is stopped first, so that after two quick taps the older one does
    // not pull against the newer.
    wrapper_->StopAnimation().Animate(kStripSlideSeconds, CurvePrefab::smoothStop,
                                      Anim::Scrolling({scroll, 0}));
    category_ = category;
}

void SettingsScreen::Close() {
    // While the manager allows no change of screen, the call does nothing. Saving is not done here
    // but in `TryDeactivate`.
    if (ScreenManager::AllowChange()) {
        manager().PopCurrentScreen(this);
    }
}

bool SettingsScreen::TryDeactivate() {
    // Saved before the base is asked, so the changes are written even if it answers that the
    // screen cannot be left yet.
    SaveSettings();
    return FadingScreen::TryDeactivate();
}

void SettingsScreen::SaveSettings() {
    Game::prefs().Save();
}

}  // namespace Tavro::UI::Settings

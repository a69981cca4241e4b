/*
 * Builds the second settings tab, where each control opens an address from `Links`. `MakeLink`
 * makes the two legal links, and the feedback panel beneath them holds the buttons for the
 * questions page and the rating. The address is asked for at the moment of the tap, not when the
 * tab is built. The only stored state touched here is the rating flag, in `Rate`.
 */
#include "screens/home/settings/info_screen_rect.h"

#include <fmt/core.h>

#include "framework/localization.h"
#include "framework/services/metrics_controller.h"
#include "game/game.h"
#include "game/prefs/game_prefs.h"
#include "game_ui/buttons/label_button.h"
#include "screens/common/links.h"
#include "screens/home/settings/link_label.h"
#include "ui/gui.h"
#include "ui/sprites/textured_rect.h"

namespace Tavro::UI::Settings::Rects {
namespace {

constexpr float kLinkTextSize = 0.039f;
constexpr float kButtonTextSize = 0.039f;

// Takes the function that gives the address rather than the address, so the link opens whatever
// that function returns when tapped. The link becomes a child of `parent`; the returned reference
// lets the caller add it to the fade group.
Ref<LinkLabel> MakeLink(Element& parent, Placement placement, std::string_view key, std::string (*url)()) {
    const Ref<LinkLabel> link =
        parent.Add<LinkLabel>(placement, ScreenHeight(kLinkTextSize), TextAlign::center, TextVAlign::middle);
    link->SetTextByID(key);
    link->SetAction({link.get(), [url] { Links::Open(url()); }});
    return link;
}

}  // namespace

InfoScreenRect::InfoScreenRect() {
    // The offset is one screen width in pixels: on a screen 2400 pixels wide the style reads
    // "l:2400px". `SettingsScreen::ChangeCategory` scrolls by the same width, so the two have to
    // agree.
    Style(fmt::format("size:100%;l:{}px;b:0sh;", GUI::screenWidth())).SetName("settings.info");
    privatePolicyLink_ = fades_.Add(MakeLink(*this, {"link.privacy", "w:0.5sh;t:0.08sh;c:-0.275sh;"},
                                             "settings.button.privatePolicy", &Links::privacyPolicy));
    termsOfUseLink_ = fades_.Add(MakeLink(*this, {"button.termsOfUse", "w:0.5sh;t:0.08sh;c:0.275sh;"},
                                          "settings.button.termsOfUse", &Links::termsOfUse));

    const Ref<Rect> feedback = Add<Rect>({"info.feedback", "size:85%,0.225sh;c:0sh;m:0sh;"});
    fades_
        .Add(feedback->Add<Label>({"feedback.label", "w:100%;c:0sh;color:#acacac;opacity:0;"},
                                  ScreenHeight(0.0525f), TextAlign::center))
        ->SetText(Localization::GetString("settings.feedback"));
    const Ref<TexturedRect> back = fades_.Add(
        feedback->Add<TexturedRect>({"feedback.back", "size:100%,70%;c:0sh;b:0sh;color:#0d4154;opacity:0;"}));

    // The text is looked up here, and the last argument, false, marks it as ready text; buttons
    // that are given a key pass true.
    buttonFAQ_ = fades_.Add(back->Add<LabelButton>({"feedback.FAQ", "c:-0.25sh;m:-0.005sh;z-index:10;"},
                                                   ButtonStyles::BlueButton(), kButtonTextSize,
                                                   Localization::GetString("settings.button.faq"), false));
    buttonFAQ_->Width(ScreenHeight(0.44f)).Height(ScreenHeight(0.135f));
    buttonFAQ_->SetAction({this, [] { Links::Open(Links::faq()); }});

    buttonRate_ = fades_.Add(back->Add<LabelButton>({"feedback.rate", "c:0.25sh;m:-0.005sh;z-index:10;"},
                                                    ButtonStyles::GreenButton(), kButtonTextSize,
                                                    Localization::GetString("settings.button.rate"), false));
    buttonRate_->Width(ScreenHeight(0.44f)).Height(ScreenHeight(0.135f));
    buttonRate_->SetAction({this, &InfoScreenRect::Rate});
}

// Takes the same steps as `RateUsWindow::OpenStore`, but has no window to close and does not save:
// the flag is written when `SettingsScreen` next saves the preferences.
void InfoScreenRect::Rate() {
    Game::prefs().rate.Rated = true;
    Links::Open(Links::storePage());
    MetricsController::LogCustomEvent(CustomEventsNames::debug, {"newReviewToStore"});
}

}  // namespace Tavro::UI::Settings::Rects

/*
 * Runs a button that binds the player's game-services account and shows how far the binding has
 * come. A tap only starts `TryBind`; the colour and the text change when the connector's `State`
 * reaches `StateChanged`. The button observes that state from `Created` until `Remove`.
 */
#include "screens/home/settings/google_auth_button.h"

#include "game/player/player_state.h"
#include "game/player/social_data.h"
#include "game_ui/fades.h"
#include "ui/sprites/atlas.h"

namespace Tavro::UI::Settings::Rects {
namespace {

constexpr float kIconFadeSeconds = 0.3f;

}  // namespace

GoogleAuthButton::GoogleAuthButton()
    : LabelButton(ButtonStyles::RedButton(), 0.039f, "settings.button.off", true),
      connector_(Player().Social->GameServices) {
    Style("opacity:0;z-index:10;").SetName("authorization.google");
    Width(ScreenHeight(0.44f));
    Height(ScreenHeight(0.135f));
    SetAction({this, &GoogleAuthButton::Tap}, true);
    icon_ = Add<TexturedRect>({"icon", "l:0.035sh;m:0sh;z-index:5;opacity:0;"},
                              Atlas::Get("main")["social.icon.small.google"]);
}

void GoogleAuthButton::Created() {
    LabelButton::Created();
    connector_->State.BindObserver(this, &GoogleAuthButton::StateChanged);
}

// There is no default branch, so a state without a case would leave the look as it is. The red and
// "off" set by the constructor are the look of `NotBinded`.
void GoogleAuthButton::StateChanged(const SocialNetworkState& state) {
    switch (state) {
        case SocialNetworkState::NotBinded:
            SetNewButtonStyle(ButtonStyles::RedButton());
            SetLabelText("settings.button.off", true);
            break;
        case SocialNetworkState::Binded:
            SetNewButtonStyle(ButtonStyles::LemonYellowButton());
            SetLabelText("settings.button.linked", true);
            break;
        case SocialNetworkState::Connected:
            SetNewButtonStyle(ButtonStyles::GreenButton());
            SetLabelText("settings.button.on", true);
            break;
    }
}

void GoogleAuthButton::Tap() {
    // `Binded` goes on to `TryBind` just as `NotBinded` does, since a bound account may still not
    // be signed in.
    if (connector_->State.value() != SocialNetworkState::Connected) {
        // What came of it shows in the state, which this button follows.
        connector_->TryBind({this, [](SocialNetworkBindingResult) {}});
    }
}

// The icon has an opacity of its own, 0 at first, so it is faded here and in `Desappear` beside
// the base's fade.
void GoogleAuthButton::Appear() {
    LabelButton::Appear();
    icon_->Animate(kIconFadeSeconds, CurvePrefab::smoothStop, Anim::Opacity(1));
}

void GoogleAuthButton::Desappear() {
    LabelButton::Desappear();
    icon_->Animate(kIconFadeSeconds, CurvePrefab::smoothStart, Anim::Opacity(0));
}

void GoogleAuthButton::Remove() {
    // The observer goes before the base removes the button, so that no later change of state calls
    // a button already taken down.
    connector_->State.RemoveObserver(this);
    LabelButton::Remove();
}

}  // namespace Tavro::UI::Settings::Rects

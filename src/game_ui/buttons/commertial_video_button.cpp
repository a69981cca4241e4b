/*
 * Switches a button between a loading and a ready state as the ads provider reports whether a
 * rewarded video is available. The constructor builds the labels and then starts observing,
 * removal stops it, and both states rewrite the same lower label. The spinner exists only while
 * loading, so the code that fades it checks for null first.
 */
#include "game_ui/buttons/commertial_video_button.h"

#include "framework/ads/ads_provider.h"
#include "framework/ads/rewarded_video_provider.h"
#include "framework/localization.h"
#include "game_ui/indicators/waiting_icon.h"
#include "ui/sprites/atlas.h"

namespace Tavro::UI {
namespace {

using Advertisement::AdsProvider;
using Advertisement::RewardedVideoProvider;

// Null when no ads provider is active. Callers ask again each time and keep no pointer.
RewardedVideoProvider* Provider() {
    const Ref<AdsProvider>& active = AdsProvider::active();
    return active ? &active->Rewarded() : nullptr;
}

}  // namespace

CommertialVideoButton::CommertialVideoButton(const RectedButtonStyle& style, std::string bottomLabelText,
                                             float textSize, float iconSizeFactor)
    : IconedLabelButton(style, Atlas::Get("main")["icon.ads.unlock"] * iconSizeFactor,
                        Atlas::Get("main")["icon.ads.unlock.inactive"] * iconSizeFactor,
                        ColorFillingStyles::DefaultWhite, ColorFillingStyles::DefaultWhite_Inactive, textSize,
                        "", 0, 0),
      textSize_(textSize),
      bottomLabelText_(std::move(bottomLabelText)),
      iconSizeFactor_(iconSizeFactor) {
    AddLabel(bottomLabelText_, textSize_, ScreenHeight(0.0275f), ScreenHeight(0.05f), TextAlign::center,
             TextVAlign::middle);
    // Comes last because either state may be entered from here, and both use the labels made
    // above.
    BindData();
}

void CommertialVideoButton::BindData() {
    if (RewardedVideoProvider* provider = Provider()) {
        provider->IsReady.BindObserver(this, &CommertialVideoButton::AdsReadyChanged);
    } else {
        // With no provider nothing is observed, so the button stays in this state.
        ADSLoading();
    }
}

void CommertialVideoButton::UnbindData() {
    if (RewardedVideoProvider* provider = Provider()) {
        provider->IsReady.RemoveObserver(this, &CommertialVideoButton::AdsReadyChanged);
    }
}

void CommertialVideoButton::AdsReadyChanged(const bool& ready) {
    ready ? ADSReady() : ADSLoading();
}

void CommertialVideoButton::ADSReady() {
    // Leaves the reference null, so the next loading state builds a new spinner.
    Release(waitingIcon_);
    label().Show();
    SetActive(true, true);
    SetAdditionalLabelText(bottomLabelText_);
}

void CommertialVideoButton::ADSLoading() {
    // Repeated reports of "not ready" keep the one spinner. With a size factor of 1 it is 0.055 in
    // size and 0.06 screen heights from the top.
    if (!waitingIcon_) {
        waitingIcon_ = Add<Helpers::WaitingIcon>({"", "c:0.002sh;z-index:3;"}, iconSizeFactor_ * 0.055f);
        waitingIcon_->Top(ScreenHeight(iconSizeFactor_ * 0.06f));
        waitingIcon_->StartWaitingAnimation();
    }
    label().Hide();
    SetActive(false, true);
    // Overwrites only what is displayed; `bottomLabelText_` keeps the caller's text for `ADSReady`
    // to restore.
    SetAdditionalLabelText(Localization::GetString("ads.loading"));
}

void CommertialVideoButton::Appear() {
    IconedLabelButton::Appear();
    if (waitingIcon_) {
        waitingIcon_->Appear();
    }
}

void CommertialVideoButton::Desappear() {
    IconedLabelButton::Desappear();
    if (waitingIcon_) {
        waitingIcon_->Desappear();
    }
}

void CommertialVideoButton::Remove() {
    IconedLabelButton::Remove();
    UnbindData();
}

}  // namespace Tavro::UI

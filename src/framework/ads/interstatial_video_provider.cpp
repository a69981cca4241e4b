/*
 * Decides whether an interstitial may play, and passes the game's callback on in either case.
 * TryStart stores the callback and asks StartAction for a video; if that is refused, the callback
 * is scheduled at once, otherwise it waits for Complited or ViewFailed. Cooldowns belong to single
 * placements, while a completed rewarded video or SuppressUntill holds all of them back.
 */
#include "framework/ads/interstatial_video_provider.h"

#include <algorithm>

#include "framework/ads/rewarded_video_provider.h"
#include "framework/application.h"
#include "framework/services/metrics_controller.h"

namespace YarroSDK::Advertisement {

void IterstatialPlacementState::SetCooldown(int cooldown) {
    // Extends a cooldown that is still running. At time 100, adding 20 to one that ends at 130
    // gives 150, while one that ended at 90 gives 120.
    cooldownTime = std::max(cooldownTime, Application::localTime()) + cooldown;
}

void IterstatialPlacementState::StartCooldown() {
    cooldownTime = Application::localTime() + cooldownDelay;
}

bool IterstatialPlacementState::IsAvailable() const {
    return Application::localTime() >= cooldownTime;
}

void IterstatialPlacementState::ConfigChanged() {
    // Only the settings return to their defaults; cooldownTime stays, so a running cooldown lasts
    // out its time.
    cooldownDelay = kDefaultCooldown;
    Enabled = true;
}

InterstatialVideoProvider::InterstatialVideoProvider(RewardedVideoProvider& rewarded) {
    rewarded.OnComplited.Subscribe(this, &InterstatialVideoProvider::RewardCompited);
}

void InterstatialVideoProvider::TryStart(Action resultCallback, const std::string& placementID) {
    // Both members are set before the checks, because MayShow looks up the placement by this id
    // and Continue takes the stored callback.
    lastPlacementID_ = placementID;
    showRewardCallback_ = std::move(resultCallback);
    if (!MayShow() || !StartAction(placementID)) {
        Continue();
    }
}

IterstatialPlacementState& InterstatialVideoProvider::GetPlacement(const std::string& placement) {
    // An id not seen before gets an entry with default settings, so asking about a placement also
    // registers it.
    const auto known = std::ranges::find(placements_, placement, &IterstatialPlacementState::PlacementID);
    return known != placements_.end() ? *known
                                      : placements_.emplace_back(IterstatialPlacementState{placement});
}

void InterstatialVideoProvider::AddInterstitialCooldown(const std::string& placementID, int addTime) {
    GetPlacement(placementID).SetCooldown(addTime);
}

void InterstatialVideoProvider::SuppressUntill(int time) {
    // The later end wins, so a short suppression cannot cut a longer one: with 200 set, a call
    // with 150 changes nothing.
    suppressTime_ = std::max(suppressTime_, time);
}

void InterstatialVideoProvider::Remove() {
    // A callback still waiting for its video is dropped without being run.
    showRewardCallback_ = nullptr;
    Object::Remove();
}

void InterstatialVideoProvider::Complited() {
    Continue();
    // The cooldown counts from completion. ViewFailed starts none, so a failed view does not delay
    // the next attempt.
    GetPlacement(lastPlacementID_).StartCooldown();
    IsReady = false;
    MetricsController::LogCustomEvent("advertisement", {"inter", lastPlacementID_});
    OnComplited.Raise(lastPlacementID_);
}

void InterstatialVideoProvider::ViewFailed(const std::string& error) {
    Continue();
    OnViewFailed.Raise(error);
    MetricsController::LogCustomEvent("advertisement", {"failed", error});
}

bool InterstatialVideoProvider::MayShow() {
    const IterstatialPlacementState& placement = GetPlacement(lastPlacementID_);
    // Tested ahead of the platform, so IsReady keeps its value while videos are suppressed.
    if (Application::localTime() < suppressTime_) {
        return false;
    }
    if (!IsPlatformReady()) {
        IsReady = false;
        return false;
    }
    return placement.Enabled && placement.IsAvailable();
}

void InterstatialVideoProvider::RewardCompited() {
    SuppressUntill(Application::localTime() + rewardDalay);
}

void InterstatialVideoProvider::Continue() {
    // Taking the callback out of the member hands it over once; a further call before the next
    // TryStart passes an empty action.
    Application::ExecuteBeforeUpdate({this, std::exchange(showRewardCallback_, {})});
}

}  // namespace YarroSDK::Advertisement

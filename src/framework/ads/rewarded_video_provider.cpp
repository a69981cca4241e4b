/*
 * Turns the events of a rewarded show into a result for the caller of Start. A reward answers at
 * once, a failure likewise, but a close without a reward starts a timer and answers "skiped" only
 * when it runs out. Results are queued for the start of a frame, and the callback is taken out of
 * its member as it is queued.
 */
#include "framework/ads/rewarded_video_provider.h"

#include <fmt/core.h>

#include "engine/time.h"
#include "framework/application.h"
#include "framework/dev_tools.h"
#include "framework/services/metrics_controller.h"
#include "framework/timer.h"

namespace YarroSDK::Advertisement {

bool RewardedVideoProvider::Start(Callback<VideoViewResult> resultCallback, std::string placementID) {
    if (!IsPlatformReady()) {
        // The platform has no video although IsReady may still say so, so the observable is
        // corrected.
        SetReady(false);
        return false;
    }
    lastPlacementID_ = std::move(placementID);
    showRewardCallback_ = std::move(resultCallback);
    // Stops the timer of the previous show, which would otherwise answer this new show with
    // "skiped".
    ClearContext();
    return StartAction(lastPlacementID_);
}

void RewardedVideoProvider::ClearContext() {
    Timer::Cancel(skipTimer_);
    rewardTaked_ = false;
}

void RewardedVideoProvider::Remove() {
    ClearContext();
    showRewardCallback_ = nullptr;
    Object::Remove();
}

// IsReady keeps its old value until the queued action runs.
void RewardedVideoProvider::SetReady(bool ready) {
    Application::ExecuteBeforeUpdate({this, [this, ready] { IsReady.SetValue(ready); }});
}

void RewardedVideoProvider::Complited(const std::string& placement) {
    rewardTaked_ = true;
    // A waiting timer means that the close came first. For a close at 10.0 and a reward at 11.5
    // the report says 1.50.
    if (skipTimer_) {
        const double delay = Engine::Time::realtimeSinceStartup() - closeTime_;
        DevTools::Report("RewardedVideoProvider",
                         fmt::format("### YarroSDK Reward after closed {:.2f}", delay), ReportLevel::log);
        Timer::Cancel(skipTimer_);
    }
    Answer(VideoViewResult::Complited);
    Application::ExecuteBeforeUpdate({this, [this, placement] { OnComplited.Raise(placement); }});
    MetricsController::LogCustomEvent("advertisement", {"reward", placement});
}

void RewardedVideoProvider::Closed() {
    // If the reward came first, the show has been answered already and the close changes nothing.
    if (!rewardTaked_) {
        closeTime_ = Engine::Time::realtimeSinceStartup();
        Timer::Cancel(skipTimer_);
        skipTimer_ = Timer::Once(kLateRewardSeconds, {this, &RewardedVideoProvider::ViewSkiped}, "ads.skip");
    }
}

void RewardedVideoProvider::ViewFailed(const std::string& error) {
    Answer(VideoViewResult::failed);
    OnViewFailed.Raise(error);
    MetricsController::LogCustomEvent("advertisement", {"failed", error});
}

void RewardedVideoProvider::ViewSkiped() {
    // The timer has fired, so a later check of skipTimer_ must not take it for one still waiting.
    skipTimer_ = nullptr;
    Answer(VideoViewResult::skiped);
}

// The callback is taken now, so that a show which starts before the next frame does not get this result.
void RewardedVideoProvider::Answer(VideoViewResult result) {
    Application::ExecuteBeforeUpdate(
        {this, [callback = std::exchange(showRewardCallback_, {}), result] { callback(result); }});
}

}  // namespace YarroSDK::Advertisement

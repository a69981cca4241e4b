#pragma once

#include "core/process_wide.h"
#include "framework/observable_value.h"

namespace YarroSDK {
class Timer;
}

namespace YarroSDK::Advertisement {

enum class VideoViewResult { Complited = 0, skiped = 1, failed = 2 };

/// Videos that the player watches for a reward. Whatever the game observes of it changes at the start of a
/// frame.
class RewardedVideoProvider : public Object {
public:
    /// A reward that comes this long after the video has closed still counts.
    static constexpr float kLateRewardSeconds = 5;

    bool CheckReady() const { return IsReady; }
    /// Loads a video if none is ready.
    virtual void Prepare() {}

    /// False, and no callback, if there is no video. Else the show ends in exactly one result, unless another
    /// Start replaces it first.
    bool Start(Callback<VideoViewResult> resultCallback, std::string placementID);
    /// Forgets how the last show ended.
    void ClearContext();

    void Remove() override;

    Observable<bool, RewardedVideoProvider> IsReady{"RewardedVideoProvider.Ready"};
    /// With the placement.
    Signal<const std::string&> OnComplited;
    /// With the error.
    static inline ProcessWide<Signal<const std::string&>> OnViewFailed = nullptr;

protected:
    virtual bool IsPlatformReady() const = 0;
    virtual bool StartAction(const std::string& placement) = 0;

    const std::string& lastPlacementID() const { return lastPlacementID_; }
    void SetReady(bool ready);

    // The reward and the close may come in either order.
    void Complited(const std::string& placement);
    void Closed();
    void ViewFailed(const std::string& error);

private:
    void ViewSkiped();
    void Answer(VideoViewResult result);

    std::string lastPlacementID_;
    Callback<VideoViewResult> showRewardCallback_;
    Ref<Timer> skipTimer_;
    double closeTime_ = 0;
    bool rewardTaked_ = false;
};

}  // namespace YarroSDK::Advertisement

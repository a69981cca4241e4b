#pragma once

#include <deque>
#include <string>

#include "core/process_wide.h"
#include "core/signal.h"

namespace YarroSDK::Advertisement {

class RewardedVideoProvider;

/// One place in the game where a video may interrupt. Times are local, in seconds.
struct IterstatialPlacementState {
    static constexpr int kDefaultCooldown = 300;

    /// Adds to the cooldown that is left.
    void SetCooldown(int cooldown);
    void StartCooldown();
    bool IsAvailable() const;
    /// Back to the default settings.
    void ConfigChanged();

    std::string PlacementID;
    int cooldownDelay = kDefaultCooldown;
    bool Enabled = true;
    int cooldownTime = 0;
};

/// Videos that come between two screens, unasked.
class InterstatialVideoProvider : public Object {
public:
    virtual void Prepare() = 0;

    /// Shows a video if one is ready and allowed now. `resultCallback` runs after it, or else in the next
    /// frame.
    void TryStart(Action resultCallback, const std::string& placementID);

    /// Made on first use; the reference stays valid.
    IterstatialPlacementState& GetPlacement(const std::string& placement);
    void AddInterstitialCooldown(const std::string& placementID, int addTime);
    /// Shows nothing before that local time.
    void SuppressUntill(int time);

    void Remove() override;

    bool IsReady = false;
    /// Seconds of peace after a rewarded video.
    int rewardDalay = 0;

    /// With the placement.
    static inline ProcessWide<Signal<const std::string&>> OnComplited = nullptr;
    /// With the error.
    static inline ProcessWide<Signal<const std::string&>> OnViewFailed = nullptr;

protected:
    explicit InterstatialVideoProvider(RewardedVideoProvider& rewarded);

    virtual bool IsPlatformReady() const = 0;
    virtual bool StartAction(const std::string& placement) = 0;

    void Complited();
    void ViewFailed(const std::string& error);

private:
    bool MayShow();
    void RewardCompited();
    void Continue();

    std::deque<IterstatialPlacementState> placements_;
    int suppressTime_ = 0;
    std::string lastPlacementID_;
    Action showRewardCallback_;
};

}  // namespace YarroSDK::Advertisement

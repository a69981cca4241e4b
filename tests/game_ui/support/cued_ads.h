#pragma once

#include <string>

#include "framework/ads/ads_provider.h"
#include "framework/ads/interstatial_video_provider.h"
#include "framework/ads/rewarded_video_provider.h"

namespace Tavro::UI {

/// A rewarded video that is ready, or fails, when the test says so, and counts how often it was asked for.
class CuedVideo final : public Advertisement::RewardedVideoProvider {
public:
    void Become(bool ready) { SetReady(ready); }
    void Fail() { ViewFailed("no fill"); }
    /// Watched to the end, and closed.
    void Finish() {
        Complited(lastPlacementID());
        Closed();
    }
    void Prepare() override { ++prepared; }

    int started = 0;
    int prepared = 0;

private:
    bool IsPlatformReady() const override { return IsReady; }
    bool StartAction(const std::string& /*placement*/) override {
        ++started;
        return true;
    }
};

class NoInterstitial final : public Advertisement::InterstatialVideoProvider {
public:
    explicit NoInterstitial(Advertisement::RewardedVideoProvider& rewarded)
        : InterstatialVideoProvider(rewarded) {}
    void Prepare() override {}

private:
    bool IsPlatformReady() const override { return false; }
    bool StartAction(const std::string& /*placement*/) override { return false; }
};

/// Install with `AdsProvider::Install` (or as the test's provider), and `Remove()` when done.
class CuedAds final : public Advertisement::AdsProvider {
public:
    Advertisement::RewardedVideoProvider& Rewarded() override { return *rewarded; }
    Advertisement::InterstatialVideoProvider& Interstatial() override { return *interstatial; }

    const Ref<CuedVideo> rewarded = Make<CuedVideo>();
    const Ref<NoInterstitial> interstatial = Make<NoInterstitial>(*rewarded);
};

}  // namespace Tavro::UI

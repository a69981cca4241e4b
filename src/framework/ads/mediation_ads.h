/*
 * Declares the AdsProvider that owns both video providers and the SDK configuration. The
 * configuration arrives through OnSdkInitialized, and the units read it back through IsSdkInited.
 */
#pragma once

#include "engine/services/advertising_service.h"
#include "framework/ads/ads_provider.h"

namespace YarroSDK::Advertisement {

class MediationAds_InterstatialProvider;
class MediationAds_RewardedProvider;

struct MediationUnitIDs {
    std::string RewardedID;
    std::string InterstatioalID;
};

/// Advertising through the platform's mediation service, whose notices it brings to the main thread.
class MediationAds final : public AdsProvider {
public:
    MediationAds(std::string_view sdkKey, const MediationUnitIDs& adUnit, bool showIntergarionTest = false);

    RewardedVideoProvider& Rewarded() override;
    InterstatialVideoProvider& Interstatial() override;

    // While this is false, MediationUnit reports itself not ready and Prepare loads nothing.
    bool IsSdkInited() const { return config_.initialized; }
    const Engine::AdConfiguration& Config() const { return config_; }

private:
    void OnSdkInitialized(const Engine::AdConfiguration& config);
    void OnNotice(const Engine::AdNotice& notice);

    bool showIntergarionTest_;
    Engine::AdConfiguration config_;
    // Must stay declared before inter_: members are initialised in this order, and the
    // interstitial provider's constructor takes a reference to the rewarded one.
    Ref<MediationAds_RewardedProvider> reward_;
    Ref<MediationAds_InterstatialProvider> inter_;
};

}  // namespace YarroSDK::Advertisement

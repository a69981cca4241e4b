#pragma once

#include "framework/ads/ads_provider.h"

namespace YarroSDK::Advertisement {

/// Advertising without any service: its rewarded video comes and goes every three seconds, and is over almost
/// at once.
class ModAsdProvider final : public AdsProvider {
public:
    static void Activate();

    ModAsdProvider();

    RewardedVideoProvider& Rewarded() override { return *rewarded_; }
    InterstatialVideoProvider& Interstatial() override { return *interstatial_; }

private:
    Ref<RewardedVideoProvider> rewarded_;
    Ref<InterstatialVideoProvider> interstatial_;
};

}  // namespace YarroSDK::Advertisement

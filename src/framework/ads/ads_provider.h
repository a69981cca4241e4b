#pragma once

#include "framework/ads/rewarded_video_provider.h"

namespace YarroSDK::Statistic {
struct AdsRevenueData;
}

namespace YarroSDK::Advertisement {

class InterstatialVideoProvider;

/// The game's one source of advertising. Making a provider makes it the active one, until Shutdown.
class AdsProvider : public Object {
public:
    /// Empty until a provider has been made.
    static const Ref<AdsProvider>& active();
    static void Shutdown();
    /// Passes a paid impression on to analytics.
    static void ImpressionSuccess(Statistic::AdsRevenueData data);

    virtual RewardedVideoProvider& Rewarded() = 0;
    virtual InterstatialVideoProvider& Interstatial() = 0;

    void Remove() override;

protected:
    /// Throws std::logic_error if a provider is active already.
    AdsProvider();
};

}  // namespace YarroSDK::Advertisement

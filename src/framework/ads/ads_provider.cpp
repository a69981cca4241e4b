/*
 * Keeps the single active advertising provider: constructing one claims the slot, and Shutdown
 * empties it and removes the provider.
 */
#include "framework/ads/ads_provider.h"

#include <stdexcept>

#include "framework/ads/interstatial_video_provider.h"
#include "framework/services/metrics_controller.h"

namespace YarroSDK::Advertisement {
namespace {

Ref<AdsProvider> activeProvider;

}  // namespace

const Ref<AdsProvider>& AdsProvider::active() {
    return activeProvider;
}

void AdsProvider::Shutdown() {
    if (activeProvider) {
        // The slot is emptied before Remove runs, so code reached from there finds no active
        // provider.
        std::exchange(activeProvider, nullptr)->Remove();
    }
}

void AdsProvider::ImpressionSuccess(Statistic::AdsRevenueData data) {
    MetricsController::LogAdsRevenue(std::move(data));
}

AdsProvider::AdsProvider() {
    if (activeProvider) {
        throw std::logic_error("Advirtisement system already inited");
    }
    // The derived part is not built yet, so Rewarded() and Interstatial() must not be called
    // through active() until construction ends.
    activeProvider = this;
}

void AdsProvider::Remove() {
    // Both getters are pure virtual here, so this work cannot move into the base destructor, where
    // the derived part is already gone.
    Rewarded().Remove();
    Interstatial().Remove();
    Object::Remove();
}

}  // namespace YarroSDK::Advertisement

/*
 * Runs the load cycle of a single ad unit, driven by the notices that its provider passes on. A
 * hidden or failed show leads straight to a new load, while a failed load waits for a timer whose
 * delay grows with each failure in a row. Each change of readiness goes to the owner through
 * onReadyChanged_.
 */
#include "framework/ads/mediation_unit.h"

#include <algorithm>

#include "engine/services/services.h"
#include "framework/ads/mediation_ads.h"
#include "framework/services/metrics_controller.h"

namespace YarroSDK::Advertisement {
namespace {

using Engine::Services;
using Kind = Engine::AdNotice::Kind;

/// The delay is two to the power of the count, in seconds.
constexpr int kMostRetriesCounted = 6;

}  // namespace

MediationUnit::MediationUnit(const MediationAds& ads, Engine::AdFormat format, std::string id,
                             std::string label, Handler<bool> onReadyChanged)
    : ads_(ads),
      format_(format),
      id_(std::move(id)),
      label_(std::move(label)),
      onReadyChanged_(std::move(onReadyChanged)) {}

bool MediationUnit::IsReady() const {
    // The service is asked only once the SDK is initialised.
    return ads_->IsSdkInited() && Services::advertising().IsReady(format_, id_);
}

void MediationUnit::Prepare() {
    // A call that comes too early is simply dropped; MediationAds calls Prepare again when the SDK
    // has started.
    if (ads_->IsSdkInited() && !IsReady()) {
        BeginLoad();
    }
}

void MediationUnit::Show(const std::string& placement) const {
    Services::advertising().Show(format_, id_, placement);
}

void MediationUnit::OnNotice(const Engine::AdNotice& notice) {
    switch (notice.kind) {
        case Kind::loaded:
            // The next failure starts again from the shortest delay.
            retryCount_ = 0;
            onReadyChanged_(true);
            break;
        case Kind::loadFailed: LoadFailed(notice); break;
        case Kind::displayFailed:
            MetricsController::LogError(Services::advertising().name(), label_ + " Failed to Shown",
                                        notice.adInfo + "\n" + notice.errorText);
            BeginLoad();
            break;
        case Kind::hidden: BeginLoad(); break;
        default: break;
    }
}

void MediationUnit::BeginLoad() {
    // Reported before the request, so the "ready" of a later loaded notice cannot be overwritten
    // by this "not ready".
    onReadyChanged_(false);
    Services::advertising().Load(format_, id_);
}

void MediationUnit::LoadFailed(const Engine::AdNotice& notice) {
    MetricsController::LogError(Services::advertising().name(), label_ + " Failed to Load", notice.errorText);
    // The count rises before it is used: the first failure gives 1 << 1, or 2 seconds, then 4, 8,
    // 16, 32 and 64, where it stays until a load succeeds.
    retryCount_ = std::min(retryCount_ + 1, kMostRetriesCounted);
    // Each tap on an ad button may fail a load of its own, and the timers' slots are few.
    Timer::Cancel(retryTimer_);
    retryTimer_ =
        Timer::Once(static_cast<float>(1 << retryCount_), {this, &MediationUnit::BeginLoad}, "ads.retry");
    onReadyChanged_(false);
}

}  // namespace YarroSDK::Advertisement

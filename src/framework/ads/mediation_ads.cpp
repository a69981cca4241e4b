/*
 * Connects the platform's mediation service to one rewarded and one interstitial provider. The
 * service's callbacks are posted to the main thread, where the active MediationAds receives them
 * and routes each notice by its ad format. A provider first hands the notice to its MediationUnit,
 * which looks after loading and retries, and then turns it into the result of the show. Loading
 * starts from OnSdkInitialized, since the units load nothing before the configuration says that
 * the SDK is ready.
 */
#include "framework/ads/mediation_ads.h"

#include "engine/services/services.h"
#include "framework/ads/interstatial_video_provider.h"
#include "framework/ads/mediation_unit.h"
#include "framework/application.h"
#include "framework/services/metrics_controller.h"

namespace YarroSDK::Advertisement {
namespace {

using Engine::AdFormat;
using Engine::AdNotice;
using Engine::Services;
using Kind = AdNotice::Kind;

/// A handler that the service may call on any thread.
template <class Message>
std::function<void(Message)> OnMainThread(void (MediationAds::*method)(const Message&)) {
    // Captures only the member pointer, because a posted function must hold no Ref or Weak. The
    // target is looked up when the function runs; if that lookup gives nothing, the message is
    // dropped.
    return [method](Message message) {
        Application::PostToMainThread([method, message = std::move(message)] {
            if (const auto ads = RefCast<MediationAds>(AdsProvider::active())) {
                (*ads.*method)(message);
            }
        });
    };
}

}  // namespace

class MediationAds_RewardedProvider final : public RewardedVideoProvider {
public:
    // The unit's readiness passes through SetReady, so observers of IsReady see it change at the
    // start of a frame.
    MediationAds_RewardedProvider(const MediationAds& ads, const std::string& unitId)
        : unit_(Make<MediationUnit>(ads, AdFormat::rewarded, unitId, "Rewarder",
                                    Handler<bool>{this, [this](bool ready) { SetReady(ready); }})) {}

    void Prepare() override { unit_->Prepare(); }

    // The unit goes first: on hidden or displayFailed it queues "not ready" and starts the next
    // load before the result of the show is queued.
    void OnNotice(const AdNotice& notice, const std::string& country) {
        unit_->OnNotice(notice);
        if (notice.kind == Kind::rewardReceived) {
            Complited(lastPlacementID());
        } else if (notice.kind == Kind::hidden) {
            // Not yet a result: the reward may still follow, so Closed waits for it before it
            // answers "skiped".
            Closed();
        } else if (notice.kind == Kind::displayFailed) {
            ViewFailed(notice.errorCode);
        } else if (notice.kind == Kind::revenuePaid) {
            AdsProvider::ImpressionSuccess({.Revenue = notice.revenue,
                                            .Currency = "USD",
                                            .AdType = Statistic::AdsType::Rewarded,
                                            .AdNetwork = notice.network,
                                            .AdPlacementName = unit_->id(),
                                            .Precision = notice.revenuePrecision,
                                            .Country = country});
        }
    }

private:
    bool IsPlatformReady() const override { return unit_->IsReady(); }

    // True means only that the show was asked for. A failure arrives later as a displayFailed
    // notice.
    bool StartAction(const std::string& placement) override {
        unit_->Show(placement);
        return true;
    }

    Ref<MediationUnit> unit_;
};

class MediationAds_InterstatialProvider final : public InterstatialVideoProvider {
public:
    // Calls ads.Rewarded() while MediationAds is still being constructed, so the rewarded provider
    // must exist by then.
    MediationAds_InterstatialProvider(MediationAds& ads, const std::string& unitId)
        : InterstatialVideoProvider(ads.Rewarded()),
          unit_(Make<MediationUnit>(ads, AdFormat::interstitial, unitId, "interstatial",
                                    Handler<bool>{this, [this](bool ready) { IsReady = ready; }})) {}

    void Prepare() override { unit_->Prepare(); }

    void OnNotice(const AdNotice& notice) {
        unit_->OnNotice(notice);
        if (notice.kind == Kind::hidden) {
            // With no reward to wait for, closing the video completes the show.
            Complited();
        } else if (notice.kind == Kind::displayFailed) {
            ViewFailed(notice.errorCode);
        }
    }

private:
    bool IsPlatformReady() const override { return unit_->IsReady(); }

    bool StartAction(const std::string& placement) override {
        unit_->Show(placement);
        return true;
    }

    Ref<MediationUnit> unit_;
};

MediationAds::MediationAds(std::string_view sdkKey, const MediationUnitIDs& adUnit, bool showIntergarionTest)
    : showIntergarionTest_(showIntergarionTest),
      reward_(Make<MediationAds_RewardedProvider>(*this, adUnit.RewardedID)),
      inter_(Make<MediationAds_InterstatialProvider>(*this, adUnit.InterstatioalID)) {
    // The key has to be set before Initialize, and both providers already exist when the first
    // callback can come.
    Services::advertising().SetSdkKey(sdkKey);
    Services::advertising().Initialize(OnMainThread(&MediationAds::OnSdkInitialized),
                                       OnMainThread(&MediationAds::OnNotice));
}

RewardedVideoProvider& MediationAds::Rewarded() {
    return *reward_;
}

InterstatialVideoProvider& MediationAds::Interstatial() {
    return *inter_;
}

void MediationAds::OnSdkInitialized(const Engine::AdConfiguration& config) {
    // Stored before the Prepare calls, because each unit asks IsSdkInited, which reads config_. In
    // the other order both calls would do nothing.
    config_ = config;
    if (showIntergarionTest_) {
        Services::advertising().ShowMediationDebugger();
    }
    reward_->Prepare();
    inter_->Prepare();
}

void MediationAds::OnNotice(const AdNotice& notice) {
    if (notice.format == AdFormat::rewarded) {
        reward_->OnNotice(notice, config_.countryCode);
    } else {
        // Takes every format other than rewarded.
        inter_->OnNotice(notice);
    }
}

}  // namespace YarroSDK::Advertisement

#pragma once

#include "core/callback.h"
#include "engine/services/advertising_service.h"
#include "framework/timer.h"

namespace YarroSDK::Advertisement {

class MediationAds;

/// Keeps one of the service's ad units loaded: again after each show, and after a failure with a doubling
/// delay.
class MediationUnit final : public Object {
public:
    /// `label` begins the unit's error reports.
    MediationUnit(const MediationAds& ads, Engine::AdFormat format, std::string id, std::string label,
                  Handler<bool> onReadyChanged);

    const std::string& id() const { return id_; }
    bool IsReady() const;
    void Prepare();
    void Show(const std::string& placement) const;
    void OnNotice(const Engine::AdNotice& notice);

private:
    void BeginLoad();
    void LoadFailed(const Engine::AdNotice& notice);

    Weak<const MediationAds> ads_;
    Engine::AdFormat format_;
    std::string id_;
    std::string label_;
    Handler<bool> onReadyChanged_;
    int retryCount_ = 0;
    Ref<Timer> retryTimer_;
};

}  // namespace YarroSDK::Advertisement

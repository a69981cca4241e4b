#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace YarroSDK::Engine {

enum class AdFormat { rewarded, interstitial };

struct AdConfiguration {
    bool initialized = false;
    std::string countryCode;
};

/// Something that happened to an ad unit's video.
struct AdNotice {
    enum class Kind {
        loaded,
        loadFailed,
        displayed,
        displayFailed,
        clicked,
        revenuePaid,
        rewardReceived,
        hidden,
    };

    Kind kind = Kind::loaded;
    AdFormat format = AdFormat::rewarded;
    /// Describes the ad, for reports.
    std::string adInfo;

    std::string errorCode;
    std::string errorText;

    double revenue = 0;
    std::string network;
    std::string revenuePrecision;
};

/// An advertising mediation service. It may call its handlers on any thread.
class AdvertisingService {
public:
    virtual ~AdvertisingService() = default;

    virtual std::string_view name() const = 0;

    virtual void SetSdkKey(std::string_view key) = 0;
    virtual void Initialize(std::function<void(AdConfiguration)> onInitialized,
                            std::function<void(AdNotice)> onNotice) = 0;
    virtual void ShowMediationDebugger() = 0;

    virtual void Load(AdFormat format, std::string_view unitId) = 0;
    virtual bool IsReady(AdFormat format, std::string_view unitId) const = 0;
    virtual void Show(AdFormat format, std::string_view unitId, std::string_view placement) = 0;
};

}  // namespace YarroSDK::Engine

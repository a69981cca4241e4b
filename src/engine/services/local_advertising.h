#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/services/advertising_service.h"

namespace YarroSDK::Engine {

/// Always has a video: a few seconds of nothing, over which the interface draws a placeholder. Like a real
/// service it never answers inside the call that asked.
class LocalAdvertising final : public AdvertisingService {
public:
    static constexpr float kVideoSeconds = 5;

    bool failInitialization = false;
    bool failLoads = false;
    bool failShows = false;

    std::string_view name() const override { return "LocalAdvertising"; }
    void SetSdkKey(std::string_view) override {}
    void Initialize(std::function<void(AdConfiguration)> onInitialized,
                    std::function<void(AdNotice)> onNotice) override;
    void ShowMediationDebugger() override;
    void Load(AdFormat format, std::string_view unitId) override;
    bool IsReady(AdFormat format, std::string_view unitId) const override;
    void Show(AdFormat format, std::string_view unitId, std::string_view placement) override;

    /// Empty while no video plays.
    std::optional<float> secondsLeft() const;
    /// Closes the playing video without its reward.
    void Skip();

    int loadCount(AdFormat format) const { return unit(format).loadCount; }
    /// Delivers a notice with the next update.
    void Send(AdNotice notice);

    void Update(float deltaTime);

private:
    struct Unit {
        bool ready = false;
        int loadCount = 0;
    };

    struct Video {
        AdFormat format;
        float secondsLeft;
    };

    Unit& unit(AdFormat format) { return units_[static_cast<std::size_t>(format)]; }
    const Unit& unit(AdFormat format) const { return units_[static_cast<std::size_t>(format)]; }
    void Play(float deltaTime);

    std::function<void(AdConfiguration)> onInitialized_;
    std::function<void(AdNotice)> onNotice_;
    std::array<Unit, 2> units_;
    std::optional<Video> video_;
    std::vector<AdNotice> notices_;
};

}  // namespace YarroSDK::Engine

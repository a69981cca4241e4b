/*
 * Plays pretend advertisements with timers, so that the game's advertising paths can run without a
 * service. The rewarded provider switches its readiness on and off with the application's time
 * tick, while the interstitial one covers the screen until Finish. Both report through Complited
 * when their timer fires.
 */
#include "ui/ads/mod_asd_provider.h"

#include "framework/ads/interstatial_video_provider.h"
#include "framework/application.h"
#include "framework/timer.h"
#include "ui/gui.h"
#include "ui/sprites/textured_rect.h"

namespace YarroSDK::Advertisement {
namespace {

constexpr int kTicksPerFlip = 3;
constexpr float kRewardedSeconds = 0.75f;
constexpr float kInterstitialSeconds = 3;

class MocedRewardprovider final : public RewardedVideoProvider {
public:
    MocedRewardprovider() { Application::onTimeTick.Subscribe(this, &MocedRewardprovider::Tick); }

private:
    bool IsPlatformReady() const override { return true; }

    bool StartAction(const std::string& placement) override {
        // The placement is captured by copy, because the caller's string may be gone when the
        // timer fires.
        Timer::Once(kRewardedSeconds, {this, [this, placement] { Complited(placement); }},
                    "ads.mockRewarded");
        return true;
    }

    void Tick() {
        // The first flip comes on tick 3, the next on tick 6, and so on.
        if (++tickCounter_ % kTicksPerFlip == 0) {
            SetReady(!CheckReady());
        }
    }

    int tickCounter_ = 0;
};

class MocedInterstatial final : public InterstatialVideoProvider {
public:
    explicit MocedInterstatial(RewardedVideoProvider& rewarded) : InterstatialVideoProvider(rewarded) {}

    void Prepare() override { IsReady = true; }

private:
    bool IsPlatformReady() const override { return true; }

    bool StartAction(const std::string&) override {
        UI::GUI* gui = UI::GUI::active();
        // Without an active GUI no timer starts, so Finish is not called for this attempt.
        if (!gui) {
            return false;
        }
        // An earlier cover is released first, as overwriting the reference alone could leave it on
        // the root node.
        UI::Element::Release(cover_);
        cover_ = gui->rootNode().Add<UI::TexturedRect>(
            {"interstitial", "width:100%;height:100%;padding:20;z-index:750;"});
        Timer::Once(kInterstitialSeconds, {this, &MocedInterstatial::Finish}, "ads.mockInterstitial");
        return true;
    }

    void Finish() {
        UI::Element::Release(cover_);
        Complited();
    }

    Ref<UI::Element> cover_;
};

}  // namespace

void ModAsdProvider::Activate() {
    Make<ModAsdProvider>();
}

// The interstitial provider takes a reference to the rewarded one, so rewarded_ must stay declared
// before interstatial_ in the class; members are initialised in that order.
ModAsdProvider::ModAsdProvider()
    : rewarded_(Make<MocedRewardprovider>()), interstatial_(Make<MocedInterstatial>(*rewarded_)) {}

}  // namespace YarroSDK::Advertisement

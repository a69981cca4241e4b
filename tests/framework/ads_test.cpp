/*
 * Runs rewarded and interstitial videos against the local advertising service on a clock that the
 * tests move. A test waits until a video is ready, starts it, and then lets time pass or makes the
 * service skip, fail or send a reward. Rewarded outcomes gather in one list in order of arrival,
 * so a missing or doubled result shows up as well as a wrong one.
 */
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/input/virtual_input.h"
#include "engine/services/local_services.h"
#include "framework/ads/interstatial_video_provider.h"
#include "framework/ads/mediation_ads.h"
#include "framework/application.h"
#include "tests/framework/support/framework_test.h"

namespace YarroSDK::Advertisement {
namespace {

using Engine::AdFormat;
using testing::ElementsAre;
using enum VideoViewResult;

// The margin carries a run past the video's end.
constexpr double kVideo = Engine::LocalAdvertising::kVideoSeconds + 0.2;

class AdsTest : public FrameworkTest {
protected:
    // Returns only whether the show started; its outcome reaches the list later.
    bool Show() {
        return rewarded.Start({owner, [this](VideoViewResult result) { results.push_back(result); }},
                              "chestOpen");
    }

    // A failed ASSERT leaves this helper alone, and the calling test goes on.
    void ShowWhenReady() {
        ASSERT_TRUE(RunUntil([&] { return rewarded.CheckReady(); }));
        ASSERT_TRUE(Show());
    }

    Engine::LocalAdvertising& service = Engine::Services::local().advertising;
    const Ref<MediationAds> ads = Make<MediationAds>("key", MediationUnitIDs{"rewarded", "inter"});
    // Taken from ads, so it must be declared after it.
    RewardedVideoProvider& rewarded = ads->Rewarded();
    std::vector<VideoViewResult> results;
};

TEST_F(AdsTest, EachShowEndsInOneResultAndTheNextVideoLoads) {
    EXPECT_FALSE(Show());
    EXPECT_THROW(Make<MediationAds>("key", MediationUnitIDs{}), std::logic_error);

    ShowWhenReady();
    RunFor(kVideo);
    EXPECT_THAT(results, ElementsAre(Complited));

    ShowWhenReady();
    Engine::VirtualInput::PressKey(Engine::Key::escape);
    Step();
    // The key that skipped the video must not reach the game as well.
    EXPECT_FALSE(Engine::Input::GetKeyDown(Engine::Key::escape));
    // A skip is reported only once five seconds have passed without a reward: nothing new at 4.8,
    // the result by 5.2.
    RunFor(4.8);
    EXPECT_EQ(results.size(), 1U);
    RunFor(0.4);

    service.failShows = true;
    ShowWhenReady();
    RunFor(20);
    ExpectReport("Rewarder Failed to Shown");
    EXPECT_THAT(results, ElementsAre(Complited, skiped, failed));
    EXPECT_TRUE(rewarded.CheckReady());
}

TEST_F(AdsTest, RewardCountsUpToFiveSecondsAfterTheClose) {
    // A reward after 3 seconds turns the skip into Complited. After 6 the skip has been reported,
    // and the late reward adds nothing.
    for (const double delay : {3, 6}) {
        ShowWhenReady();
        service.Skip();
        RunFor(delay);
        service.Send({Engine::AdNotice::Kind::rewardReceived});
        RunFor(10);
    }
    EXPECT_THAT(results, ElementsAre(Complited, skiped));
}

TEST_F(AdsTest, SkippedShowDoesNotCancelTheNextOnesReward) {
    ShowWhenReady();
    service.Skip();
    RunFor(1);
    ShowWhenReady();
    RunFor(kVideo);
    // The first show, replaced within its five seconds, adds no result of its own.
    EXPECT_THAT(results, ElementsAre(Complited));
}

TEST_F(AdsTest, FailedLoadsBackOffAndASuccessStartsOver) {
    const auto secondsToNextLoad = [&] {
        const int loads = service.loadCount(AdFormat::rewarded);
        const double start = clock().monotonicTime();
        EXPECT_TRUE(RunUntil([&] { return service.loadCount(AdFormat::rewarded) > loads; }, 100));
        return clock().monotonicTime() - start;
    };
    service.failLoads = true;
    // The wait doubles from 2 up to a ceiling of 64.
    for (const int seconds : {0, 2, 4, 8, 16, 32, 64, 64}) {
        EXPECT_NEAR(secondsToNextLoad(), seconds, 0.1);
    }
    service.failLoads = false;
    rewarded.Prepare();
    ShowWhenReady();
    service.failLoads = true;
    // This load follows the show and fails; the retry after it comes in 2 seconds, not 64, because
    // the success reset the wait.
    secondsToNextLoad();
    EXPECT_NEAR(secondsToNextLoad(), 2, 0.1);
    ExpectReport("Failed to Load");
}

TEST_F(AdsTest, InterstitialKeepsItsCooldownsAndAlwaysLetsTheGameGoOn) {
    InterstatialVideoProvider& inter = ads->Interstatial();
    const auto shows = [&](const std::string& placement) {
        bool wentOn = false;
        inter.TryStart({owner, [&] { wentOn = true; }}, placement);
        // Must be read before the wait below, by whose end the video is over.
        const bool shown = service.secondsLeft().has_value();
        EXPECT_TRUE(RunUntil([&] { return wentOn; }));
        StepFrames(3);
        return shown;
    };
    EXPECT_FALSE(shows("race"));
    EXPECT_TRUE(shows("race"));
    Step(298);
    // The wait belongs to the placement: race is still held back while shop may show, and race is
    // free again after the shop's video.
    EXPECT_FALSE(shows("race"));
    EXPECT_TRUE(shows("shop"));
    EXPECT_TRUE(shows("race"));

    // Holds back even a placement that has not shown yet, but the callback still runs.
    inter.SuppressUntill(Application::localTime() + 10);
    EXPECT_FALSE(shows("garage"));
}

}  // namespace
}  // namespace YarroSDK::Advertisement

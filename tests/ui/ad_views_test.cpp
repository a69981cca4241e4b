/*
 * Checks the views of rewarded and interstitial adverts with two providers, the placeholder of
 * MediationAds and a mocked one. A provider is put in place first; Show then starts a video
 * through the active one, whose callback leaves the outcome in result. The tests run time on and
 * look the views up by path from the root.
 */
#include "engine/services/local_services.h"
#include "framework/ads/interstatial_video_provider.h"
#include "framework/ads/mediation_ads.h"
#include "framework/localization.h"
#include "tests/ui/support/ui_test.h"
#include "ui/ads/mod_asd_provider.h"

namespace YarroSDK::UI {
namespace {

using namespace Advertisement;

class AdViews : public UiTest {
protected:
    bool Show() {
        return AdsProvider::active()->Rewarded().Start({owner, [this](VideoViewResult end) { result = end; }},
                                                       "chestX2");
    }

    Element* Find(std::string_view path) { return gui().rootNode().GetChild(path); }

    std::optional<VideoViewResult> result;
};

TEST_F(AdViews, PlaceholderCoversTheGameUntilItIsWatchedOutOrSkipped) {
    int tapsBeneath = 0;
    screen().OnTap({owner, [&] { ++tapsBeneath; }});
    Make<MediationAds>("key", MediationUnitIDs{});

    for (const auto& [language, end] :
         {std::pair<std::string, VideoViewResult>{"de", VideoViewResult::Complited},
          {"ru", VideoViewResult::skiped}}) {
        Localization::ParceResourceFolder(language, "local/" + language + "/strings/");
        // Otherwise the second round would find the first one's outcome, and RunUntil would stop
        // at once.
        result.reset();
        StepFrames(3);
        ASSERT_TRUE(Show());
        RunFor(2.5);
        // Falls while the placeholder is up; the count of taps on the screen beneath must still be
        // zero at the end.
        Tap({640, 360});
        Engine::SavePicture(Picture(), "placeholder-" + language);
        if (end == VideoViewResult::skiped) {
            Tap(*Find("adPlaceholder/adSkip"));
        }
        ASSERT_TRUE(RunUntil([&] { return result.has_value(); }));
        EXPECT_EQ(result, end);
        EXPECT_EQ(Find("adPlaceholder"), nullptr);
    }
    EXPECT_EQ(tapsBeneath, 0);
}

TEST_F(AdViews, MockedProviderNeedsNoService) {
    ModAsdProvider::Activate();
    // Readiness changes with time: the mock is ready at 3.1 s and no longer at 6.2 s.
    for (const bool ready : {true, false}) {
        RunFor(3.1);
        EXPECT_EQ(AdsProvider::active()->Rewarded().CheckReady(), ready);
    }
    Show();
    RunFor(0.8);
    EXPECT_EQ(result, VideoViewResult::Complited);

    bool wentOn = false;
    AdsProvider::active()->Interstatial().TryStart({owner, [&] { wentOn = true; }}, "race");
    // The two runs bracket the end of the advert: still there at 2.9 s, gone and the game let on
    // by 3.1 s.
    RunFor(2.9);
    EXPECT_NE(Find("interstitial"), nullptr);
    RunFor(0.2);
    EXPECT_EQ(Find("interstitial"), nullptr);
    EXPECT_TRUE(wentOn);
}

}  // namespace
}  // namespace YarroSDK::UI

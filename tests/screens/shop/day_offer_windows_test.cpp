/*
 * Drives the window of a free daily offer, which can be taken as it is or through a rewarded
 * video. The fixture publishes a cycle with a single free card offer before a window is made, and
 * CuedAds lets a test decide whether a video is there and how it ends. Results are read from the
 * shared player state: the offer's taken flag, the card's copies and the queued commands. The
 * window closes half a second after the free take, so the waits fall on either side of that
 * moment.
 */
#include "screens/shop/day_offer/day_offer_windows.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "game/player/daily_offers.h"
#include "game/player/player_cards.h"
#include "game/player/player_state.h"
#include "game/player/shop_offers.h"
#include "game_ui/buttons/commertial_video_button.h"
#include "game_ui/buttons/label_button.h"
#include "tests/game_ui/support/cued_ads.h"
#include "tests/game_ui/support/game_ui_test.h"

namespace Tavro::UI::Shop::DayOffer {
namespace {

using namespace Advertisement;
using testing::ElementsAre;

/// A day whose first offer is three free copies of a card the player owns.
class DayOfferWindows : public GameUiTest {
protected:
    DayOfferWindows() {
        const int index = Player().Shop->dailyOffers.cycle.value()->index + 1;
        Player().Shop->dailyOffers.Parse(J(fmt::format(
            R"({{"cycle": {}, "offers": [{{"_t": 4, "_cc": 1, "card": {}, "count": 3}}]}})", index, kCard)));
    }

    ~DayOfferWindows() override { ads->Remove(); }

    void TearDown() override {
        TakeReports();  // the failed video's metrics
        GameUiTest::TearDown();
    }

    static DailyOffer& Offer() { return *Player().Shop->dailyOffers.cycle.value()->offers().front(); }
    // The card must already be in the player's storage, as a card never owned has no count to
    // read.
    static int Copies() {
        return Player().Cards->storage.GetCard(static_cast<CardID>(kCard))->cardsCount.value();
    }

    static constexpr int kCard = 4;
    // Made by a member initializer, so the ads exist before the constructor's body runs and before
    // a window asks for them.
    const Ref<CuedAds> ads = Make<CuedAds>();
};

TEST_F(DayOfferWindows, AFailedVideoSpendsItsButtonAndTheFreeButtonStillTakesTheGiftOnce) {
    ads->rewarded->Become(true);
    const int before = Copies();
    const Ref<DayOfferFreeWindow> window = Make<DayOfferFreeWindow>(Offer());
    RunFor(0.5);
    ASSERT_TRUE(window->buttonAdsX2().controller().active);

    Tap(window->buttonAdsX2());
    RunFor(0.3);
    ASSERT_EQ(ads->rewarded->started, 1);
    ads->rewarded->Fail();
    RunFor(0.3);
    EXPECT_FALSE(Offer().taked.value());
    EXPECT_FALSE(window->closed()) << "a failed video leaves the window open";
    Tap(window->buttonAdsX2());
    RunFor(0.3);
    EXPECT_EQ(ads->rewarded->started, 1) << "the video button is spent";

    Tap(window->buttonFree());
    // Two taps with no frame between them: a second take would make the count before + 6.
    Tap(window->buttonFree());
    RunFor(0.3);
    EXPECT_TRUE(Offer().taked.value());
    EXPECT_EQ(Copies(), before + 3) << "taken once, as it is";
    EXPECT_FALSE(window->closed()) << "half a second after the tap";
    // By now 0.3 seconds have passed since the tap, short of the half second; this wait brings
    // them to 0.8, past it.
    RunFor(0.5);
    EXPECT_TRUE(window->closed());
}

// The player takes the gift as it is while the video plays; the video's end then takes nothing more, and the
// window keeps to the close of the free take.
TEST_F(DayOfferWindows, AVideoThatEndsAfterTheFreeTakeGivesNothingMore) {
    ads->rewarded->Become(true);
    const int before = Copies();
    const Ref<DayOfferFreeWindow> window = Make<DayOfferFreeWindow>(Offer());
    RunFor(0.5);
    Tap(window->buttonAdsX2());
    RunFor(0.3);
    ASSERT_EQ(ads->rewarded->started, 1);

    Tap(window->buttonFree());
    RunFor(0.2);
    ASSERT_TRUE(Offer().taked.value());
    ads->rewarded->Finish();
    RunFor(0.1);
    EXPECT_EQ(Copies(), before + 3) << "not doubled";
    // A second take would queue another command, so the queue is checked as well as the count.
    EXPECT_THAT(Queued(), ElementsAre("shop.takeDailyOffer"));
    EXPECT_FALSE(window->closed()) << "the free take closes it, half a second after its tap";
    RunFor(0.5);
    EXPECT_TRUE(window->closed());
}

TEST_F(DayOfferWindows, WithoutAVideoTheButtonWaitsAndATapOnATakenOfferDoesNothing) {
    const Ref<DayOfferFreeWindow> window = Make<DayOfferFreeWindow>(Offer());
    RunFor(0.5);
    EXPECT_FALSE(window->buttonAdsX2().controller().active);
    Tap(window->buttonAdsX2());
    RunFor(0.3);
    EXPECT_EQ(ads->rewarded->started, 0);

    const int before = Copies();
    Offer().SetAsTaked();
    Tap(window->buttonFree());
    // Twice the delay of a free take's close, so a close set off by the tap would have come by
    // now.
    RunFor(1);
    EXPECT_EQ(Copies(), before);
    EXPECT_FALSE(window->closed());
    window->Close();
    RunFor(0.5);
}

}  // namespace
}  // namespace Tavro::UI::Shop::DayOffer

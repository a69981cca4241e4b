/*
 * Plays through the garage's car screens: opening a collection for keys or for a video, browsing
 * cars by class and among the player's own, and scrolling a long list. The tests act by taps, read
 * the widgets of ScreenManager's current screen, and compare them with the server's player and the
 * game's own state. ExpectSpinEnded checks a finished spin and hands back the won car, and Shown
 * reduces a list to its ids so that whole lists can be compared. References into a screen hold
 * just as long as that screen is open.
 */
#include <gtest/gtest.h>

#include "engine/particles/particle_system.h"
#include "game/player/cars_collection.h"
#include "game/player/consumables.h"
#include "game/player/player_state.h"
#include "game_ui/stack/screen_manager.h"
#include "screens/garage/cars/car_selector.h"
#include "screens/garage/cars/car_skin_item.h"
#include "screens/garage/cars/cars_list.h"
#include "screens/garage/collection/collection_cards.h"
#include "screens/garage/collection/open_car_collection.h"
#include "server/world/garage.h"
#include "tests/journeys/support/garage_journey.h"
#include "ui/gui.h"
#include "ui/widgets/scrolling_zone.h"

namespace Tavro {
namespace {

/// The won card lies face up and presented, every other face down and darkened, and the smoke drifts on
/// slowly behind them. Gives the won car.
CarPrefabID ExpectSpinEnded(const UI::OpenCarCollection& screen) {
    std::vector<CarPrefabID> won;
    for (const Ref<UI::CarCollectionCard>& card : screen.cardsBlock().cards()) {
        EXPECT_FALSE(card->turning());
        if (card->face()) {
            EXPECT_TRUE(card->exposed());
            won.push_back(card->carID);
        } else {
            EXPECT_TRUE(card->shaded());
        }
    }
    // A failed EXPECT does not stop the function, so the return below must cope with no card face
    // up: it gives a default id instead of reading an empty vector.
    EXPECT_EQ(won.size(), 1u);
    const Engine::ParticleSystem& smoke = screen.smoke().particles();
    EXPECT_TRUE(smoke.emitting());
    EXPECT_FALSE(smoke.particles().empty());
    // Compared exactly, so a lifetime still on its way to 2.7 fails.
    EXPECT_EQ(smoke.settings.lifetime.min, 2.7f);
    EXPECT_FALSE(screen.smoke().fading());
    return won.empty() ? CarPrefabID{} : won.front();
}

TEST_F(GarageJourney, CollectionOpensForKeysAndForAVideo) {
    StartAs(players::Veteran());
    const int keys = server().player().keys;
    GarageCollection& priced = *GarageCollections::All().at(0);
    // With a price of 0 the key checks further down would pass without showing that anything was
    // paid.
    ASSERT_GT(priced.KeysCount, 0);
    // From the hub, through the car selection's class list and the class's collection banner.
    Tap("buttonGarage");
    WaitUntil([] { return UI::ScreenManager::Current<UI::CarSelector>(); }, "the car selection");
    // The menu's buttons are indexed by the class's number.
    Tap(UI::ScreenManager::Current<UI::CarSelector>()->carClassMenu().button(
        static_cast<int>(priced.CarClass)));
    WaitFor("GarageCollectionBanner");
    Pass(0.5);
    Picture("car-selection-class");
    Tap("GarageCollectionBanner");
    WaitFor("OpenButton");
    Pass(0.5);
    Picture("collection");
    Tap("OpenButton");
    // Stops in the middle of the spin for the picture; the end is awaited separately below.
    Pass(1.5);
    Picture("collection-spinning");
    WaitFor("Get Reward Button");
    // The button may come before the last card has settled, and ExpectSpinEnded fails on a card
    // that is still turning.
    Pass(1);
    // Read while the screen is still open, since the claim tap below closes it. The id is kept to
    // find the car's tile afterwards.
    const CarPrefabID first = ExpectSpinEnded(*UI::ScreenManager::Current<UI::OpenCarCollection>());
    Picture("collection-won");
    EXPECT_TRUE(Server::HasCar(server().player(), first));
    // The price is taken once, on the server and in the game alike: from 10 keys and a price of 3,
    // both must say 7.
    EXPECT_EQ(server().player().keys, keys - priced.KeysCount);
    EXPECT_EQ(Player().Consumables->Keys.value(), keys - priced.KeysCount);
    Tap("Get Reward Button");
    WaitUntil([] { return !UI::ScreenManager::Current<UI::OpenCarCollection>(); }, "the collection to close");

    // Back in the class's list, the tile that was built while the car was locked now offers it.
    WaitUntil([] { return UI::ScreenManager::AllowChange(); }, "the car selection");
    // A plain pointer to a tile that the list owns, so it is good while this list is shown. It
    // stays null if the won car is not listed, which the assertion below catches.
    UI::CarSkinItem* wonTile = nullptr;
    for (const Ref<UI::CarSkinItem>& tile :
         UI::ScreenManager::Current<UI::CarSelector>()->carsList().carList()) {
        if (tile->prefabID() == first) {
            wonTile = tile.get();
        }
    }
    ASSERT_TRUE(wonTile);
    EXPECT_FALSE(wonTile->shadow());
    Tap(*wonTile);
    WaitFor("okButton");
    Pass(0.3);
    Picture("won-car-offered");
    // Declining leaves the active car as it was; the journey goes on to the second collection.
    Tap("cancelButton");
    WaitForUncovered();

    // The server's catalogue has a collection that costs no keys: it opens for a video.
    GarageCollection& free = *GarageCollections::All().at(1);
    ASSERT_EQ(free.KeysCount, 0);
    WaitUntil([] { return UI::ScreenManager::AllowChange(); }, "the hub");
    // Pushed directly instead of being reached by taps. The wait above comes first, so that the
    // push is not tried while the screens are still changing.
    UI::ScreenManager::TryPush<UI::OpenCarCollection>(free);
    WaitFor("openForAds");
    EXPECT_FALSE(Find("OpenButton"));
    Pass(0.5);
    Picture("collection-for-video");
    Tap("openForAds");
    WaitFor("Get Reward Button");
    Pass(1);
    const CarPrefabID second = ExpectSpinEnded(*UI::ScreenManager::Current<UI::OpenCarCollection>());
    Picture("collection-video");
    EXPECT_TRUE(Server::HasCar(server().player(), second));
    // The same figure as after the first collection: the video's spin took no keys.
    EXPECT_EQ(server().player().keys, keys - priced.KeysCount);
    EXPECT_EQ(Player().Consumables->Keys.value(), keys - priced.KeysCount);
}

// Keeps the order of the tiles, because the callers compare whole vectors and a reordered list
// must fail. With selectedOnly it gives just the framed cars, and an empty vector if there are
// none.
std::vector<CarPrefabID> Shown(const UI::CarsList& list, bool selectedOnly = false) {
    std::vector<CarPrefabID> ids;
    for (const Ref<UI::CarSkinItem>& tile : list.carList()) {
        if (!selectedOnly || tile->selected()) {
            ids.push_back(tile->prefabID());
        }
    }
    return ids;
}

TEST_F(GarageJourney, ClassesListLockedCarsUnframedAndMyCarsFrameTheActiveOne) {
    StartAs(players::Veteran());
    Tap("buttonGarage");
    WaitForScreen("CarSelector");
    UI::CarSelector& selector = *UI::ScreenManager::Current<UI::CarSelector>();
    UI::CarsList& list = selector.carsList();
    const PlayerCarData& active = *Player().Cars->activeCar.value();
    // One pass gathers the opened cars in stored order, which the list is expected to keep, and
    // the first locked car, which is tapped later.
    std::vector<CarPrefabID> opened;
    const PlayerCarData* locked = nullptr;
    for (const Ref<PlayerCarData>& car : Player().Cars->carsData()) {
        if (car->opened.value()) {
            opened.push_back(car->id());
        } else if (!locked) {
            locked = car.get();
        }
    }
    // The player must lack at least one car, or the second half of the test has nothing to tap.
    ASSERT_TRUE(locked);
    EXPECT_EQ(Shown(list), opened);
    EXPECT_EQ(Shown(list, true), std::vector{active.id()});

    // The class of the active car: every car of it, locked ones shaded, and no frame at all.
    const int activeClass = active.carPrefab.slotsCount - 1;
    Tap(selector.carClassMenu().button(activeClass));
    Pass(0.5);
    std::vector<CarPrefabID> ofClass;
    for (const Ref<PlayerCarData>& car : Player().Cars->carsData()) {
        if (car->carPrefab.slotsCount == activeClass + 1) {
            ofClass.push_back(car->id());
        }
    }
    EXPECT_FALSE(list.myCarsMode());
    EXPECT_EQ(Shown(list), ofClass);
    EXPECT_TRUE(Shown(list, true).empty());
    // Compares two yes-or-no answers, so a class without a collection passes just when it has no
    // banner.
    EXPECT_EQ(list.banner() != nullptr,
              GarageCollections::GetByCarClass(static_cast<CarClass>(activeClass)) != nullptr);

    // A locked car's class lists it with its lock, and a tap on it asks nothing.
    const int lockedClass = locked->carPrefab.slotsCount - 1;
    // If both cars share a class, its list is already open and needs no second tap.
    if (lockedClass != activeClass) {
        Tap(selector.carClassMenu().button(lockedClass));
        Pass(0.5);
    }
    EXPECT_TRUE(selector.carClassMenu().button(lockedClass).lit());
    UI::CarSkinItem* lockedTile = nullptr;
    for (const Ref<UI::CarSkinItem>& tile : list.carList()) {
        if (tile->prefabID() == locked->id()) {
            lockedTile = tile.get();
        }
    }
    ASSERT_TRUE(lockedTile);
    EXPECT_TRUE(lockedTile->shadow());
    Tap(*lockedTile);
    Pass(0.5);
    EXPECT_FALSE(Find("okButton"));

    // Back at the player's cars: no class lit, no banner, the four columns and the active car framed.
    Tap("myCarsButton");
    Pass(0.5);
    EXPECT_TRUE(list.myCarsMode());
    EXPECT_EQ(selector.carClassMenu().currentActiveClass(), 0);
    EXPECT_FALSE(list.banner());
    EXPECT_FLOAT_EQ(list.scrollZoneWidth(), UI::CarsList::kFourColumnsWidth);
    EXPECT_FLOAT_EQ(list.centerPosition(), 0);
    EXPECT_EQ(Shown(list, true), std::vector{active.id()});
    EXPECT_FALSE(list.scrollbar().bVisible());
}

TEST_F(GarageJourney, ManyCarsShowTheThumbWhichFollowsTheScroll) {
    StartAs(players::Veteran().WithEverything());
    Tap("buttonGarage");
    WaitForScreen("CarSelector");
    UI::CarsList& list = UI::ScreenManager::Current<UI::CarSelector>()->carsList();
    const std::size_t count = list.carList().size();
    // Cars stand three to a column, so 12 fill the four visible columns and the 13th starts a
    // fifth, which makes the list scroll.
    ASSERT_GE(count, 13u);
    // Columns rounded up: 13 to 15 cars give 5, and 16 give 6. The subtraction is unsigned and
    // would wrap for an empty list, which the assertion above rules out. The width is in screen
    // heights, hence the factor in the next check.
    const float width =
        static_cast<float>((count - 1) / 3 + 1) * UI::CarsList::kColumnWidth + UI::CarsList::kListMargin;
    EXPECT_NEAR(list.scrollingZone().scrollingZoneSize(), width * UI::GUI::screenHeight(), 0.5f);
    ASSERT_TRUE(list.scrollbar().bVisible());
    EXPECT_NEAR(list.scrollbar().color().a, 0.5f, 1e-3f);

    // The thumb takes the same share of its track as the visible columns take of the whole list:
    // if the list is twice as wide as the view, the thumb is half the track.
    const float travel = UI::CarsList::kFourColumnsWidth - 0.04f;
    const float thumb = UI::CarsList::kFourColumnsWidth * travel / width;
    EXPECT_NEAR(list.scrollbar().width().value, thumb, 1e-4f);
    // Centres are measured from the track's middle. With a track of 1 and a thumb of 0.4, the
    // thumb starts at -0.3, touching the left end, and finishes at 0.3, touching the right one.
    EXPECT_NEAR(list.scrollbar().center().value, (thumb - travel) * 0.5f, 1e-4f);
    // Scrolls to the far end. The thumb is checked with no time passed, so it has to follow at
    // once.
    list.scrollingZone().ScrollintTo(1);
    EXPECT_NEAR(list.scrollbar().center().value, (travel - thumb) * 0.5f, 1e-4f);
    Pass(0.5);
    Picture("car-selection-scrolled");
}

// The spent open button, faded out where the get-reward button comes, takes no tap of it: "Claim" closes the
// screen wherever the player touches it.
TEST_F(GarageJourney, TheCollectionsClaimTakesATapOnItsUpperHalf) {
    // Just the collection's price, as the last check expects no keys left.
    StartAs(players::Rookie().WithKeys(3));
    GarageCollection& priced = *GarageCollections::All().at(0);
    Tap("buttonGarage");
    WaitUntil([] { return UI::ScreenManager::Current<UI::CarSelector>(); }, "the car selection");
    Tap(UI::ScreenManager::Current<UI::CarSelector>()->carClassMenu().button(
        static_cast<int>(priced.CarClass)));
    Tap("GarageCollectionBanner");
    WaitFor("OpenButton");
    Pass(0.5);
    Picture("rookie-collection");
    Tap("OpenButton");
    WaitFor("Get Reward Button");
    Pass(1);
    // Looked up again after the pause, so that the position is read once the button has come to
    // rest.
    const Element& claim = WaitFor("Get Reward Button");
    // Where the open button's price was.
    const Vector2 point = claim.v2Position() + Vector2(claim.v2Size().x * 0.5f, claim.v2Size().y * 0.3f);
    // Touches the screen at a point instead of tapping the element, so whatever lies on top there
    // gets the touch. Press and Lift share the point, which keeps it a tap and not a drag.
    Press(point);
    Picture("rookie-claim-pressed");
    Lift(point);
    WaitUntil([] { return !UI::ScreenManager::Current<UI::OpenCarCollection>(); }, "the collection to close");
    EXPECT_EQ(server().player().keys, 0);
}

}  // namespace
}  // namespace Tavro

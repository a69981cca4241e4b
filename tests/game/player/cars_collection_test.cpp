/*
 * Checks how the player's cars open, change variant and repaint, and how a garage collection keeps
 * count of the cars still to be opened. Both tests edit the JSON, load it, and then drive the cars
 * by hand while observers count what they hear. The two sides are linked: opening a car through
 * PlayerCarData lowers the count of a collection that lists it.
 */
#include "game/player/cars_collection.h"

#include <gmock/gmock.h>

#include "game/meta/car_collection.h"
#include "game/player/player_state.h"
#include "tests/game/support/game_test.h"

namespace Tavro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using PlayerModel = GameTest;

TEST_F(PlayerModel, ACarOpensOnceOnItsStockDiscsAndEveryRepaintIsHeard) {
    Json& golf = playerJson()["cars"]["owned"].EditItems().at(0);
    // Does not fit in eight bits: 300 - 256 = 44, the front disc expected below.
    golf["var"].EditItems().at(0)["df"] = 300;
    golf["var"].EditItems().at(0)["a"] = 3;
    // The car has no variant at this index, so the first one becomes the active one.
    golf["av"] = 7;
    Load();
    CarsCollection& cars = *Player().Cars;
    int opened = 0;
    // Subscribed after the load, so the golf, which is open already, is not counted.
    cars.OnAnyCarOpened.Subscribe(owner, [&] { ++opened; });
    PlayerCarData& vw = *cars.GetCar(CarPrefabID::VwGolfGT6);
    EXPECT_EQ(vw.activeVariant.value(), vw.variantsConfig().at(0));
    EXPECT_EQ(vw.activeVariant.value()->discFront(), 44);
    EXPECT_EQ(vw.GetCarData().visualData.aerography, 0);

    PlayerCarData& mustang = *cars.GetCar(CarPrefabID::CobraMustang);
    // A copy taken before the car opens, to compare with what the opening puts on it.
    const CarVisual stock = mustang.carPrefab.GetVariantDesc(0)->defaultVisual;
    mustang.OpenCar();
    mustang.OpenCar();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(std::pair(mustang.variantsConfig()[0]->discFront(), mustang.variantsConfig()[0]->discRear()),
              std::pair(stock.discFront, stock.discRear));

    int variants = 0;
    // Binding calls the observer at once, which accounts for the single call expected. Choosing
    // the variant already active, or index 9, adds none.
    mustang.activeVariant.BindObserver(owner, [&] { ++variants; });
    mustang.SetActiveVariant(0);
    mustang.SetActiveVariant(9);
    int repaints = 0;
    CarVariantConfig& look = *mustang.variantsConfig()[0];
    look.onChanged.Subscribe(owner, [&] { ++repaints; });
    // Setting the same paint still raises onChanged, unlike the active variant, which stays silent
    // when nothing changes.
    look.SetPaintBody(look.paintBody());
    EXPECT_EQ(std::pair(variants, repaints), std::pair(1, 1));
}

TEST_F(PlayerModel, AGarageCollectionCountsTheOwnedCarsThatAreStillToOpen) {
    // Another kind, and ids without a slot, are left out; an id taken again counts for both.
    for (const char* other :
         {R"({"_t": 10, "_i": 1, "carClass": 2, "_list": [{"cid": 9, "wht": 2}]})",
          R"({"_t": 11, "_i": 2, "carClass": 3})", R"({"_t": 10, "_i": 256, "carClass": 4})",
          R"({"_t": 10, "_i": -1, "carClass": 4})"}) {
        // Of these four only the first is kept. Its id 1 is already in use, yet it joins the
        // earlier collection instead of replacing it; 256 and -1 fall just outside 0 to 255.
        state["carsCol"]["grg"].Append(J(other));
    }
    Load();
    const auto& all = GarageCollections::All();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(std::pair(all[0]->CarClass, all[1]->CarClass), std::pair(CarClass::A, CarClass::A1));
    EXPECT_EQ(GarageCollections::GetByCarClass(CarClass::A1), all[1].get());
    EXPECT_EQ(GarageCollections::GetByCarClass(CarClass::B), nullptr);

    // Of the golf (opened), the mustang (not opened) and the gt86 (not owned), only the mustang waits.
    GarageCollection& collection = *all[0];
    EXPECT_EQ(std::tuple(collection.Id, collection.MinArena, collection.KeysCount), std::tuple(1, 1, 3));
    ASSERT_EQ(collection.GetUntakedCars().size(), 1u);
    EXPECT_EQ(collection.GetUntakedCars()[0].PrefabID, CarPrefabID::CobraMustang);
    EXPECT_EQ(collection.GetItemByCar(CarPrefabID::Gt86)->PrefabID, CarPrefabID::Gt86);
    EXPECT_EQ(collection.GetItemByCar(CarPrefabID::Mazda3), nullptr);
    EXPECT_EQ(all[1]->UntakedCount, 0);

    std::vector<int> counts;
    // The first count heard is the present one, 1, given on binding.
    collection.UntakedCount.BindObserver(owner, [&](int count) { counts.push_back(count); });
    PlayerCarData& mazda = *Player().Cars->GetCar(CarPrefabID::Mazda3);
    // The mazda is not in this collection, so closing and opening it must not be heard here.
    mazda.CloseCar();
    mazda.OpenCar();
    Player().Cars->GetCar(CarPrefabID::CobraMustang)->OpenCar();
    EXPECT_THAT(counts, ElementsAre(1, 0));
    EXPECT_THAT(collection.GetUntakedCars(), IsEmpty());
}

}  // namespace
}  // namespace Tavro

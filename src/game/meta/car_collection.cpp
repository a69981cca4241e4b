/*
 * Keeps the catalogue of car collections and counts, for each, the cars that the player has yet to
 * open. ParseInitData builds the collections, which subscribe to OnPlayerReady in their
 * constructor; once the player exists they watch their cars and recount when one opens or closes.
 * Game::Init must therefore come before the parse, and the parse before that signal.
 */
#include "game/meta/car_collection.h"

#include <algorithm>

#include "core/json.h"
#include "game/game.h"
#include "game/player/cars_collection.h"
#include "game/player/player_state.h"

namespace Tavro {
namespace {

// The highest id that is kept: an entry with 255 goes in, one with 256 or -1 is skipped.
constexpr int kLastID = 255;

std::vector<Ref<GarageCollection>> collections;

}  // namespace

void CarCollectionItem::Parse(const Json& source) {
    *this = {source.GetEnum<CarPrefabID>("cid"), source.GetInt("wht")};
}

void CarCollection::ParseInitData(const Json& source) {
    collections.clear();
    for (const Json& entry : source.GetArray("grg")) {
        const int id = entry.GetInt("_i");
        if (entry.GetEnum<CollectionType>("_t") == CollectionType::GarageCollection && id >= 0 &&
            id <= kLastID) {
            collections.push_back(Make<GarageCollection>(entry));
        }
    }
}

void CarCollection::Shutdown() {
    collections.clear();
}

CarCollection::CarCollection(const Json& source)
    : Id(source.GetInt("_i")), CarsList(source.GetArray("_list").ParseToArray<CarCollectionItem>()) {
    Game::state().OnPlayerReady.Subscribe(this, &CarCollection::WatchCars);
}

const CarCollectionItem* CarCollection::GetItemByCar(CarPrefabID carID) const {
    // The pointer leads into CarsList, which is const, so it holds for as long as the collection
    // lives.
    const auto found = std::ranges::find(CarsList, carID, &CarCollectionItem::PrefabID);
    return found != CarsList.end() ? &*found : nullptr;
}

std::vector<CarCollectionItem> CarCollection::GetUntakedCars() const {
    std::vector<CarCollectionItem> items = CarsList;
    std::erase_if(items, [](const CarCollectionItem& item) {
        const PlayerCarData* car = Player().Cars->GetCar(item.PrefabID);
        // A car that the player's list lacks cannot be opened, so it is dropped too. Of five cars
        // with two open and one unknown, two remain.
        return !car || car->opened;
    });
    return items;
}

void CarCollection::WatchCars(PlayerState& player) {
    // Each car by itself, so that the count also hears of one that an undo closes again.
    for (const CarCollectionItem& item : CarsList) {
        if (const PlayerCarData* car = player.Cars->GetCar(item.PrefabID)) {
            car->opened.BindObserver(this, &CarCollection::UpdateUntaked);
        }
    }
}

void CarCollection::UpdateUntaked() {
    // Counts afresh instead of adding or taking one, so the result does not depend on which car
    // changed or in which direction.
    UntakedCount.SetValue(static_cast<int>(GetUntakedCars().size()));
}

// The type is written Tavro::CarClass because the member of the same name hides it inside the
// class.
GarageCollection::GarageCollection(const Json& source)
    : CarCollection(source),
      CarClass(source.GetEnum<Tavro::CarClass>("carClass")),
      MinArena(source.GetInt("minArena")),
      KeysCount(source.GetInt("cost")) {}

const std::vector<Ref<GarageCollection>>& GarageCollections::All() {
    return collections;
}

GarageCollection* GarageCollections::GetByCarClass(CarClass carClass) {
    // If several collections share a class, the first in catalogue order is returned.
    const auto found = std::ranges::find(collections, carClass, &GarageCollection::CarClass);
    return found != collections.end() ? found->get() : nullptr;
}

}  // namespace Tavro

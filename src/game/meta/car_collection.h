#pragma once

#include <vector>

#include "core/object.h"
#include "framework/observable_value.h"
#include "rules/cars/car_ids.h"

namespace YarroSDK {
class Json;
}

namespace Tavro {

class GarageCollection;
class PlayerState;

enum class CollectionType { GarageCollection = 10 };

struct CarCollectionItem {
    void Parse(const Json& source);

    CarPrefabID PrefabID{};
    int RandomWeight = 0;
};

/// Cars of which the player can open one at random. The first full state fills the catalogue of them.
class CarCollection : public Object {
public:
    static void ParseInitData(const Json& source);
    static void Shutdown();

    /// Null if there is none.
    const CarCollectionItem* GetItemByCar(CarPrefabID carID) const;
    /// Those that the player has yet to open.
    std::vector<CarCollectionItem> GetUntakedCars() const;

    const int Id;
    const std::vector<CarCollectionItem> CarsList;
    Observable<int, CarCollection> UntakedCount{"CarCollection_Untaked"};

protected:
    explicit CarCollection(const Json& source);

private:
    void WatchCars(PlayerState& player);
    void UpdateUntaked();
};

/// The cars of one class, opened for keys.
class GarageCollection final : public CarCollection {
public:
    explicit GarageCollection(const Json& source);

    const Tavro::CarClass CarClass;
    /// The first arena in which it is offered.
    const int MinArena;
    const int KeysCount;
};

class GarageCollections {
public:
    static const std::vector<Ref<GarageCollection>>& All();
    /// Null if there is none.
    static GarageCollection* GetByCarClass(CarClass carClass);
};

}  // namespace Tavro

/*
 * Builds the lists of car models, disc pools and discs from JSON once, then answers lookups by
 * linear search. The constructor fills the models first and leaves the rest to `ParseDiscs`. The
 * getters that return pointers point into the catalogue's own vectors, so their results live no
 * longer than the catalogue.
 */
#include "rules/cars/car_catalogue.h"

#include <algorithm>

#include "core/json.h"

namespace Tavro {
namespace {

template <class Entry, class Id>
const Entry* Find(const std::vector<Entry>& entries, Id Entry::*field, Id id) {
    const auto found = std::ranges::find(entries, id, field);
    return found != entries.end() ? &*found : nullptr;
}

}  // namespace

CarCatalogue::CarCatalogue(const Json& cars) {
    for (const Json& car : cars.GetArray("prefabs")) {
        if (CarPrefab prefab = CarPrefab::Parse(car); !GetPrefab(prefab.prefabID)) {
            prefabs_.push_back(std::move(prefab));
        }
    }
    // Pools must be read before discs, because a disc is kept only if its pool is already in
    // `discPools_`.
    ParseDiscs(cars.GetJSON("dsk"));
}

void CarCatalogue::ParseDiscs(const Json& discs) {
    for (const Json& pool : discs.GetArray("pl")) {
        if (const int id = pool.GetInt("i"); !Find(discPools_, &DiscPool::Id, id)) {
            discPools_.push_back({id});
        }
    }
    for (const Json& disc : discs.GetArray("dsk")) {
        const DiscPool* pool = Find(discPools_, &DiscPool::Id, disc.GetInt("p"));
        if (const int id = disc.GetInt("i"); pool && !GetDisk(id)) {
            // The pool is copied into the disc, which therefore holds no pointer into
            // `discPools_`.
            discs_.push_back({id, *pool});
        }
    }
}

const CarPrefab* CarCatalogue::GetPrefab(CarPrefabID id) const {
    return Find(prefabs_, &CarPrefab::prefabID, id);
}

std::vector<DiscPrefab> CarCatalogue::GetDiscsByPool(int poolID) const {
    std::vector<DiscPrefab> inPool = discs_;
    std::erase_if(inPool, [poolID](const DiscPrefab& disc) { return disc.Pool.Id != poolID; });
    return inPool;
}

const DiscPrefab* CarCatalogue::GetDisk(int id) const {
    return Find(discs_, &DiscPrefab::Id, id);
}

}  // namespace Tavro

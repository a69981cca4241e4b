#pragma once

#include <span>
#include <vector>

#include "rules/cars/car_prefab.h"

namespace Tavro {

struct DiscPool {
    int Id = 0;
};

/// A wheel rim.
struct DiscPrefab {
    int Id = 0;
    DiscPool Pool;
};

/// Every car model and wheel rim of the game, in the server's order.
class CarCatalogue {
public:
    CarCatalogue() = default;
    /// From an object with "prefabs" and "dsk". Of two entries with one id the first counts, and a disc of an
    /// unknown pool is left out.
    explicit CarCatalogue(const Json& cars);

    std::span<const CarPrefab> prefabs() const { return prefabs_; }
    /// Null for an unknown model.
    const CarPrefab* GetPrefab(CarPrefabID id) const;

    std::span<const DiscPool> discPools() const { return discPools_; }
    std::span<const DiscPrefab> discs() const { return discs_; }
    /// Empty for an unknown pool.
    std::vector<DiscPrefab> GetDiscsByPool(int poolID) const;
    /// Null for an unknown disc.
    const DiscPrefab* GetDisk(int id) const;

private:
    void ParseDiscs(const Json& discs);

    std::vector<CarPrefab> prefabs_;
    std::vector<DiscPool> discPools_;
    std::vector<DiscPrefab> discs_;
};

}  // namespace Tavro

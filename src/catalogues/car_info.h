#pragma once

#include "rules/cars/car_prefab.h"

namespace Tavro {

/// One model in one look.
struct CarInfo {
    const CarPrefab* carPrefab = nullptr;  ///< Null for a model that the catalogue does not know.
    CarVisual visualData;

    /// From {"id", "vis"}, as claims and profiles carry a car.
    static CarInfo Parse(const Json& car);
};

}  // namespace Tavro

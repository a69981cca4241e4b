#pragma once

#include <string>

#include "rules/cars/car_catalogue.h"

namespace Tavro {

/// The game's catalogue of car models and wheel rims. It is empty until the first full state; its entries
/// stay where they are until it is parsed again or shut down.
class Cars {
public:
    /// Takes the full state's "cars" object.
    static void ParseInitData(const Json& cars);
    static void Shutdown();

    static const CarCatalogue& catalogue();
    static std::span<const CarPrefab> prefabs() { return catalogue().prefabs(); }
    /// Both give null for an unknown id.
    static const CarPrefab* GetPrefab(CarPrefabID id) { return catalogue().GetPrefab(id); }
    static const DiscPrefab* GetDisk(int id) { return catalogue().GetDisk(id); }

    static std::string GetName(CarPrefabID model);
    /// The variant's own name, or else the model's and the variant's number.
    static std::string GetVariantName(CarPrefabID model, int variant);
    /// The rim's name, or else its number.
    static std::string DiscName(int id);
};

}  // namespace Tavro

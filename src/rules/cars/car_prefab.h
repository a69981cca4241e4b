#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/range.h"
#include "rules/cars/car_ids.h"
#include "rules/cars/paint_id.h"

namespace YarroSDK {
class Json;
}

namespace Tavro {

/// The look of one car. A paint of 0 is the variant's own, and a disc of 0 the default rim.
struct CarVisual {
    int variant = 0;
    PaintID paintBody = PaintID::missed;
    PaintID paintWheels = PaintID::missed;
    std::uint32_t aerography = 0;
    int discFront = 0;
    int discRear = 0;

    static CarVisual Parse(const Json& visual);
    Json ToJSON() const;

    bool operator==(const CarVisual&) const = default;
};

struct WheelAxis {
    float posX = 0;   ///< Metres ahead of the car's origin.
    float width = 0;  ///< Between the left wheel and the right.

    bool operator==(const WheelAxis&) const = default;
};

struct WheelParams {
    float radius = 0;
    float tyreHeight = 0;
    float width = 0;

    bool operator==(const WheelParams&) const = default;
};

/// Where a car's wheels are and how large.
struct PhysicData {
    static constexpr std::size_t kRear = 0;
    static constexpr std::size_t kFront = 1;

    std::array<WheelAxis, 2> axis;
    std::array<WheelParams, 2> wheels;
};

/// One body of a model: the stock one or a kit.
struct CarSkinVariant {
    int variantIndex = 0;
    SkinVariantRarity rarity = SkinVariantRarity::none;
    CarVisual defaultVisual;
    std::optional<std::array<WheelAxis, 2>> overrideAxis;
    std::optional<std::array<WheelParams, 2>> overrideWheels;
};

/// A model's entry in the `CarCatalogue`.
struct CarPrefab {
    CarPrefabID prefabID{};
    CarTier tier = CarTier::none;
    Country country = Country::unknown;
    CarClass carClass{};
    int slotsCount = 0;  ///< Equipment slots: all that a model brings to a race.
    Range<float> clearance;
    std::array<WheelAxis, 2> axis;
    std::array<WheelParams, 2> wheels;
    std::vector<CarSkinVariant> skinVariants;

    static CarPrefab Parse(const Json& car);

    /// The first variant with that index, or null.
    const CarSkinVariant* GetVariantDesc(int index) const;
    /// The variant's axles and wheels where it has its own, else the model's.
    PhysicData GetPhysicData(int variantID) const;
};

}  // namespace Tavro

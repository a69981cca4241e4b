/*
 * Reads a car model with its body variants from JSON, and converts a car's look both ways.
 * `CarPrefab::Parse` takes the model's own axles and wheels from "phx", then lets `ParseVariant`
 * add each body with optional replacements. `GetPhysicData` later merges the two, so callers need
 * not know which variant overrides what.
 */
#include "rules/cars/car_prefab.h"

#include <algorithm>

#include "core/json.h"

namespace Tavro {
namespace {

// Entry 0 is the rear axle and entry 1 the front, as in `PhysicData::kRear` and `kFront`;
// `ParseWheels` keeps the same order.
std::array<WheelAxis, 2> ParseAxles(const Json& list) {
    const auto axle = [](const Json& data) { return WheelAxis{data.GetFloat("px"), data.GetFloat("wdh")}; };
    return {axle(list.GetJSON(0)), axle(list.GetJSON(1))};
}

std::array<WheelParams, 2> ParseWheels(const Json& list) {
    const auto wheel = [](const Json& data) {
        return WheelParams{data.GetFloat("r"), data.GetFloat("h"), data.GetFloat("wdh")};
    };
    return {wheel(list.GetJSON(0)), wheel(list.GetJSON(1))};
}

CarSkinVariant ParseVariant(const Json& data) {
    CarSkinVariant variant{data.GetInt("id"), data.GetEnum<SkinVariantRarity>("rty"),
                           CarVisual::Parse(data["defVis"])};
    // Without "ax" or "wh" the optional stays empty, which is how `GetPhysicData` knows to use the
    // model's figures. An override replaces both axles, or both wheels, at once.
    if (const Json* axles = data.TryGetArray("ax")) {
        variant.overrideAxis = ParseAxles(*axles);
    }
    if (const Json* wheels = data.TryGetArray("wh")) {
        variant.overrideWheels = ParseWheels(*wheels);
    }
    return variant;
}

}  // namespace

CarVisual CarVisual::Parse(const Json& visual) {
    return {.variant = visual.GetInt("v"),
            .paintBody = visual.GetEnum<PaintID>("pb"),
            .paintWheels = visual.GetEnum<PaintID>("pw"),
            .aerography = visual.GetUInt("a"),
            .discFront = visual.GetInt("df"),
            .discRear = visual.GetInt("dr")};
}

// The keys must stay the same as in `CarVisual::Parse`, or a look would not survive being written
// and read back.
Json CarVisual::ToJSON() const {
    return Json::Map{{"v", variant},    {"pb", paintBody}, {"pw", paintWheels},
                     {"a", aerography}, {"df", discFront}, {"dr", discRear}};
}

CarPrefab CarPrefab::Parse(const Json& car) {
    const Json& physic = car.GetJSON("phx");
    CarPrefab prefab{.prefabID = car.GetEnum<CarPrefabID>("id"),
                     .tier = car.GetEnum<CarTier>("tier"),
                     .country = car.GetEnum<Country>("ctr"),
                     .carClass = car.GetEnum<CarClass>("cls"),
                     .slotsCount = car.GetInt("scnt"),
                     .clearance = {physic.GetFloat("clMin"), physic.GetFloat("clMax")},
                     .axis = ParseAxles(physic.GetArray("ax")),
                     .wheels = ParseWheels(physic.GetArray("wh"))};
    for (const Json& variant : car.GetArray("skn")) {
        prefab.skinVariants.push_back(ParseVariant(variant));
    }
    return prefab;
}

const CarSkinVariant* CarPrefab::GetVariantDesc(int index) const {
    // The index is compared with `variantIndex`, not used as a position: with variants 0, 10 and
    // 11, index 10 finds the second entry.
    const auto found = std::ranges::find(skinVariants, index, &CarSkinVariant::variantIndex);
    return found != skinVariants.end() ? &*found : nullptr;
}

PhysicData CarPrefab::GetPhysicData(int variantID) const {
    const CarSkinVariant* variant = GetVariantDesc(variantID);
    if (!variant) {
        return {axis, wheels};
    }
    // Axles and wheels fall back separately, so a kit that brings only wheels keeps the model's
    // axles.
    return {variant->overrideAxis.value_or(axis), variant->overrideWheels.value_or(wheels)};
}

}  // namespace Tavro

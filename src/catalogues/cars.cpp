/*
 * Holds the process's one catalogue of cars and rims and names its entries through localization.
 * Parsing and shutdown both assign a whole new `CarCatalogue`. Pointers taken from the old one
 * must not be kept past that.
 */
#include "catalogues/cars.h"

#include <fmt/core.h>

#include "framework/localization.h"

namespace Tavro {
namespace {

CarCatalogue state;

}  // namespace

void Cars::ParseInitData(const Json& cars) {
    state = CarCatalogue(cars);
}

void Cars::Shutdown() {
    state = {};
}

const CarCatalogue& Cars::catalogue() {
    return state;
}

std::string Cars::GetName(CarPrefabID model) {
    return Localization::GetString(fmt::format("car.model_{}.name", static_cast<int>(model)));
}

std::string Cars::GetVariantName(CarPrefabID model, int variant) {
    const std::optional<std::string> own = Localization::GetStringOrNull(
        fmt::format("car.model_{}.variant_{}.name", static_cast<int>(model), variant));
    // Variant 2 of a model titled "X" reads "X #2" when it has no text of its own.
    return own ? *own : fmt::format("{} #{}", GetName(model), variant);
}

std::string Cars::DiscName(int id) {
    return Localization::GetStringOrNull(fmt::format("disc.name.{}", id)).value_or(fmt::format("#{}", id));
}

}  // namespace Tavro

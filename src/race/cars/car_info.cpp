/*
 * Reads a car's model from its `id` and its look from `vis`.
 */
#include "race/cars/car_info.h"

#include "core/json.h"
#include "race/cars/cars.h"

namespace Tavro {

CarInfo CarInfo::Parse(const Json& car) {
    return {Cars::GetPrefab(car.GetEnum<CarPrefabID>("id")), CarVisual::Parse(car["vis"])};
}

}  // namespace Tavro

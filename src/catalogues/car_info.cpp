/*
 * Pairs a look with a pointer into the `Cars` catalogue, valid until that is parsed again.
 */
#include "catalogues/car_info.h"

#include "catalogues/cars.h"
#include "core/json.h"

namespace Tavro {

CarInfo CarInfo::Parse(const Json& car) {
    return {Cars::GetPrefab(car.GetEnum<CarPrefabID>("id")), CarVisual::Parse(car["vis"])};
}

}  // namespace Tavro

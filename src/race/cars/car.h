#pragma once

#include "catalogues/car_info.h"
#include "core/object.h"

namespace Tavro {

class CarPhysicView;
class CarSkin;

/// A car in a scene. Whoever makes one calls `Remove()` on dropping it: its model outlasts scene loads.
///
///     car = Make<Car>(info);
///     car->GetSkin().Configure({.steerEnabled = true}).SetTransform(place, rotation).InitModel(false);
class Car final : public Object {
public:
    /// Comes before the first car or wheel model is loaded.
    static void AppStarted();

    /// Throws std::invalid_argument if `info` names no model.
    explicit Car(const CarInfo& info);

    void Remove() override;

    PhysicData physicData() const { return prefab.GetPhysicData(visualData.variant); }
    /// Made on first use.
    CarSkin& GetSkin();
    bool hasSkin() const { return static_cast<bool>(skin_); }

    /// From now on the car moves, and sounds, as the view says.
    void BindPhysic(CarPhysicView& view);
    /// Null outside a race.
    CarPhysicView* physicView() const { return physicView_.get(); }
    void Update(float dT);

    const CarPrefab& prefab;
    /// The look that it was made with.
    const CarVisual visualData;

private:
    Ref<CarSkin> skin_;
    Ref<CarPhysicView> physicView_;
};

}  // namespace Tavro

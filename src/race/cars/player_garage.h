#pragma once

#include <string>

#include "core/object.h"
#include "rules/cars/car_prefab.h"

namespace YarroSDK {
class Environment;
}

namespace Tavro {

class Car;
class CarVariantConfig;
class PlayerCarData;

/// A showroom that an environment stands its cars in.
class Garage : public Object {
public:
    /// Loads the place and hands it to the environment. Only the first call counts.
    void LoadScene();

protected:
    Garage(Environment& owner, std::string bundleName);

private:
    Weak<Environment> owner_;
    std::string bundleName_;
    bool modelInited_ = false;
};

/// The home scene. It shows the player's active car in its active look, and follows every change of either.
class PlayerGarage final : public Garage {
public:
    explicit PlayerGarage(Environment& owner);

    /// Removes its cars. The place is the environment's.
    void Remove() override;

    // Of the active car. One that changes only its variant is hidden until the next `Show`.
    void Show();
    void Hide();

    /// Puts a car to try looks on in the place of the active one, or brings that back.
    void SetStylingCarViewMode(bool styling, CarPrefabID model);
    /// Does nothing outside the styling view.
    void ChangeStylingCarVisual(const CarVisual& visual);

    /// Either may be null.
    Car* activeCar() const { return activeCar_.get(); }
    Car* stylingCar() const { return stylingCar_.get(); }

private:
    void ActiveCarChanged(const Ref<PlayerCarData>& carData);
    void ActiveCarVariantChanged(const Ref<CarVariantConfig>& variant);
    void CarDataChanged(const PlayerCarData& carData);
    void VariantConfigured(const CarVisual& visual);

    Ref<PlayerCarData> activeCarData_;
    Ref<CarVariantConfig> activeVariant_;
    Ref<Car> activeCar_;
    Ref<Car> stylingCar_;
};

}  // namespace Tavro

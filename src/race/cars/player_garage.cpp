/*
 * Keeps the player's cars on show in the home scene. Changes run down a chain: a new active car
 * moves the observer to its variant, a new variant replaces the parked car and moves the
 * subscription, and a change within the variant only restyles that car. A second car, for trying
 * looks, takes the same spot while the active one is hidden.
 */
#include "race/cars/player_garage.h"

#include "framework/assets/bundle_manager.h"
#include "game/player/cars_collection.h"
#include "game/player/player_state.h"
#include "race/cars/car.h"
#include "race/cars/car_skin.h"
#include "ui/environment.h"

namespace Tavro {
namespace {

constexpr Vector3 kCarPosition{-9.24f, 0, -3.32f};
constexpr float kCarYawDegrees = -62;

Ref<Car> Park(const CarInfo& info) {
    Ref<Car> car = Make<Car>(info);
    car->GetSkin()
        .Configure({.steerEnabled = true})
        .SetTransform(kCarPosition, AngleAxis(kCarYawDegrees, kUp))
        .InitModel(false);
    return car;
}

void Clear(Ref<Car>& car) {
    if (car) {
        // The reference is emptied before Remove runs, so code called meanwhile finds no
        // half-removed car in it.
        std::exchange(car, nullptr)->Remove();
    }
}

}  // namespace

Garage::Garage(Environment& owner, std::string bundleName)
    : owner_(owner), bundleName_(std::move(bundleName)) {}

void Garage::LoadScene() {
    // Set before loading, so a second call does nothing even while the bundle is on its way.
    if (std::exchange(modelInited_, true)) {
        return;
    }
    const auto install = [this](BundleDescriptor& bundle) {
        // The environment may be gone when the bundle arrives; nobody takes it then, so it is
        // unloaded here.
        owner_.inPlay() ? owner_->SetScene(bundle) : BundleManager::UnloadBundle(bundle);
    };
    BundleManager::LoadBundle("locations/" + bundleName_, bundleName_, {this, install});
}

PlayerGarage::PlayerGarage(Environment& owner) : Garage(owner, "garage_player") {
    Player().Cars->activeCar.BindObserver(this, &PlayerGarage::ActiveCarChanged);
}

void PlayerGarage::Remove() {
    Clear(activeCar_);
    Clear(stylingCar_);
    Garage::Remove();
}

void PlayerGarage::Show() {
    if (activeCar_) {
        activeCar_->GetSkin().Show();
    }
}

void PlayerGarage::Hide() {
    if (activeCar_) {
        activeCar_->GetSkin().Hide();
    }
}

void PlayerGarage::SetStylingCarViewMode(bool styling, CarPrefabID model) {
    Clear(stylingCar_);
    // If GetCar finds no such car, the call acts as if `styling` were false.
    if (const PlayerCarData* carData = styling ? Player().Cars->GetCar(model) : nullptr) {
        Hide();
        stylingCar_ = Park(carData->GetCarData());
    } else {
        Show();
    }
}

void PlayerGarage::ChangeStylingCarVisual(const CarVisual& visual) {
    if (!stylingCar_) {
        return;
    }
    if (visual.variant == stylingCar_->visualData.variant) {
        stylingCar_->GetSkin().ChangeVisualData(visual);
    } else {
        // The new car comes first and takes over the bundle, so that no frame is without one.
        std::exchange(stylingCar_, Park({&stylingCar_->prefab, visual}))->Remove();
    }
}

void PlayerGarage::ActiveCarChanged(const Ref<PlayerCarData>& carData) {
    if (activeCarData_) {
        // Without this, a variant change of a car that is no longer active would still replace the
        // parked one.
        activeCarData_->activeVariant.RemoveObserver(this);
    }
    activeCarData_ = carData;
    carData->activeVariant.BindObserver(this, &PlayerGarage::ActiveCarVariantChanged);
}

void PlayerGarage::ActiveCarVariantChanged(const Ref<CarVariantConfig>& variant) {
    if (activeVariant_) {
        activeVariant_->onChanged.Unsubscribe(this);
    }
    activeVariant_ = variant;
    // The car is parked before the subscription, since VariantConfigured uses activeCar_ without a
    // check.
    CarDataChanged(variant->owner());
    variant->onChanged.Subscribe(this, &PlayerGarage::VariantConfigured);
}

void PlayerGarage::CarDataChanged(const PlayerCarData& carData) {
    // Read before Clear drops the old car. It is false for the very first car, which therefore
    // stays visible.
    const bool sameModel = activeCar_ && activeCar_->prefab.prefabID == carData.id();
    Clear(activeCar_);
    activeCar_ = Park(carData.GetCarData());
    // Variants are changed in the styling view, where another car stands in this place.
    if (sameModel) {
        Hide();
    }
}

void PlayerGarage::VariantConfigured(const CarVisual& visual) {
    activeCar_->GetSkin().ChangeVisualData(visual);
}

}  // namespace Tavro

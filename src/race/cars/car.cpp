/*
 * Joins a car's model and look to its skin and, in a race, to the physics view that moves it.
 * Update hands the view to the skin, null or not, and makes the skin if there is none yet.
 */
#include "race/cars/car.h"

#include <stdexcept>

#include "race/cars/car_skin.h"
#include "race/cars/surface_params.h"
#include "race/client/car_physic_view.h"

namespace Tavro {
namespace {

const CarPrefab& ModelOf(const CarInfo& info) {
    if (!info.carPrefab) {
        throw std::invalid_argument("a car needs a model that the catalogue knows");
    }
    return *info.carPrefab;
}

}  // namespace

void Car::AppStarted() {
    SurfaceParams::Register();
}

// `prefab` is a reference into `info`'s model, which must outlive the car.
Car::Car(const CarInfo& info) : prefab(ModelOf(info)), visualData(info.visualData) {}

void Car::Remove() {
    if (skin_) {
        skin_->Remove();
    }
    physicView_ = nullptr;
    Object::Remove();
}

CarSkin& Car::GetSkin() {
    if (!skin_) {
        skin_ = Make<CarSkin>(*this);
    }
    return *skin_;
}

void Car::BindPhysic(CarPhysicView& view) {
    GetSkin().BindPhysic(view);
    physicView_ = view;
}

void Car::Update(float dT) {
    GetSkin().Update(physicView_.get(), dT);
}

}  // namespace Tavro

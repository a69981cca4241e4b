/*
 * Holds the player's cars, the variants of each, and which of them are active. Parse builds a car
 * for each usable entry and then picks the active one, falling back to the first, so that
 * activeCar is set once it succeeds. A car does the same with its variants, which is why it needs
 * at least one. Changes to a variant's look are announced by the variant, and the opening of a car
 * is passed on by the collection.
 */
#include "game/player/cars_collection.h"

#include <algorithm>
#include <stdexcept>

#include "catalogues/cars.h"
#include "core/json.h"

namespace Tavro {
namespace {

// Keeps the low byte only: 300 reads as 44 and -1 as 255.
int GetByte(const Json& source, std::string_view key) {
    return source.GetInt(key) & 0xFF;
}

}  // namespace

CarVariantConfig::CarVariantConfig(PlayerCarData& car, const Json& source)
    : glass(source.GetEnum<PaintID>("gl")),
      aerographyIndex(source.GetInt("a")),
      owner_(car),
      opened_(source.GetInt("op") != 0),
      visual_{.variant = GetByte(source, "i"),
              .paintBody = source.GetEnum<PaintID>("pb"),
              .paintWheels = source.GetEnum<PaintID>("pw"),
              .discFront = GetByte(source, "df"),
              .discRear = GetByte(source, "dr")} {}

void CarVariantConfig::SetPaintBody(PaintID paint) {
    visual_.paintBody = paint;
    Changed();
}

void CarVariantConfig::SetPaintWheels(PaintID paint) {
    visual_.paintWheels = paint;
    Changed();
}

void CarVariantConfig::SetFrontDiscs(int discID) {
    visual_.discFront = discID;
    Changed();
}

void CarVariantConfig::SetRearDiscs(int discID) {
    visual_.discRear = discID;
    Changed();
}

void CarVariantConfig::Open() {
    // Sets the flag and tests its old value in one step. A second call must not get further, or it
    // would put the stock discs back over those the player has chosen.
    if (std::exchange(opened_, true)) {
        return;
    }
    if (const CarSkinVariant* stock = owner_->carPrefab.GetVariantDesc(index())) {
        visual_.discFront = stock->defaultVisual.discFront;
        visual_.discRear = stock->defaultVisual.discRear;
    }
}

// Reverses Open, which does not keep the discs it replaces: the caller has to note them beforehand
// and pass them in. Neither method raises onChanged.
void CarVariantConfig::Close(int pastFront, int pastRear) {
    opened_ = false;
    visual_.discFront = pastFront;
    visual_.discRear = pastRear;
}

void CarVariantConfig::Changed() const {
    EvensManager::Execute(onChanged, visual_, "carVariantConfigChanged");
}

PlayerCarData::PlayerCarData(const CarPrefab& prefab, const Json& source)
    : carPrefab(prefab), opened("carOpened", source.GetInt("opn") != 0) {
    for (const Json& variant : source.GetArray("var")) {
        variants_.push_back(Make<CarVariantConfig>(*this, variant));
    }
    // Has to follow the loop, because it chooses among the variants just made and throws if there
    // are none.
    SetActiveVariant(source.GetInt("av"));
}

CarVariantConfig* PlayerCarData::GetByIndex(int variantID) const {
    // Matches the variant's own number, not its place in the list.
    const auto found = std::ranges::find(variants_, variantID, &CarVariantConfig::index);
    return found != variants_.end() ? found->get() : nullptr;
}

CarInfo PlayerCarData::GetCarData() const {
    return {&carPrefab, activeVariant.value()->GetVisualData()};
}

void PlayerCarData::OpenCar() {
    // A repeated call does nothing, so listeners are not told twice. It is the first variant in
    // the list that opens, whichever one is active.
    if (!opened) {
        // First, so that whoever hears of the car finds it on its discs.
        variants_.front()->Open();
        opened.SetValue(true);
    }
}

void PlayerCarData::SetActiveVariant(int variantID) {
    CarVariantConfig* variant = GetByIndex(variantID);
    // An unknown number falls back to the first variant, and the index is then read from the
    // variant chosen: asking for 9 among 0 and 1, listed in that order, stores 0. The variant is
    // set before the index, so a listener to the index finds the two in step.
    activeVariant.SetValue(variant ? variant : variants_.at(0).get());
    activeVariantIndex.SetValue(activeVariant.value()->index());
}

void CarsCollection::Parse(const Json& source) {
    for (const Json& car : source.GetArray("owned")) {
        AddCar(car);
    }
    // The fallback below takes the first car, so an empty list cannot go on.
    if (cars_.empty()) {
        throw std::runtime_error("The player's state lists no car");
    }
    PlayerCarData* active = GetCar(source.GetEnum<CarPrefabID>("active"));
    activeCar.SetValue(active ? active : cars_.front().get());
}

void CarsCollection::AddCar(const Json& source) {
    const CarPrefab* prefab = Cars::GetPrefab(source.GetEnum<CarPrefabID>("id"));
    // The constructor needs a model to refer to and at least one variant to make active.
    if (!prefab || source.GetArray("var").empty()) {
        return ReportBadState("no model or no variant of car " + source.GetString("id"));
    }
    // The reference is to the car itself, not to its slot in the vector, so the observer's capture
    // outlasts the vector's growth.
    PlayerCarData& car = *cars_.emplace_back(Make<PlayerCarData>(*prefab, source));
    car.opened.BindObserver(this, [this, &car](bool opened) {
        if (opened) {
            EvensManager::Execute(OnAnyCarOpened, car, "CarOpened");
        }
    });
}

PlayerCarData* CarsCollection::GetCar(CarPrefabID carID) const {
    const auto found = std::ranges::find(cars_, carID, &PlayerCarData::id);
    return found != cars_.end() ? found->get() : nullptr;
}

CarVariantConfig* CarsCollection::GetVariant(CarPrefabID carID, int variantID) const {
    const PlayerCarData* car = GetCar(carID);
    return car ? car->GetByIndex(variantID) : nullptr;
}

bool CarsCollection::Owns(CarPrefabID carID) const {
    const PlayerCarData* car = GetCar(carID);
    // Being listed is not enough, since the state can also list a car that is not opened yet.
    return car && car->opened;
}

void CarsCollection::SetActiveCar(CarPrefabID carID) {
    // An unknown id leaves the active car as it was. Whether the car is opened is not checked
    // here.
    if (PlayerCarData* car = GetCar(carID)) {
        activeCar.SetValue(car);
    }
}

}  // namespace Tavro

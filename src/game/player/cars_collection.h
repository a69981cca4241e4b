#pragma once

#include <vector>

#include "catalogues/car_info.h"
#include "game/player/player_state_component.h"
#include "rules/cars/car_prefab.h"

namespace Tavro {

class PlayerCarData;

/// One body of one of the player's cars, with its paints and discs.
class CarVariantConfig final : public Object {
public:
    CarVariantConfig(PlayerCarData& car, const Json& source);

    int index() const { return visual_.variant; }
    PlayerCarData& owner() const { return *owner_; }
    bool opened() const { return opened_; }
    PaintID paintBody() const { return visual_.paintBody; }
    PaintID paintWheels() const { return visual_.paintWheels; }
    int discFront() const { return visual_.discFront; }
    int discRear() const { return visual_.discRear; }
    const CarVisual& GetVisualData() const { return visual_; }

    // For commands and rewards. The setters raise `onChanged` even for the value that is there.
    void SetPaintBody(PaintID paint);
    void SetPaintWheels(PaintID paint);
    void SetFrontDiscs(int discID);
    void SetRearDiscs(int discID);
    /// Makes it the player's, on the discs that it comes with.
    void Open();
    /// Takes back `Open`.
    void Close(int pastFront, int pastRear);

    // Stored by the server, but no part of the car's look.
    const PaintID glass;
    const int aerographyIndex;

    Signal<const CarVisual&> onChanged;

private:
    void Changed() const;

    Weak<PlayerCarData> owner_;
    bool opened_;
    CarVisual visual_;
};

/// The player's record of one model, whether they own it yet or not.
class PlayerCarData final : public Object {
public:
    PlayerCarData(const CarPrefab& prefab, const Json& source);

    CarPrefabID id() const { return carPrefab.prefabID; }
    /// Never empty.
    const std::vector<Ref<CarVariantConfig>>& variantsConfig() const { return variants_; }
    /// Null if there is none.
    CarVariantConfig* GetByIndex(int variantID) const;
    /// The model in its active look.
    CarInfo GetCarData() const;

    /// Opens its first variant with it.
    void OpenCar();
    void CloseCar() { opened.SetValue(false); }
    /// An unknown variant stands for the first.
    void SetActiveVariant(int variantID);

    const CarPrefab& carPrefab;
    Observable<bool, PlayerCarData> opened;
    Observable<int, PlayerCarData> activeVariantIndex{"activeVariant"};
    Observable<Ref<CarVariantConfig>, PlayerCarData> activeVariant{"activeVariant"};

private:
    std::vector<Ref<CarVariantConfig>> variants_;
};

class CarsCollection final : public PlayerStateComponent {
public:
    /// Reports and leaves out a car without a model or a variant. Throws if no car is left.
    void Parse(const Json& source) override;

    const std::vector<Ref<PlayerCarData>>& carsData() const { return cars_; }
    // Null if the list has none.
    PlayerCarData* GetCar(CarPrefabID carID) const;
    CarVariantConfig* GetVariant(CarPrefabID carID, int variantID) const;
    bool Owns(CarPrefabID carID) const;

    /// Ignores a car that the list lacks.
    void SetActiveCar(CarPrefabID carID);

    Observable<Ref<PlayerCarData>, CarsCollection> activeCar{"playerActiveCar"};
    Signal<PlayerCarData&> OnAnyCarOpened;

private:
    void AddCar(const Json& source);

    std::vector<Ref<PlayerCarData>> cars_;
};

}  // namespace Tavro

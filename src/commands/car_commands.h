#pragma once

#include "commands/game_command.h"
#include "rules/cars/car_ids.h"
#include "rules/cars/paint_id.h"

namespace Tavro {

class CarVariantConfig;
class GarageCollection;
class PlayerCarData;
struct CarCollectionItem;

class SetActiveCar final : public GameCommand {
public:
    explicit SetActiveCar(CarPrefabID carID);

private:
    void Apply() override;
    void Confirm(const Json& result, CommandManager& commander) override;
    void Revert() override;

    CarPrefabID carID_;
    CarPrefabID pastCar_{};
    CarPrefabID predictedCar_{};
};

// Applying one of the next four throws unless the player's list has that car and variant.

class SetActiveVariant final : public GameCommand {
public:
    SetActiveVariant(CarPrefabID carID, int variantID);

private:
    void Apply() override;
    void Confirm(const Json& result, CommandManager& commander) override;
    void Revert() override;

    Ref<PlayerCarData> car_;
    int variantID_;
    int pastVariant_ = 0;
    int predictedVariant_ = 0;
};

class SetDiscs final : public GameCommand {
public:
    SetDiscs(CarPrefabID carID, int variantID, int front, int rear);

private:
    void Apply() override { Swap(); }
    void Revert() override { Swap(); }
    void Swap();

    Ref<CarVariantConfig> variant_;
    /// The discs that are not on the car: first the new ones, then the earlier ones.
    int front_;
    int rear_;
};

class SetPaints final : public GameCommand {
public:
    SetPaints(CarPrefabID carID, int variantID, PaintID bodyPaint, PaintID disksPaint);

private:
    void Apply() override { Swap(); }
    void Revert() override { Swap(); }
    void Swap();

    Ref<CarVariantConfig> variant_;
    /// The paints that are not on the car: first the new ones, then the earlier ones.
    PaintID bodyPaint_;
    PaintID disksPaint_;
};

class SetPaint final : public GameCommand {
public:
    SetPaint(CarPrefabID carID, int variantID, PaintID paint, bool wheels);

private:
    void Apply() override { Swap(); }
    void Revert() override { Swap(); }
    void Swap();

    Ref<CarVariantConfig> variant_;
    PaintID paint_;
    bool wheels_;
};

/// Spends a collection's keys on one of its cars, which the server draws.
class OpenGarageCollection final : public GameCommand {
public:
    explicit OpenGarageCollection(GarageCollection& collection);

    /// Comes before the car is opened. Null if the collection does not list the car.
    Reply<const CarCollectionItem*> OnResult{this, "openGarageCollection"};

private:
    void Confirm(const Json& result, CommandManager& commander) override;

    Ref<GarageCollection> collection_;
};

}  // namespace Tavro

/*
 * Changes which car and variant the player uses and what a variant wears, and draws a car from a
 * collection. Commands on the player's own cars change the data in Apply, before the answer, and
 * send the same values as parameters. Those for the active car and variant note what Apply led to,
 * so that Confirm acts only on a different answer. Discs and paints need no such note, because one
 * swap serves both directions. The draw predicts no car: its result exists only once Confirm has
 * the answer.
 */
#include "commands/car_commands.h"

#include "game/instructions.h"
#include "game/meta/car_collection.h"
#include "game/player/cars_collection.h"
#include "game/player/player_state.h"
#include "rules/protocol/arguments.h"
#include "rules/protocol/methods.h"

namespace Tavro {
namespace {

CarPrefabID ActiveCarID() {
    return Player().Cars->activeCar.value()->id();
}

}  // namespace

SetActiveCar::SetActiveCar(CarPrefabID carID)
    : GameCommand(Protocol::Methods::PlayerCarsSetActive, CommandType::deferred,
                  {{Protocol::CarArguments::kCar, carID}}),
      carID_(carID) {}

void SetActiveCar::Apply() {
    // The old car must be read before the change, as Revert has no other source for it. The new
    // one is read back rather than taken from carID_, so the prediction is what the collection
    // really made active.
    pastCar_ = ActiveCarID();
    Player().Cars->SetActiveCar(carID_);
    predictedCar_ = ActiveCarID();
}

void SetActiveCar::Confirm(const Json& result, CommandManager& /*commander*/) {
    // Compares with the prediction, not with the car active now. If this command chose B and the
    // player has since moved on to C, an answer of B leaves C in place.
    if (const auto actual = result.GetEnum<CarPrefabID>("actualCar"); actual != predictedCar_) {
        Player().Cars->SetActiveCar(actual);
    }
}

void SetActiveCar::Revert() {
    Player().Cars->SetActiveCar(pastCar_);
}

SetActiveVariant::SetActiveVariant(CarPrefabID carID, int variantID)
    : GameCommand(Protocol::Methods::PlayerCarsSetActiveVariant, CommandType::deferred,
                  {{Protocol::CarArguments::kCar, carID}, {Protocol::CarArguments::kVariant, variantID}}),
      car_(Player().Cars->GetCar(carID)),
      variantID_(variantID) {}

void SetActiveVariant::Apply() {
    pastVariant_ = car_->activeVariantIndex.value();
    car_->SetActiveVariant(variantID_);
    predictedVariant_ = car_->activeVariantIndex.value();
}

void SetActiveVariant::Confirm(const Json& result, CommandManager& /*commander*/) {
    if (const int actual = result.GetInt("actVar"); actual != predictedVariant_) {
        car_->SetActiveVariant(actual);
    }
}

void SetActiveVariant::Revert() {
    // The constructor's lookup may have found no car. Apply then got no further than its first
    // line, so there is nothing to put back.
    if (car_) {
        car_->SetActiveVariant(pastVariant_);
    }
}

SetDiscs::SetDiscs(CarPrefabID carID, int variantID, int front, int rear)
    : GameCommand(Protocol::Methods::PlayerCarsSetDiscs, CommandType::deferred,
                  {{Protocol::CarArguments::kCar, carID},
                   {Protocol::CarArguments::kVariant, variantID},
                   {Protocol::CarArguments::kFrontDisc, front},
                   {Protocol::CarArguments::kRearDisc, rear}}),
      variant_(Player().Cars->GetVariant(carID, variantID)),
      front_(front),
      rear_(rear) {}

void SetDiscs::Swap() {
    // The disc now fitted goes into front_, and the previous front_ is fitted. With disc 1 fitted
    // and front_ at 3, the first call fits 3 and keeps 1, the second fits 1 and keeps 3. Apply and
    // Revert must therefore alternate.
    variant_->SetFrontDiscs(std::exchange(front_, variant_->discFront()));
    variant_->SetRearDiscs(std::exchange(rear_, variant_->discRear()));
}

SetPaints::SetPaints(CarPrefabID carID, int variantID, PaintID bodyPaint, PaintID disksPaint)
    : GameCommand(Protocol::Methods::PlayerCarsSetPaints, CommandType::deferred,
                  {{Protocol::CarArguments::kCar, carID},
                   {Protocol::CarArguments::kVariant, variantID},
                   {Protocol::CarArguments::kBodyPaint, bodyPaint},
                   {Protocol::CarArguments::kWheelsPaint, disksPaint}}),
      variant_(Player().Cars->GetVariant(carID, variantID)),
      bodyPaint_(bodyPaint),
      disksPaint_(disksPaint) {}

void SetPaints::Swap() {
    variant_->SetPaintWheels(std::exchange(disksPaint_, variant_->paintWheels()));
    variant_->SetPaintBody(std::exchange(bodyPaint_, variant_->paintBody()));
}

SetPaint::SetPaint(CarPrefabID carID, int variantID, PaintID paint, bool wheels)
    : GameCommand(Protocol::Methods::PlayerCarsSetPaint, CommandType::deferred,
                  {{Protocol::CarArguments::kCar, carID},
                   {Protocol::CarArguments::kVariant, variantID},
                   {Protocol::CarArguments::kPaint, paint},
                   {Protocol::CarArguments::kWheels, int{wheels}}}),
      variant_(Player().Cars->GetVariant(carID, variantID)),
      paint_(paint),
      wheels_(wheels) {}

void SetPaint::Swap() {
    // One paint is kept, so wheels_ must not change between Apply and Revert, or the earlier paint
    // would return to the wrong part.
    if (wheels_) {
        variant_->SetPaintWheels(std::exchange(paint_, variant_->paintWheels()));
    } else {
        variant_->SetPaintBody(std::exchange(paint_, variant_->paintBody()));
    }
}

OpenGarageCollection::OpenGarageCollection(GarageCollection& collection)
    : GameCommand(Protocol::Methods::CarsOpenGarageCollection,
                  {{Protocol::CarArguments::kCollection, collection.Id}}),
      collection_(collection) {
    RegisterInstruction(KeysSpend(collection.KeysCount));
}

void OpenGarageCollection::Confirm(const Json& result, CommandManager& /*commander*/) {
    const auto carID = result.GetEnum<CarPrefabID>("carID");
    OnResult(collection_->GetItemByCar(carID));
    // If the player's list lacks the car, only the opening is skipped; the reply has gone out by
    // then.
    if (PlayerCarData* car = Player().Cars->GetCar(carID)) {
        car->OpenCar();
    }
}

}  // namespace Tavro

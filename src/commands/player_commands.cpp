#include "commands/player_commands.h"

#include "game/player/cars_collection.h"
#include "game/player/common_data.h"
#include "game/player/flags.h"
#include "game/player/player_state.h"
#include "rules/protocol/methods.h"

namespace Tavro {

FeatureGotIt::FeatureGotIt(PlayerFlagFeature feature)
    : GameCommand(Protocol::Methods::TutorialFeatureGotit, {{"feature", feature}}), feature_(feature) {}

void FeatureGotIt::Apply() {
    Player().Flags->SetFlag(feature_);
}

void AcknowledgedCommand::Confirm(const Json& result, CommandManager& /*commander*/) {
    if (result.GetInt("success") != 0) {
        Succeeded();
        onSuccess();
    }
}

void TakeFirstCar::Confirm(const Json& result, CommandManager& /*commander*/) {
    if (result.GetInt("success") == 0) {
        return onFailure(result.GetString("error"));
    }
    onSuccess();
    CarsCollection& cars = *Player().Cars;
    if (PlayerCarData* car = cars.GetCar(carID_)) {
        car->OpenCar();
        cars.SetActiveCar(carID_);
    }
}

void Rename::Confirm(const Json& result, CommandManager& /*commander*/) {
    if (result.GetString("result") != "success") {
        return onFailed(result.GetEnum<ChangeNameResult>("error"));
    }
    Player().Common->ChangeName(result.GetString("resName"));
    onSuccess();
}

}  // namespace Tavro

/*
 * Carries out the player's commands. FeatureGotIt changes the model as soon as it is applied,
 * while the others act in Confirm, once the server has answered.
 */
#include "commands/player_commands.h"

#include "game/player/cars_collection.h"
#include "game/player/common_data.h"
#include "game/player/flags.h"
#include "game/player/player_state.h"
#include "rules/protocol/answers.h"
#include "rules/protocol/arguments.h"
#include "rules/protocol/methods.h"

namespace Tavro {

FeatureGotIt::FeatureGotIt(PlayerFlagFeature feature)
    : GameCommand(Protocol::Methods::TutorialFeatureGotit, {{Protocol::PlayerArguments::kFeature, feature}}),
      feature_(feature) {}

void FeatureGotIt::Apply() {
    Player().Flags->SetFlag(feature_);
}

// An answer with a "success" of 0 is passed over: neither Succeeded nor onSuccess runs.
void AcknowledgedCommand::Confirm(const Json& result, CommandManager& /*commander*/) {
    if (result.GetInt(Protocol::CommandAnswers::kSuccess) != 0) {
        Succeeded();
        onSuccess();
    }
}

void TakeFirstCar::Confirm(const Json& result, CommandManager& /*commander*/) {
    if (result.GetInt(Protocol::CommandAnswers::kSuccess) == 0) {
        return onFailure(result.GetString(Protocol::CommandAnswers::kError));
    }
    onSuccess();
    CarsCollection& cars = *Player().Cars;
    // A car that is not in the collection is skipped, although onSuccess has already run by then.
    if (PlayerCarData* car = cars.GetCar(carID_)) {
        car->OpenCar();
        cars.SetActiveCar(carID_);
    }
}

void Rename::Confirm(const Json& result, CommandManager& /*commander*/) {
    // This answer gives its outcome as text, not as a number. On success the name is changed
    // before onSuccess runs, so a listener can already read the new one.
    if (result.GetString("result") != "success") {
        return onFailed(result.GetEnum<ChangeNameResult>(Protocol::CommandAnswers::kError));
    }
    Player().Common->ChangeName(result.GetString("resName"));
    onSuccess();
}

}  // namespace Tavro

#include <algorithm>

#include "rules/protocol/arguments.h"
#include "rules/protocol/methods.h"
#include "server/commands/call.h"
#include "server/world/garage.h"
#include "server/world/names.h"
#include "server/world/newcomer.h"
#include "server/world/progress.h"

namespace Tavro::Server {
namespace {

using enum PlayerFlagFeature;

/// The other steps of the tutorial bring rewards, so they end only when the server has seen them done.
Json FeatureGotIt(Call& call) {
    const auto feature = call.Get<PlayerFlagFeature>(Protocol::PlayerArguments::kFeature);
    Require(feature == gamePersonalQuests || feature == gamePersonalNamed ||
            feature == gameAccoundBindGoogle);
    LearnFeature(call.world, call.player, feature);
    return {};
}

Json TakeFirstCar(Call& call) {
    if (call.player.Knows(gameSelectCar)) {
        return Json::Map{{Protocol::CommandAnswers::kSuccess, 0},
                         {Protocol::CommandAnswers::kError, "alreadyTaked"}};
    }
    const auto isChosen = [&](const Json& car) {
        return car.AsInt() == call.Get(Protocol::PlayerArguments::kCar);
    };
    if (std::ranges::none_of(call.catalogue.files.newcomer["starterCars"].items(), isChosen)) {
        return Json::Map{{Protocol::CommandAnswers::kSuccess, 0},
                         {Protocol::CommandAnswers::kError, "notAllowed"}};
    }
    call.player.garage.activeCar = call.Get<CarPrefabID>(Protocol::PlayerArguments::kCar);
    OpenCar(call.world, call.player, call.player.garage.activeCar);
    LearnFeature(call.world, call.player, gameSelectCar);
    return Success(true);
}

/// The skip link is on the hub, which comes after the choice of a car.
Json SkipTutorial(Call& call) {
    if (!call.player.Knows(gameSelectCar)) {
        return Success(false);
    }
    FinishFirstRatedRace(call.world, call.player);
    for (const PlayerFlagFeature feature : {gameFirstStart, gameFirstPersChest, cardsInstall}) {
        LearnFeature(call.world, call.player, feature);
    }
    return Success(true);
}

/// Spends one of the account's renames, if the hour has one left: each takes its share of an hour, and an
/// hour's worth may be taken at once. Whether it had one.
bool TakeRename(const World& world, Account& account) {
    constexpr int kHour = 3600;
    const int share = std::max(kHour / std::max(world.renamesPerHour(), 1), 1);
    const int from = std::max(account.renamesUntil, world.now());
    if (from + share > world.now() + kHour) {
        return false;
    }
    account.renamesUntil = from + share;
    return true;
}

Json Rename(Call& call) {
    const std::string name = call.arguments.GetString(Protocol::PlayerArguments::kNewName);
    ChangeNameResult check = CheckPlayerName(call.world, call.player.id, name);
    if (check == ChangeNameResult::success && name != call.player.name &&
        !TakeRename(call.world, call.player.account)) {
        // The game tells the player to try again.
        check = ChangeNameResult::unknown;
    }
    if (check != ChangeNameResult::success) {
        return Json::Map{{"result", "error"}, {Protocol::CommandAnswers::kError, check}};
    }
    call.player.name = name;
    return Json::Map{{"result", "success"}, {"resName", name}};
}

}  // namespace

CommandHandlers PlayerCommands() {
    static constexpr CommandHandler kHandlers[] = {
        {Protocol::Methods::TutorialFeatureGotit, FeatureGotIt},
        {Protocol::Methods::TutorialCarsTakeFirst, TakeFirstCar},
        {Protocol::Methods::TutorialSkipBasic, SkipTutorial},
        {Protocol::Methods::PlayerRename, Rename},
    };
    return kHandlers;
}

}  // namespace Tavro::Server

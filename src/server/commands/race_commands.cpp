/*
 * Turns requests to race into matches for the matchmaker. The handlers check that the player may
 * enter, build a Match with its kind and racers, and pass it to Claim, which answers with either
 * the claim or the reason for refusal. Rated and test races name just the player, while scripted
 * first races and championship tries bring their rival along. Cancel withdraws the player again.
 */
#include "rules/protocol/arguments.h"
#include "rules/protocol/methods.h"
#include "server/commands/call.h"
#include "server/matches/matchmaker.h"
#include "server/matches/rivals.h"
#include "server/world/garage.h"
#include "server/world/progress.h"

namespace Tavro::Server {
namespace {

constexpr int kTestRaceCost = 10;

// The loadout is taken from the active car at the moment of the claim.
Racer PlayerAsRacer(const Call& call) {
    return {call.player.id, LoadoutOf(call.catalogue, call.player, call.player.garage.activeCar)};
}

/// Turned down inside a successful answer, which the game shows. A claim ends whatever the player held
/// before, whether it is taken or not.
std::optional<std::string> RefusalOfClaim(Call& call) {
    if (call.world.shutdownTime()) {
        return "shuttingDown";
    }
    // Leaving comes before the test for room, so that a place the player already held does not
    // count against them. During a shutdown the function has returned by now and the matchmaker is
    // not touched.
    call.matchmaker.Leave(call.player.id);
    if (!call.matchmaker.HasRoom()) {
        return "racesFull";
    }
    return std::nullopt;
}

// Takes the refusal from outside for ClaimTest, which has to know it before charging. Other
// handlers use the shorter overload below, which asks for it itself.
Json Claim(Call& call, Match match, const std::optional<std::string>& refusal) {
    if (refusal) {
        return Json::Map{{Protocol::CommandAnswers::kError, *refusal}};
    }
    return Json::Map{{"claim", call.matchmaker.Claim(std::move(match), call.host, call.peer)}};
}

Json Claim(Call& call, Match match) {
    return Claim(call, std::move(match), RefusalOfClaim(call));
}

Json ClaimRated(Call& call) {
    Require(HasCar(call.player, call.player.garage.activeCar));
    return Claim(call, {.kind = RaceKind::rating, .racers = {PlayerAsRacer(call)}});
}

/// The first rated race is an easy win that pays, so it is had once; after that the claim is an ordinary one.
Json ClaimScripted(Call& call) {
    const auto script = call.Get<ScriptedRaceID>(Protocol::ClaimArguments::kScript);
    Require(script == ScriptedRaceID::firstTrainingRace || script == ScriptedRaceID::firstMmrRace);
    const bool isRated = script == ScriptedRaceID::firstMmrRace;
    // Knowing this feature closes the easy race for good, but the training race has no such limit
    // and can be claimed again.
    if (isRated && call.player.Knows(PlayerFlagFeature::gameFirstMmrRace)) {
        return ClaimRated(call);
    }
    return Claim(call, {.kind = isRated ? RaceKind::rating : RaceKind::training,
                        .racers = {PlayerAsRacer(call), DrawNovice(call.world)}});
}

Json ClaimTest(Call& call) {
    const RaceInfo info{call.Get<RaceType>(Protocol::ClaimArguments::kType),
                        call.Get<RaceLength>(Protocol::ClaimArguments::kLength)};
    Require(info.raceType == RaceType::drag || info.raceType == RaceType::dragPro);
    // This range follows the order in which RaceLength is declared, so moving its values changes
    // which lengths are accepted.
    Require(info.length >= RaceLength::quarter && info.length <= RaceLength::eighth);
    // Asked once and handed on to Claim, so that a refused player pays nothing and the matchmaker
    // is not left twice. The silver is added to the answer in both cases.
    const std::optional<std::string> refusal = RefusalOfClaim(call);
    Spend(call.player.silver, refusal ? 0 : kTestRaceCost);
    Json result =
        Claim(call, {.kind = RaceKind::test, .info = info, .racers = {PlayerAsRacer(call)}}, refusal);
    result[Protocol::CommandAnswers::kSilver] = call.player.silver;
    return result;
}

Json ClaimSeries(Call& call) {
    const int series = call.Get(Protocol::ClaimArguments::kSeries);
    const int stage = call.Get(Protocol::ClaimArguments::kStage);
    const std::map<int, int>& passed = call.player.career.series;
    // Series count from 1 and the list from 0, so the previous series is at series - 2. For stage
    // 2 of series 3, all the stages in list[1] must be passed, and at least one of series 3.
    const int stagesBefore = call.catalogue.files.series["list"].GetJSON(series - 2)["stages"].size();
    // Stages already passed stay open: with three passed, stages 1 to 4 may be claimed.
    Require(ValueAt(passed, series - 1) >= stagesBefore && ValueAt(passed, series) >= stage - 1);
    return Claim(call, StageMatch(call.world, PlayerAsRacer(call), series, stage));
}

Json ClaimChampionshipTry(Call& call) {
    const Championship championship =
        Championship::Find(call.world, call.GetID(Protocol::ClaimArguments::kChampionship));
    const ChampionshipEntry entry = ValueAt(call.player.championships, championship.id);
    // The start belongs to the championship and the end does not: a try at exactly the end time is
    // refused.
    Require(championship.AllowsTry(entry) && call.world.now() >= championship.start &&
            call.world.now() < championship.end);
    // The race uses the loadout kept in the entry, not the active car. It is a copy, so preparing
    // its deck below leaves the entry as it was.
    Racer player{call.player.id, *entry.loadout};
    MakeReadyToRace(call.catalogue, call.player, player.loadout.deck);
    return Claim(call, {.kind = RaceKind::championship,
                        .info = championship.raceInfo(),
                        .racers = {player, ChampionshipRival(call.world, championship)},
                        .championship = championship.id});
}

Json Cancel(Call& call) {
    return Success(call.matchmaker.Withdraw(call.player.id));
}

}  // namespace

CommandHandlers RaceCommands() {
    static constexpr CommandHandler kHandlers[] = {
        {Protocol::Methods::RaceMmrCreate, ClaimRated},
        {Protocol::Methods::RaceScriptedCreate, ClaimScripted},
        {Protocol::Methods::RaceTestCreate, ClaimTest},
        {Protocol::Methods::CareerSeriesStart, ClaimSeries},
        {Protocol::Methods::ChampsRaceStart, ClaimChampionshipTry},
        {Protocol::Methods::RaceMmrCancel, Cancel},
    };
    return kHandlers;
}

}  // namespace Tavro::Server

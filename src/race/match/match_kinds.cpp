/*
 * Turns each way of racing into a claim for the game server. A match hands its race's info to
 * MatchData when it is built, and its SendRegisterRequest later names the protocol method and adds
 * the arguments that its kind needs. The free functions at the end build the championship and
 * career matches from their own descriptions.
 */
#include "race/match/match_kinds.h"

#include "commands/meta/championship.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "game/instructions.h"
#include "game/meta/career_data.h"
#include "race/match/claim_commands.h"
#include "rules/protocol/arguments.h"
#include "rules/protocol/methods.h"
#include "rules/race/arenas.h"

namespace Tavro {

// The arena is drawn here, once, so the scene that gets loaded and the claim sent later speak of
// the same race.
MMR_Match::MMR_Match() : MatchData(ArenaInfo::DrawRaceInfo(Engine::Rng())) {}

void MMR_Match::SendRegisterRequest() {
    Send<Create_Claim>(*this, Protocol::Methods::RaceMmrCreate);
}

void ScriptedMatch::SendRegisterRequest() {
    Engine::Log::Debug("## Request claim");
    Send<Create_Claim>(*this, Protocol::Methods::RaceScriptedCreate,
                       Json::Map{{Protocol::ClaimArguments::kScript, scriptID}});
}

TestCarMatch::TestCarMatch(Tavro::RaceInfo raceInfo) : MatchData(raceInfo) {
    SoloRace = true;
    UseLobby = false;
}

void TestCarMatch::SendRegisterRequest() {
    // Made and registered by hand rather than through Send, because the spend of 10 silver has to
    // be attached before Register is called.
    const auto claim = Make<Create_Claim>(*this, Protocol::Methods::RaceTestCreate,
                                          Json::Map{{Protocol::ClaimArguments::kLength, RaceInfo.length},
                                                    {Protocol::ClaimArguments::kType, RaceInfo.raceType}});
    claim->RegisterInstruction(SilverSpend(kSilverCost));
    claim->Register();
}

ChampMatch::ChampMatch(const Championship& championship)
    : MatchData(championship.raceInfo), champoinship(championship) {}

void ChampMatch::SendRegisterRequest() {
    Send<Create_Claim>(*this, Protocol::Methods::ChampsRaceStart,
                       Json::Map{{Protocol::ClaimArguments::kChampionship, champoinship->id},
                                 {Protocol::ClaimArguments::kPool, champoinship->pool}});
}

SeriesMatch::SeriesMatch(const SeriesRaceHandler& handler)
    : MatchData(handler.raceInfo), SeriesID(handler.seriesID), StageID(handler.stageID) {
    // The handler decides whether the stage is run alone, but the lobby is skipped either way.
    SoloRace = handler.IsSoloRace;
    UseLobby = false;
    hideThm = handler.hideThm;
}

void SeriesMatch::SendRegisterRequest() {
    Send<Create_Claim>(*this, Protocol::Methods::CareerSeriesStart,
                       Json::Map{{Protocol::ClaimArguments::kSeries, SeriesID},
                                 {Protocol::ClaimArguments::kStage, StageID}});
}

Ref<MatchData> TryStartRace(const Championship& championship) {
    const auto& participant = championship.playerParticipant();
    // With 3 races allowed, a count of 2 still gives a match and a count of 3 gives null. Someone
    // without an entry is turned away before the count is read.
    const bool allowed = participant && participant->tryCont < championship.allowedRacesCount;
    return allowed ? Make<ChampMatch>(championship) : nullptr;
}

Ref<MatchData> CreateMatch(const SeriesRaceHandler& handler) {
    return Make<SeriesMatch>(handler);
}

}  // namespace Tavro

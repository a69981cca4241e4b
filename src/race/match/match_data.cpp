/*
 * Follows one claim from registration to the start of the race, turning server events into
 * signals. The claim's id is the filter: events for another claim are ignored, and each kind is
 * acted on once. State is written before its signal is raised, so listeners find it complete.
 */
#include "race/match/match_data.h"

#include "core/json.h"
#include "framework/event.h"
#include "game/server_events.h"
#include "rules/protocol/race_events.h"

namespace Tavro {

void Claim::ParseData(const Json& source) {
    claimID = source.GetInt("id");
    // A missing player or clan resets the field, so parsing again leaves nothing over from the
    // earlier claim.
    const Json* player = source.TryGetJSON("player");
    playerInfo = player ? PlayerInfo{player->GetString("n"), player->GetInt("r")} : PlayerInfo{};
    deck = DeckSnapshot::Parse(source.GetJSON("deck"));
    car = CarInfo::Parse(source.GetJSON("car"));
    const Json* title = source.TryGetJSON("clan");
    clan = title ? std::optional(ClanTitleInfo::Parse(*title)) : std::nullopt;
}

MatchData::MatchData(Tavro::RaceInfo raceInfo) : RaceInfo(raceInfo) {
    OnServerEvent(Protocol::ClaimMatched::kName, {this, &MatchData::ClaimMatched});
    OnServerEvent(Protocol::MatchStarted::kName, {this, &MatchData::MatchStarted});
}

void MatchData::SetAsRegistred() {
    isRegistred_ = true;
    EvensManager::Execute(onRegistred, "claim.on.registred");
}

void MatchData::SetAsRefused(std::string reason) {
    // Stored before the signal, so listeners can read it through refusal(). Removal waits until
    // they have been told.
    refusal_ = std::move(reason);
    EvensManager::Execute(onRefused, "claim.refused");
    Remove();
}

void MatchData::RaceReady(RaceClient& race) const {
    for (const Ref<MatchComponent>& component : components_) {
        component->RaceReady(race);
    }
}

void MatchData::RaceConnected(RaceConnection& connection) const {
    for (const Ref<MatchComponent>& component : components_) {
        component->RaceConnected(connection);
    }
}

void MatchData::Remove() {
    for (const Ref<MatchComponent>& component : components_) {
        component->Remove();
    }
    Object::Remove();
}

void MatchData::ClaimMatched(const Json& params) {
    const auto matched = Protocol::ClaimMatched::Read(params);
    if (isMatched_ || matched.claim != PlayerClaim.claimID) {
        return;
    }
    isMatched_ = true;
    opponentIndex_ = matched.opponentIndex;
    // In a solo race OpponentClaim stays empty, which is what makes the signal below carry null.
    if (opponentIndex_ == kNoOpponent) {
        SoloRace = true;
    } else {
        OpponentClaim.emplace().ParseData(matched.opponent);
    }
    for (const Json& source : matched.components.GetArray("comps")) {
        // Create returns null for a rule it does not know; that rule is skipped and the match goes
        // on.
        if (Ref<MatchComponent> component = MatchComponent::Create(source)) {
            AddComponent(std::move(component));
        }
    }
    // Raised last, so listeners already find the opponent and the components in place.
    EvensManager::Execute(OnMatched, OpponentClaim ? &*OpponentClaim : nullptr, "claim.matched");
}

void MatchData::MatchStarted(const Json& params) {
    const auto begun = Protocol::MatchStarted::Read(params);
    // A repeated event is dropped here, so the race is not started twice.
    if (isStarted_ || begun.claim != PlayerClaim.claimID) {
        return;
    }
    isStarted_ = true;
    matchID_ = begun.match;
    const RaceStarted started{ServerSocketAddress::Parse(begun.address), begun.session};
    EvensManager::Execute(onRaceStarted, started, "raceStarted");
}

}  // namespace Tavro

/*
 * Builds drag championships from the server's JSON, moves them through their states by server time
 * and keeps them current from server events. The manager holds them in numbered pools and passes
 * each time tick on to them. News of the player's own entry and of a forced end goes straight to
 * each championship, which filters it by id, while the entrant count goes through the manager,
 * which looks up the championship. Replacing a pool, or removing the manager, also removes the
 * championships concerned.
 */
#include "commands/meta/championship.h"

#include "catalogues/numbered_members.h"
#include "core/json.h"
#include "framework/application.h"
#include "game/player/career.h"
#include "game/player/player_state.h"
#include "game/server_events.h"
#include "rules/protocol/championship_events.h"
#include "rules/protocol/ending_events.h"

namespace Tavro {
namespace {

RaceInfo ParseRace(const Json& handler) {
    return {handler.GetEnum<RaceType>("raceType"), handler.GetEnum<RaceLength>("mapLength"),
            handler.GetEnum<MapID>("map")};
}

// No place number is stored: a place is known only by its position in the list, so the order in
// which the members are read must be kept.
std::vector<std::vector<Reward>> ParseRewards(const Json& source) {
    std::vector<std::vector<Reward>> places;
    for (const Json* place : NumberedMembers(source, "place", 1)) {
        places.push_back(Reward::ParseNumbered(*place));
    }
    return places;
}

}  // namespace

DragParticipant DragParticipant::Parse(const Json& source) {
    return {.playerID = source.GetUInt64("playerId"),
            .playerName = source.GetString("playerName"),
            .playerClanName = source.GetString("playerClanName"),
            .selectedCar = source.GetEnum<CarPrefabID>("car"),
            .deck = DeckSnapshot::Parse(source.GetJSON("deck")),
            .place = source.GetInt("place"),
            .bestTime = source.GetFloat("bestTime"),
            .tryCont = source.GetInt("cnt")};
}

// The kind is checked before anything else is read, so an entry of another kind need not have the
// fields of a drag championship. RegisterNewPool drops the null.
Ref<Championship> Championship::Create(const Json& source, int pool) {
    return source.GetEnum<ChampoinshipsType>("_ctp") == ChampoinshipsType::drag
               ? Make<Championship>(source, pool)
               : nullptr;
}

Championship::Championship(const Json& source, int pool)
    : id(source.GetUInt64("_id")),
      pool(pool),
      startTime(source.GetInt("_st")),
      ticketsCost(source.GetInt("_tcost")),
      raceInfo(ParseRace(source.GetJSON("handler"))),
      carClass(source.GetJSON("cnst").GetEnum<CarClass>("cls")),
      tierConstraint(source.GetJSON("cnst").GetEnum<CardTier>("tConstraint")),
      levelConstraint(source.GetJSON("cnst").GetInt("lConstraint")),
      allowedRacesCount(source.GetJSON("cnst").GetInt("allowedRacesCount")),
      rewardsList(ParseRewards(source.GetJSON("rewards"))),
      participantsCount("championship.participants.count", source.GetInt("pCount")),
      playerPreregistred("championship.preregistred", source.GetInt("preregistred") == 1),
      endTime_(source.GetInt("_et")) {
    // A championship may arrive when it is already under way, so the state is set directly. With a
    // start of 100 and an end of 200, a server time of 50 leaves it in prepreparation, 150 makes
    // it active and 250 ended.
    if (const int now = Application::serverTime(); now >= startTime) {
        state.SetValue(now >= endTime_ ? ChampinshipState::ended : ChampinshipState::active);
    }
    // Without this entry playerParticipant_ stays empty, and Concerns turns both server events
    // away until SetPlayerParticipant is called.
    if (const Json* entry = source.TryGetJSON("_prt")) {
        playerParticipant_ = DragParticipant::Parse(*entry);
    }
    OnServerEvent(Protocol::ChampionshipEntryUpdated::kName, {this, &Championship::EntryUpdated});
    OnServerEvent(Protocol::ChampionshipForcedEnded::kName, {this, &Championship::ForcedEnded});
}

// The else allows one step per call: with a start of 100 and an end of 200, a first call at 250
// makes it active and the next one ends it. Nothing here leaves the ended state.
void Championship::Update() {
    const int now = Application::serverTime();
    if (state.value() == ChampinshipState::prepreparation && now >= startTime) {
        state.SetValue(ChampinshipState::active);
    } else if (state.value() == ChampinshipState::active && now >= endTime_) {
        state.SetValue(ChampinshipState::ended);
    }
}

// Asked of the player's career by id; playerParticipant_ plays no part in the answer.
bool Championship::isActivated() const {
    return Player().Career->Champoinships->IsChampionshipActive(id);
}

bool Championship::Concerns(std::uint64_t championship) const {
    return playerParticipant_ && championship == id;
}

void Championship::EntryUpdated(const Json& params) {
    const auto updated = Protocol::ChampionshipEntryUpdated::Read(params);
    if (Concerns(updated.championship)) {
        const DragParticipant entry = DragParticipant::Parse(updated.entry);
        // Stored before the signal goes out, so a listener that reads playerParticipant() finds
        // the same entry as the one it is handed.
        playerParticipant_ = entry;
        EvensManager::Execute(dataUpdated, entry, "championship.DataUpdated");
    }
}

void Championship::ForcedEnded(const Json& params) {
    if (Concerns(Protocol::ChampionshipForcedEnded::Read(params).championship)) {
        EvensManager::Execute(onForcedEnded, "championship.ForcedEnded");
        // The state is not touched here. With an end time of 0, the next Update that finds the
        // championship active moves it to ended.
        endTime_ = 0;
    }
}

ChampionshipManager::ChampionshipManager() {
    OnServerEvent(Protocol::ChampionshipEntrantCount::kName, {this, &ChampionshipManager::CountChanged});
    Application::onTimeTick.Subscribe(this, &ChampionshipManager::Update);
}

const ChampionshipsPool& ChampionshipManager::RegisterNewPool(int poolID, const Json& source) {
    // The lookup comes first, so a bad number changes nothing. Valid numbers are 0 to 2; -1 turns
    // into a huge size_t and throws std::out_of_range just as 3 does.
    std::optional<ChampionshipsPool>& slot = pools_.at(static_cast<std::size_t>(poolID));
    // The new pool is built apart from the slot, so if reading an entry throws, the old pool stays
    // in place with its championships.
    ChampionshipsPool pool{poolID};
    for (const Json* entry : NumberedMembers(source, "champ")) {
        if (Ref<Championship> championship = Championship::Create(*entry, poolID)) {
            pool.championships.push_back(std::move(championship));
        }
    }
    // value_or gives a copy, empty when the slot was never filled, so the loop holds its own
    // references while the old championships are removed.
    for (const Ref<Championship>& replaced : slot.value_or(ChampionshipsPool{}).championships) {
        replaced->Remove();
    }
    // The reference points into the manager's own slot, so it must not outlive the manager, and
    // registering the same number again replaces what it refers to.
    return slot.emplace(std::move(pool));
}

void ChampionshipManager::Remove() {
    // Each championship has event subscriptions of its own, so each is removed before the manager
    // itself.
    for (const Ref<Championship>& championship : All()) {
        championship->Remove();
    }
    Object::Remove();
}

// Returns a separate list of references, so a loop over it stays valid even if a pool is replaced
// while the loop runs. Slots that were never filled are skipped.
std::vector<Ref<Championship>> ChampionshipManager::All() const {
    std::vector<Ref<Championship>> all;
    for (const std::optional<ChampionshipsPool>& pool : pools_) {
        if (pool) {
            all.insert(all.end(), pool->championships.begin(), pool->championships.end());
        }
    }
    return all;
}

void ChampionshipManager::Update() const {
    for (const Ref<Championship>& championship : All()) {
        championship->Update();
    }
}

void ChampionshipManager::CountChanged(const Json& params) const {
    const auto entrants = Protocol::ChampionshipEntrantCount::Read(params);
    for (const Ref<Championship>& championship : All()) {
        // Pool and id must both match. Unlike the entry events, this applies whether or not the
        // player takes part; a count for a championship that is not listed is ignored.
        if (championship->pool == entrants.pool && championship->id == entrants.championship) {
            return championship->SetParticipantsCount(entrants.count);
        }
    }
}

}  // namespace Tavro

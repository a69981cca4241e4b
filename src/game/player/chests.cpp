/*
 * Server data, chest commands and the season pass all drive the same slot states here. The
 * commands' moves go through `Change`, which stores the time and the state and then has the
 * owner's `CheckOpening` work out anew whether a chest is opening and which waiting slots are
 * blocked. `Parse`, `PlaceChest` and `SetBlocked` write the state directly, so `Chests::Parse`
 * runs `CheckOpening` itself once the slots are read. `Clear` keeps the chest that it removes, so
 * that `RestoreChest` can undo it.
 */
#include "game/player/chests.h"

#include <algorithm>

#include "core/json.h"
#include "framework/application.h"
#include "framework/services/metrics_controller.h"
#include "game/game.h"
#include "game/model_requests.h"
#include "game/player/player_state.h"
#include "game/player/season_progress.h"
#include "game/rewards/get_reward.h"
#include "game/server_events.h"
#include "rules/protocol/progress_events.h"
#include "rules/saturated.h"

namespace Tavro {
namespace {

/// The price of a slot that has nothing to open.
constexpr int kUnaffordable = 9999;

}  // namespace

void ChestSlot::Parse(const Json& source) {
    const Json* chest = source.TryGetJSON("chest");
    auto state = source.GetEnum<BoxSlotState>("state");
    // A bad state is reported and repaired, so that a slot which is not empty has a chest to read:
    // `opening` without a chest becomes `empty`, and an unknown number with a chest becomes
    // `idle`.
    if (state < BoxSlotState::empty || state > BoxSlotState::blocked ||
        (!chest && state != BoxSlotState::empty)) {
        ReportBadState("chest slot " + source.Encode());
        state = chest ? BoxSlotState::idle : BoxSlotState::empty;
    }
    complitionTime_ = source.GetInt("complitionTime");
    Chest.SetValue(chest ? std::optional(ChestDescription::Parse(*chest)) : std::nullopt);
    State.SetValue(state);
}

// A waiting chest is priced by its whole opening time, an opening one by what is left of it: with
// an end at 5000 and a server time of 4400, by 600.
int ChestSlot::forsedCost() const {
    switch (State.value()) {
        case BoxSlotState::idle:
        case BoxSlotState::blocked: return ForcedOpenCost(Chest.value().value().GetOpenTime());
        case BoxSlotState::opening:
            return ForcedOpenCost(SaturatedDifference(complitionTime_, Application::serverTime()));
        default: return kUnaffordable;
    }
}

void ChestSlot::TryFinishOpen() {
    // The tolerance lets the request go out slightly before the end. The state is not changed
    // here; that is left to `FinishOpen`.
    if (State.value() == BoxSlotState::opening &&
        Application::serverTime() + kChestFinishTolerance >= complitionTime_) {
        Game::requests().FinishOpen(*this);
    }
}

void ChestSlot::StartOpeningChest(int executeTime) {
    // A start at 1000 with an opening time of 3600 ends at 4600. The slot must hold a chest,
    // because the inner `value()` throws on an empty optional.
    Change(BoxSlotState::opening, SaturatedSum(executeTime, Chest.value().value().GetOpenTime()));
}

void ChestSlot::RolebackOpening() {
    // A rollback that comes after the chest has left `opening` changes nothing.
    if (State.value() == BoxSlotState::opening) {
        Change(BoxSlotState::idle, 0);
    }
}

void ChestSlot::CorrectComplitionTime(int delta) {
    if (delta == 0) {
        return;
    }
    complitionTime_ = SaturatedSum(complitionTime_, delta);
    complitionTimeCorrected.Raise();
}

// The chest is saved before the slot is emptied. Only the last one is kept, so clearing an empty
// slot leaves `RestoreChest` nothing to put back, and the slot then stays empty.
void ChestSlot::Clear() {
    pastChest_ = Chest.value();
    Chest.SetValue(std::nullopt);
    Change(BoxSlotState::empty, 0);
}

void ChestSlot::RestoreChest() {
    Chest.SetValue(pastChest_);
    Change(pastChest_ ? BoxSlotState::ready : BoxSlotState::empty, 0);
}

void ChestSlot::PlaceChest(ChestType type, int arena) {
    if (State.value() != BoxSlotState::empty) {
        return;
    }
    const ChestDescription chest(type, arena);
    Chest.SetValue(chest);
    // Filling an empty slot cannot change whether some chest is opening, so the state is set
    // without `Change` and the owner's current flag decides between `blocked` and `idle`.
    if (Player().Season->havePass && chest.prefab->infoType() == ChestType::random_regular) {
        State.SetValue(BoxSlotState::ready);
    } else {
        State.SetValue(owner_->isAnyOpenning ? BoxSlotState::blocked : BoxSlotState::idle);
    }
}

void ChestSlot::BecomeReady(std::string_view openedBy) {
    // The name is copied before the state changes, so the logging below does not depend on what
    // that change sets off.
    const std::string type = EnumName(Chest.value().value().type);
    Change(BoxSlotState::ready, 0);
    MetricsController::LogCustomEvent(CustomEventsNames::chests, {"openBy", {{openedBy, type}}});
    MetricsController::LogCustomEvent(CustomEventsNames::chests, {"open", {{type, openedBy}}});
}

// The time goes in before the state, so whoever reacts to the state reads the time that belongs to
// it. `CheckOpening` comes last because it searches the slots by their new states.
void ChestSlot::Change(BoxSlotState state, int complitionTime) {
    complitionTime_ = complitionTime;
    State.SetValue(state);
    owner_->CheckOpening();
}

// Empty, opening and ready slots are left alone, which lets `CheckOpening` call this for each
// slot. It must not use `Change`, which would call `CheckOpening` again.
void ChestSlot::SetBlocked(bool blocked) {
    if (State.value() == BoxSlotState::idle || State.value() == BoxSlotState::blocked) {
        State.SetValue(blocked ? BoxSlotState::blocked : BoxSlotState::idle);
    }
}

Chests::Chests(const ObservableValuePrivate<bool>& havePass)
    : slots{Make<ChestSlot>(*this, 0), Make<ChestSlot>(*this, 1), Make<ChestSlot>(*this, 2),
            Make<ChestSlot>(*this, 3)} {
    OnServerEvent(Protocol::ChestPlaced::kName, {this, &Chests::ChestPlaced});
    havePass.BindObserver(this, &Chests::PassChanged);
}

void Chests::Parse(const Json& source) {
    for (const Ref<ChestSlot>& slot : slots) {
        slot->Parse(source.GetArray("slots").GetJSON(slot->Index));
    }
    CheckOpening();
}

// If slot 2 is opening, chests waiting in slots 0 and 1 become `blocked`; once slot 2 is `ready`,
// nothing is found and they return to `idle`.
void Chests::CheckOpening() {
    isAnyOpenning.SetValue(Find(BoxSlotState::opening) != nullptr);
    for (const Ref<ChestSlot>& slot : slots) {
        slot->SetBlocked(isAnyOpenning);
    }
}

void Chests::ApplyChestContent(const ChestOpenResult& content) {
    for (const GetReward& reward : content.rewards) {
        reward.Apply(Player());
    }
}

bool Chests::isEmpty() const {
    return std::ranges::all_of(slots,
                               [](const auto& slot) { return slot->State.value() == BoxSlotState::empty; });
}

ChestSlot* Chests::Find(BoxSlotState state) const {
    const auto* found = std::ranges::find(slots, state, [](const auto& slot) { return slot->State.value(); });
    return found != slots.end() ? found->get() : nullptr;
}

void Chests::ChestPlaced(const Json& params) {
    const auto placed = Protocol::ChestPlaced::Read(params);
    // A negative number turns into a huge index, so `at` throws for it just as it does for one
    // past the end.
    ChestSlot& slot = *slots.at(static_cast<std::size_t>(placed.slot));
    // `PlaceChest` ignores an occupied slot, so the old chest has to go first for the server's to
    // take its place.
    if (slot.State.value() != BoxSlotState::empty) {
        slot.Clear();
    }
    slot.PlaceChest(placed.type, placed.arena);
    EvensManager::Execute(crateAdded, slot, "crateAdded");
}

// Only gaining the pass has an effect; losing it takes no ready chest back. A regular chest that
// is already opening is finished too, which frees the others through `Change`.
void Chests::PassChanged(bool havePass) {
    for (const Ref<ChestSlot>& slot : slots) {
        const std::optional<ChestDescription>& chest = slot->Chest.value();
        if (havePass && chest && chest->type == ChestType::random_regular &&
            slot->State.value() != BoxSlotState::ready) {
            slot->ForceOpen(false);
        }
    }
}

}  // namespace Tavro

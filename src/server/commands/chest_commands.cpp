/*
 * Moves the chests in a player's slots from idle to opening to ready, and turns a ready one into
 * its contents. The handlers share SlotOf, which picks the slot that the game names. Begin starts
 * the timer, OpenForGold and OpenByAds jump straight to ready, and Take clears the slot and grants
 * the chest. ChestCommands ties the handlers to their protocol methods.
 */
#include <algorithm>
#include <utility>

#include "rules/protocol/arguments.h"
#include "rules/protocol/methods.h"
#include "server/commands/call.h"
#include "server/world/chests.h"
#include "server/world/grants.h"
#include "server/world/progress.h"

namespace Tavro::Server {
namespace {

/// Refuses an empty one.
ChestSlot& SlotOf(Call& call) {
    const auto index = call.Get<std::size_t>(Protocol::ChestArguments::kSlot);
    // The bounds test has to come first, since the second half indexes with the same number.
    Require(index < call.player.chests.size() && call.player.chests[index].state != BoxSlotState::empty);
    return call.player.chests[index];
}

int OpenTimeOf(const Call& call, Chest chest) {
    return call.catalogue.chests.at(chest.type).GetOpenTime(ArenaOf(chest, call.player));
}

Json Begin(Call& call) {
    FinishChestsDue(call.player, call.world.now());
    ChestSlot& slot = SlotOf(call);
    Require(slot.state == BoxSlotState::idle);
    // One chest may be opening at a time. FinishChestsDue has run by now, so a chest whose time is
    // up need not block the next.
    Require(std::ranges::count(call.player.chests, BoxSlotState::opening, &ChestSlot::state) == 0);
    slot = {BoxSlotState::opening, slot.chest, call.world.now() + OpenTimeOf(call, slot.chest)};
    return Json::Map{{"complitionTime", slot.readyAt}};
}

Json Finish(Call& call) {
    // The tolerance lets a call that comes slightly early count as on time. One that is earlier
    // still is not refused: the answer carries the slot's state and time as they stand.
    FinishChestsDue(call.player, call.world.now() + kChestFinishTolerance);
    const ChestSlot& slot = SlotOf(call);
    return Json::Map{{"slotState", slot.state}, {"complitionTime", slot.readyAt}};
}

Json OpenForGold(Call& call) {
    ChestSlot& slot = SlotOf(call);
    if (slot.state != BoxSlotState::ready) {
        const bool isOpening = slot.state == BoxSlotState::opening;
        // An opening chest is priced by the time it has left, an idle one by its full time: with
        // readyAt 5000 and a request issued at 4400, 600 is paid for. A ready chest skips this and
        // costs nothing.
        Spend(call.player.gold,
              ForcedOpenCost(isOpening ? slot.readyAt - call.issuedAt() : OpenTimeOf(call, slot.chest)));
        slot = {BoxSlotState::ready, slot.chest};
    }
    return Json::Map{{"resultGold", call.player.gold}};
}

Json OpenByAds(Call& call) {
    ChestSlot& slot = SlotOf(call);
    Require(slot.chest.type == ChestType::random_regular);
    slot = {BoxSlotState::ready, slot.chest};
    return {};
}

Json Take(Call& call) {
    FinishChestsDue(call.player, call.world.now());
    const ChestSlot slot = std::exchange(SlotOf(call), {});
    Require(slot.state == BoxSlotState::ready);
    const bool isDoubledByAds =
        call.Get(Protocol::ChestArguments::kByAds) != 0 && slot.chest.type == ChestType::random_regular;
    // The two reasons for doubling do not add up: an advert and the pass together still give two
    // chests, not four.
    const int count = isDoubledByAds || IsCoveredByPass(call.player, slot.chest) ? 2 : 1;
    Json::List opened;
    for (int i = 0; i < count; ++i) {
        opened.push_back(GrantChest(call.world, call.player, slot.chest));
    }
    LearnFeature(call.world, call.player, PlayerFlagFeature::gameFirstPersChest);
    return ChestsAnswer(std::move(opened));
}

}  // namespace

CommandHandlers ChestCommands() {
    static constexpr CommandHandler kHandlers[] = {
        {Protocol::Methods::ChestsPersonalBegin, Begin},
        {Protocol::Methods::ChestsPersonalFinishOpen, Finish},
        {Protocol::Methods::ChestsPersonalForsedOpen, OpenForGold},
        {Protocol::Methods::ChestsPersonalOpenByAds, OpenByAds},
        {Protocol::Methods::ChestsPersonalTake, Take},
    };
    return kHandlers;
}

}  // namespace Tavro::Server

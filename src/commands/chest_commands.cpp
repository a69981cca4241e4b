/*
 * Takes a chest slot from starting its timer, through finishing or skipping the wait, to emptying
 * it, and also buys chests from the shop. Apply changes the slot at once, and times or states that
 * the server sees differently are corrected in Confirm. Skipping the wait shares one base class,
 * to which the paid form adds a gold cost. A slot's content arrives through an OpenChest
 * instruction, whereas a bought chest is granted directly in Confirm.
 */
#include "commands/chest_commands.h"

#include <fmt/core.h>

#include "engine/log.h"
#include "framework/services/metrics_controller.h"
#include "game/instructions.h"
#include "game/player/chests.h"
#include "rules/protocol/arguments.h"
#include "rules/protocol/methods.h"
#include "rules/saturated.h"

namespace Tavro {

BeginOpening::BeginOpening(ChestSlot& slot)
    : GameCommand(Protocol::Methods::ChestsPersonalBegin, {{Protocol::ChestArguments::kSlot, slot.Index}}),
      slot_(slot) {}

void BeginOpening::Apply() {
    slot_->StartOpeningChest(ExecuteTime());
    predictedTime_ = slot_->ComplitionTime();
}

void BeginOpening::Confirm(const Json& result, CommandManager& /*commander*/) {
    // The slot takes a difference, not a time. With 990 predicted and 1000 from the server, it is
    // moved by 10.
    slot_->CorrectComplitionTime(SaturatedDifference(result.GetInt("complitionTime"), predictedTime_));
    onConfirm();
}

void BeginOpening::Revert() {
    slot_->RolebackOpening();
}

FinishOpen::FinishOpen(ChestSlot& slot)
    : GameCommand(Protocol::Methods::ChestsPersonalFinishOpen,
                  {{Protocol::ChestArguments::kSlot, slot.Index}}),
      slot_(slot) {}

void FinishOpen::Apply() {
    // Kept from before FinishOpen changes the slot: Confirm needs it if the server says that the
    // chest is still opening but sends no time.
    pastTime_ = slot_->ComplitionTime();
    slot_->FinishOpen();
}

void FinishOpen::Confirm(const Json& result, CommandManager& /*commander*/) {
    const auto state = result.GetEnum<BoxSlotState>("slotState");
    // The time comes first, because the slot's view reads it when the state changes.
    const int time = result.GetInt("complitionTime", state == BoxSlotState::opening ? pastTime_ : 0);
    // The logging comes before the corrections, because afterwards the slot would no longer show
    // the local values being compared.
    if (state == BoxSlotState::ready && time != slot_->ComplitionTime()) {
        Engine::Log::Debug(fmt::format("Chest slot {} was ready at {} on the server, {} here", slot_->Index,
                                       time, slot_->ComplitionTime()));
    }
    // Here the difference is from the slot's present time. If the slot reads 0 after FinishOpen
    // and pastTime_ was 500, an answer of opening without a time gives 500 - 0, which restores the
    // old timer.
    slot_->CorrectComplitionTime(SaturatedDifference(time, slot_->ComplitionTime()));
    if (state != BoxSlotState::ready) {
        Engine::Log::Debug(fmt::format("Chest slot {} is in state {} on the server, {} here", slot_->Index,
                                       static_cast<int>(state), static_cast<int>(slot_->State.value())));
        slot_->CorrectChestState(state);
    }
}

OpenAtOnce::OpenAtOnce(std::string name, CommandType type, ChestSlot& slot, bool forAds)
    : GameCommand(std::move(name), type, {{Protocol::ChestArguments::kSlot, slot.Index}}),
      slot_(slot),
      forAds_(forAds) {}

void OpenAtOnce::Apply() {
    // State and timer must both be saved before ForceOpen, since Revert hands the pair back to the
    // slot.
    pastState_ = slot_->State.value();
    pastTimer_ = slot_->ComplitionTime();
    slot_->ForceOpen(forAds_);
}

void OpenAtOnce::Revert() {
    slot_->RolebackForceOpen(pastState_, pastTimer_);
}

ForcedOpen::ForcedOpen(ChestSlot& slot)
    : OpenAtOnce(Protocol::Methods::ChestsPersonalForsedOpen, CommandType::deferred, slot, false),
      openCost_(slot.forsedCost()) {}

void ForcedOpen::Apply() {
    // The override has to call the base version, which saves what Revert needs and opens the slot.
    // A price of 12 then moves the gold by -12.
    OpenAtOnce::Apply();
    predicted.Move(Figure::gold, -openCost_);
}

void ForcedOpen::Confirm(const Json& result, CommandManager& commander) {
    predicted.Check(Figure::gold, result.GetInt("resultGold"), commander);
}

TakeOpened::TakeOpened(ChestSlot& slot, Ref<IChestContentProcessor> processor, bool byAds)
    : GameCommand(Protocol::Methods::ChestsPersonalTake, {{Protocol::ChestArguments::kSlot, slot.Index},
                                                          {Protocol::ChestArguments::kByAds, int{byAds}}}),
      slot_(slot) {
    RegisterInstruction(Make<OpenChest>(std::move(processor)));
}

void TakeOpened::Apply() {
    slot_->Clear();
}

void TakeOpened::Revert() {
    // This command keeps no copy of the chest, so the slot itself has to be able to bring back
    // what Clear removed.
    slot_->RestoreChest();
}

BuyChest::BuyChest(const ChestDescription& chest)
    : GameCommand(Protocol::Methods::ShopBuyChest, {{Protocol::ChestArguments::kChest, chest.prefab->type}}),
      type_(chest.prefab->type),
      goldCost_(chest.GetPrice()) {}

void BuyChest::Confirm(const Json& result, CommandManager& commander) {
    // The gold is compared before the content is granted, so nothing that the chest brings can
    // enter the comparison. The reply follows the granting, and its listeners get the result of
    // it.
    predicted.Check(Figure::gold, result.GetInt("afterBuy"), commander);
    onContentReady(GrantChestContent(result.GetJSON("content"), commander));
    MetricsController::LogCustomEvent("shop", {"chest", static_cast<int>(type_)});
}

}  // namespace Tavro

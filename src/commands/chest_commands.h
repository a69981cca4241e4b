#pragma once

#include "commands/game_command.h"
#include "game/rewards/get_reward.h"
#include "rules/meta/player_ids.h"
#include "rules/protocol/methods.h"

namespace Tavro {

class ChestSlot;

/// Starts a slot's timer.
class BeginOpening final : public GameCommand {
public:
    explicit BeginOpening(ChestSlot& slot);

    Reply<> onConfirm{this, Protocol::Methods::ChestsPersonalBegin};

private:
    void Apply() override;
    void Confirm(const Json& result, CommandManager& commander) override;
    void Revert() override;

    Ref<ChestSlot> slot_;
    int predictedTime_ = 0;
};

/// The slot's timer has run out. A refusal leaves the slot ready.
class FinishOpen final : public GameCommand {
public:
    explicit FinishOpen(ChestSlot& slot);

private:
    void Apply() override;
    void Confirm(const Json& result, CommandManager& commander) override;

    Ref<ChestSlot> slot_;
    int pastTime_ = 0;
};

/// Skips a slot's wait.
class OpenAtOnce : public GameCommand {
protected:
    OpenAtOnce(std::string name, CommandType type, ChestSlot& slot, bool forAds);

    void Apply() override;

private:
    void Revert() override;

    Ref<ChestSlot> slot_;
    bool forAds_;
    BoxSlotState pastState_{};
    int pastTimer_ = 0;
};

/// For gold, at the price of the moment when it is made.
class ForcedOpen final : public OpenAtOnce {
public:
    explicit ForcedOpen(ChestSlot& slot);

private:
    void Apply() override;
    void Confirm(const Json& result, CommandManager& commander) override;

    int openCost_;
};

/// For a video that was watched.
class AdsOpen final : public OpenAtOnce {
public:
    explicit AdsOpen(ChestSlot& slot)
        : OpenAtOnce(Protocol::Methods::ChestsPersonalOpenByAds, CommandType::immediate, slot, true) {}
};

/// Empties a ready slot; `byAds` doubles the content.
class TakeOpened final : public GameCommand {
public:
    TakeOpened(ChestSlot& slot, Ref<IChestContentProcessor> processor, bool byAds);

private:
    void Apply() override;
    void Revert() override;

    Ref<ChestSlot> slot_;
};

class BuyChest final : public GameCommand {
public:
    explicit BuyChest(const ChestDescription& chest);

    Reply<const ChestOpenResult&> onContentReady{this, "shopChestContentReady"};

private:
    void Apply() override { predicted.Move(Figure::gold, -goldCost_); }
    void Confirm(const Json& result, CommandManager& commander) override;

    ChestType type_;
    int goldCost_;
};

}  // namespace Tavro

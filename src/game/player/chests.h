#pragma once

#include <array>
#include <optional>

#include "game/meta/chest_prefab.h"
#include "game/player/player_state_component.h"
#include "rules/meta/player_ids.h"

namespace Tavro {

class Chests;
struct ChestOpenResult;

/// A chest goes from `idle` (or `blocked`, while another opens) through `opening` to `ready`, and is then
/// taken.
class ChestSlot final : public Object {
public:
    ChestSlot(Chests& owner, int index) : Index(index), owner_(owner) {}

    void Parse(const Json& source);

    /// The server time at which the opening ends; 0 when there is none.
    int ComplitionTime() const { return complitionTime_; }
    /// The gold that opens it now.
    int forsedCost() const;
    /// Registers `FinishOpen` once its time is near.
    void TryFinishOpen();

    // For the chest commands.
    void StartOpeningChest(int executeTime);
    void RolebackOpening();
    void FinishOpen() { BecomeReady("timer"); }
    void ForceOpen(bool forAds) { BecomeReady(forAds ? "ads" : "gold"); }
    void RolebackForceOpen(BoxSlotState pastState, int complitionTime) { Change(pastState, complitionTime); }
    void CorrectComplitionTime(int delta);
    void CorrectChestState(BoxSlotState state) { Change(state, complitionTime_); }
    void Clear();
    /// Puts back, ready, the chest that `Clear` took.
    void RestoreChest();
    /// Only into an empty slot.
    void PlaceChest(ChestType type, int arena);

    const int Index;
    Observable<BoxSlotState, ChestSlot> State{"chestSlotState"};
    Observable<std::optional<ChestDescription>, ChestSlot> Chest{"chestSlotChest"};
    /// When the server's completion time replaces the predicted one, so that running countdowns follow it.
    Signal<> complitionTimeCorrected;

private:
    friend class Chests;

    void BecomeReady(std::string_view openedBy);
    void Change(BoxSlotState state, int complitionTime);
    /// Makes a waiting chest `blocked` or `idle`.
    void SetBlocked(bool blocked);

    Weak<Chests> owner_;
    int complitionTime_ = 0;
    std::optional<ChestDescription> pastChest_;
};

/// The player's chest slots. One chest opens at a time; the season pass makes regular chests ready at once.
class Chests final : public PlayerStateComponent {
public:
    explicit Chests(const ObservableValuePrivate<bool>& havePass);

    void Parse(const Json& source) override;
    /// Blocks the waiting chests while one opens, and frees them when none does.
    void CheckOpening();
    static void ApplyChestContent(const ChestOpenResult& content);

    bool isEmpty() const;
    /// There is a chest, and none is opening.
    bool isIdle() const { return !isEmpty() && !Find(BoxSlotState::opening); }
    ChestSlot* GetFreeSlot() const { return Find(BoxSlotState::empty); }
    /// The first slot in that state, or null.
    ChestSlot* Find(BoxSlotState state) const;

    const std::array<Ref<ChestSlot>, kChestSlotCount> slots;
    Observable<bool, Chests> isAnyOpenning{"anyChestsIsOpenning"};
    Signal<ChestSlot&> crateAdded;

private:
    void ChestPlaced(const Json& params);
    void PassChanged(bool havePass);
};

}  // namespace Tavro

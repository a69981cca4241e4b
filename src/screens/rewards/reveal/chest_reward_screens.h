#pragma once

#include "screens/rewards/reveal/get_reward_screen.h"

namespace Tavro::UI::Rewards {

/// The reveal of one opened chest, or of several chests that one command opened, with the chest itself flying
/// in. It is pushed before the command that opens the chest is sent, and that command hands it the content or
/// the failure.
class GetChestRewardScreen : public GetRewardScreen, public IChestContentProcessor {
public:
    explicit GetChestRewardScreen(const ChestDescription& chest);

    /// Ignored once the player has left the reveal.
    void SetChestOpenResult(const ChestOpenResult& result) override;
    /// Each result after the first is revealed after the one before it, with all the chests inside it. An
    /// empty list fails the opening.
    void SetChestOpenResult(const std::vector<ChestOpenResult>& results) override;
    void OpenFailed() override { Cansel(); }
    bool PrepireToClose() override;

    const ChestDescription& chestDescription() const { return chestDescription_; }

private:
    struct Results;

    static Ref<GetRewardScreen> NextOf(const ChestDescription& chest,
                                       const std::shared_ptr<Results>& results);

    ChestDescription chestDescription_;
};

/// A chest that the player earned or took from a slot, titled with its name and, unless `onlyChestTitle` or
/// for a newcomer's chest, the arena whose contents it held.
class CommonChestsRewardScreen final : public GetChestRewardScreen {
public:
    CommonChestsRewardScreen(const ChestDescription& chest, bool onlyChestTitle);

    const bool onlyChestTitle;
};

/// A chest bought in the shop.
class ShopChestsRewardScreen final : public GetChestRewardScreen {
public:
    explicit ShopChestsRewardScreen(const ChestDescription& chest);
};

}  // namespace Tavro::UI::Rewards

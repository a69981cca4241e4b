#pragma once

#include <optional>

#include "screens/common/cards/disc_icon.h"
#include "screens/rewards/full_cards.h"
#include "screens/rewards/reward_blocks.h"

// The rewards of wheel rims, which show the garage's rendered rim.
namespace Tavro::UI::Rewards {

/// A rim painted white. A rim that the catalogue lacks is reported, and the card shows no rim.
class DiscCard final : public CardCanvas {
public:
    explicit DiscCard(int discID);

    /// The disc's name across the top, for a card among others of other kinds; the reveal's own block names
    /// the disc beside its card.
    void AddCaption();
    void CreateHaveMark(bool show);
    void ShowHaveMark();

    void Appear() override;
    void Desappear() override;

    const int discID;

private:
    Ref<DiscIcon> discIcon_;
    Ref<Label> caption_;
    std::optional<OwnedMark> mark_;
    bool showHaveMark_ = false;
};

/// Marked as owned when the rim came as coins.
class DiscRewardCompact final : public HoldingCard<RewardCardCompact, DiscCard, RewardType::Disc, false> {
public:
    explicit DiscRewardCompact(const GetDisc& reward);
};

class RewardDiscFull final : public SweptCard<DiscCard, RewardType::Disc> {
public:
    explicit RewardDiscFull(int discID) : SweptCard("c:0sh;m:0sh;", discID) { CreateLightSweep(); }
};

class DiscRewardBlock final : public RewardWithCompensation {
public:
    explicit DiscRewardBlock(const GetDisc& reward);

private:
    void SweepCard() override;

    Ref<RewardDiscFull> discFull_;
};

}  // namespace Tavro::UI::Rewards

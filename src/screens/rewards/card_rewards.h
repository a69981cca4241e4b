#pragma once

#include "core/animation_curve.h"
#include "screens/common/cards/detail_card.h"
#include "screens/rewards/full_cards.h"
#include "screens/rewards/reward_blocks.h"

namespace YarroSDK {
class ActionSequence;
}

namespace Tavro {
class PlayerOwnedCard;
}

namespace Tavro::UI {
class CardProgressBar;
class EpicCardSmoke;
class LegendCardSmoke;
}  // namespace Tavro::UI

// The rewards of tuning-part cards, which show the card views of the garage.
namespace Tavro::UI::Rewards {

class RewardDetailCardUI final
    : public HoldingCard<RewardCardCompact, BasicDetailCard, RewardType::Card, true> {
public:
    RewardDetailCardUI(CardID card_id, int count);

    /// Without the card's shadow and name.
    void SetAnimationStyle();
};

/// A tuning part's card, with a glow of its tier that grows behind it and, for rare and epic cards, smoke.
/// The card itself comes in evenly.
class RewardDetailCardFull final : public SweptCard<BasicDetailCard, RewardType::Card, true> {
public:
    RewardDetailCardFull(CardID card_id, int count);

    void SetAnimationStyle();
    void StartBackGlowAnimation();
    void ShowSmoke();

    const CardID card_id;
    const int count;

private:
    void CreateBackGlow();

    Ref<Rect> glowHolder_;
    Ref<Rect> glow2Holder_;
    Ref<Panel> glow_;
    Ref<Panel> glow2_;
    Ref<LegendCardSmoke> legendCardSmoke_;
    Ref<EpicCardSmoke> epicCardSmoke_;
    bool showGlow2_ = false;
    float glowScale_ = 0;
};

/// The card, its tier and level, and the player's copies counting up towards the next level.
class CardRewardBlock final : public RewardBlock {
public:
    explicit CardRewardBlock(const GetCard& reward);

    RewardBlock& ShowReward() override;
    void Close() override;
    void Update() override;
    /// Whether the copies reach the card's next level, which the block tells last, once its figures are up.
    bool upgradable() const { return upgradeAwalible_; }

private:
    void ShowUpgrade();

    GetCard detail_;
    Ref<RewardDetailCardFull> detailCard_;
    Rgba gradeColor_;
    Ref<Rect> detailGrade_holder_;
    Ref<Label> detailGrade_;
    Ref<Rect> detailLevel_holder_;
    Ref<Label> detailLevel_;
    Ref<Rect> progressBar_holder_;
    Ref<CardProgressBar> progressBar_;
    Ref<TexturedRect> levelUpArrow_;
    Ref<Rect> upgradeAwalible_holder_;
    Ref<Label> upgradeAwalibleLabel_;
    bool upgradeAwalible_ = false;
    bool startArrowAnim_ = false;
    float arrowPos_ = 0;
    AnimationCurve arrowJumpCurve_;
    Ref<ActionSequence> showSequence_;
};

}  // namespace Tavro::UI::Rewards

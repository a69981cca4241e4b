#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/rewards/get_reward.h"
#include "screens/rewards/owned_mark.h"
#include "ui/rect.h"

namespace YarroSDK {
class ActionSequence;
}

namespace YarroSDK::UI {
class Label;
}

namespace Tavro::UI {
class CardPercentProgressBar;
class IconedLabel;
}  // namespace Tavro::UI

namespace Tavro::UI::Rewards {

class RewardCardFull;

/// The big picture of one reward in a reveal: its full card drops in tilted on the left, and on its right a
/// title and a line or two of details pop in one after another, each with a short sound. The reveal calls
/// `ShowReward` once and later `Close`. A block reads the player's model but never changes it.
class RewardBlock : public Rect {
public:
    /// Places the card, and lets its parts be drawn outside its 1-pixel holder.
    virtual void SetRewardCard(RewardCardFull& card);
    void SetRewardCardTitle(std::string_view text);
    virtual RewardBlock& ShowReward();
    /// Fades out, and is removed.
    virtual void Close();

    /// Set by the reveal when the player taps the block away: the steps still to come do nothing.
    bool skiped = false;

protected:
    RewardBlock();

    /// A delayed step does nothing once this is true.
    bool stopped() const { return skiped || removed(); }
    /// A delayed step of the block, which does nothing once the block has been tapped away or removed.
    template <class Function>
    Action Step(Function function) {
        return {this, [this, function = std::move(function)] {
                    if (!stopped()) {
                        function();
                    }
                }};
    }
    /// A detail line comes: its holder shrinks into place while its label shows, with a sound.
    void LinePop(Element& holder, Element& label, std::optional<Rgba> color = {});

    float titleDelay = 0.5f;
    Ref<Rect> paramsHolder_;
    Ref<Rect> rewardCard_holder_;
    Ref<Rect> title_holder_;
    Ref<Label> title_;
    Ref<RewardCardFull> rewardCard_;
};

/// Gold, silver, keys or tickets, counted up from the amount before the reward to the amount after it.
class CountingRewardBlock : public RewardBlock {
public:
    RewardBlock& ShowReward() override;
    void Update() override;

    /// The balances that it counts between.
    std::int64_t startValue() const { return startValue_; }
    std::int64_t endValue() const { return startValue_ + delta_; }

protected:
    struct Look;

    CountingRewardBlock(const Look& look, std::int64_t endValue, std::int64_t count);

private:
    void StartCount();
    void PlayCoin(bool last);
    void ShowValue(std::int64_t value);

    std::int64_t startValue_;
    std::int64_t delta_;
    Ref<Rect> coinsLabel_holder_;
    Ref<IconedLabel> coinsLabel_;
    bool counting_ = false;
    std::int64_t lastValue_ = 0;
    float lastTime_ = 0;
    float currentTime_ = 0;
};

class GoldRewardBlock final : public CountingRewardBlock {
public:
    explicit GoldRewardBlock(const GetGold& reward);
};

class SilverRewardBlock final : public CountingRewardBlock {
public:
    explicit SilverRewardBlock(const GetSilver& reward);
};

class KeyRewardBlock final : public CountingRewardBlock {
public:
    explicit KeyRewardBlock(const GetKeys& reward);
};

class TicketRewardBlock final : public CountingRewardBlock {
public:
    explicit TicketRewardBlock(const GetTickets& reward);
};

/// Something that the player may own already, and then gets as coins: the card is marked as owned, the coins
/// line comes, and the card turns into a card of those coins.
class RewardWithCompensation : public RewardBlock {
public:
    RewardBlock& ShowReward() override;

    const RewardCompensation compensation;
    bool compensated() const { return compensation.amount > 0; }

protected:
    struct TierLine {
        std::string text;
        Rgba color;
        std::string_view holderStyle;
        float labelSize;
        bool highSound;
    };

    explicit RewardWithCompensation(const RewardCompensation& compensation);

    /// Called by each kind once its card is set: the tier line and, when compensated, the coins.
    void CreateTierLine(const TierLine& line);
    /// The sweep of the kind's card.
    virtual void SweepCard() = 0;

private:
    void CreateCompensation();
    void AppendCompensationSteps(ActionSequence& sequence);
    void ShowOwned();
    void SwapToCoins();

    Ref<Rect> tierLabel_holder_;
    Ref<Label> tierLabel_;
    bool highSound_ = false;
    Ref<Rect> coinsLabel_holder_;
    Ref<IconedLabel> coinsLabel_;
    Ref<TexturedRect> coin_;
    Ref<Rect> coinsCard_holder_;
    Ref<RewardCardFull> coinsCard_;
    std::optional<OwnedMark> mark_;
    Ref<ActionSequence> showSequence_;
};

class RewardCarFull;
class RewardCarSkinFull;
class RewardPaintFull;

class CarRewardBlock final : public RewardWithCompensation {
public:
    explicit CarRewardBlock(const GetCar& reward);

private:
    void SweepCard() override;

    Ref<RewardCarFull> carCard_;
};

class CarSkinRewardBlock final : public RewardWithCompensation {
public:
    explicit CarSkinRewardBlock(const GetCarSkin& reward);

private:
    void SweepCard() override;

    Ref<RewardCarSkinFull> skinCard_;
};

class PaintRewardBlock final : public RewardWithCompensation {
public:
    explicit PaintRewardBlock(const GetPaint& reward);

private:
    void SweepCard() override;

    Ref<RewardPaintFull> paintCard_;
};

/// A chest inside the reward; the reveal opens it afterwards.
class ChestRewardBlock final : public RewardBlock {
public:
    /// A kind that the catalogue lacks is reported by the card, which then shows no chest.
    explicit ChestRewardBlock(const ChestDescription& chest);
};

class PromoRewardBlock final : public RewardBlock {
public:
    /// The progress is in steps of 20 percent.
    PromoRewardBlock(int promoID, int progress);

    RewardBlock& ShowReward() override;
    void Close() override;

private:
    int progress_;
    Ref<Rect> progressBar_holder_;
    Ref<CardPercentProgressBar> progressBar_;
    Ref<ActionSequence> showSequence_;
};

class SeasonPassRewardBlock final : public RewardBlock {
public:
    SeasonPassRewardBlock();

    RewardBlock& ShowReward() override;
};

}  // namespace Tavro::UI::Rewards

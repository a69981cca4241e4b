#pragma once

#include "core/process_wide.h"
#include "game/meta/season.h"
#include "game_ui/buttons/button_controller.h"
#include "game_ui/widgets/item_canvas.h"

namespace YarroSDK::UI {
class Atlas;
class Label;
}  // namespace YarroSDK::UI

namespace Tavro {
class SeasonRewardStageData;
enum class Currency;
}  // namespace Tavro

namespace Tavro::UI {
class ChestIcon;
class IconedLabel;
namespace Rewards {
class CarIcon;
class CarSkinIcon;
}  // namespace Rewards
}  // namespace Tavro::UI

namespace Tavro::UI::SeasonPass {

enum class SeasonRewardDisplayedStatus { noDefined, blocked, notAvailable, available, taken };

/// One reward of a season stage: the free one above the progress cells, or the pass's one below them. It
/// follows the stage's taken flag, the season progress and, for the pass's row, whether the player has the
/// pass, and shows one of four states. A tap takes a ready reward; in any other state it floats a hint. It
/// lives as long as its stage block, and its observers end with it.
class BattlePassRewardCard : public CustomItemCanvas, public IInteractable {
public:
    static constexpr float kWidth = 0.23704f;
    static constexpr float kHeight = 0.275f;

    /// Throws for a reward of a kind that no card shows.
    static Ref<BattlePassRewardCard> Create(int index, const SeasonReward* reward, int threshold,
                                            bool premium);

    void Appear() override;
    void Desappear() override;
    void Remove() override;
    Element& RefElement() override { return *this; }

    SeasonRewardDisplayedStatus currentStatus() const { return currentStatus_; }
    const SeasonReward& reward() const { return reward_; }
    bool premium() const { return premium_; }

protected:
    BattlePassRewardCard(int index, const SeasonReward& reward, int threshold, bool premium,
                         std::string_view backImageSprite);

    void Created() override;

    virtual void TapAction() = 0;
    /// What a tap outside the available state does: a hint that says why.
    void DesfaulsStateCheck();
    /// "#fff;" once the card has appeared, so that parts added later show at once.
    std::string ColorSuffix() const;
    const Atlas& atlas_season() const { return *atlas_season_; }

private:
    void CreateComponents();
    void BindData();
    void UnbindData();
    void ChangeStatus();
    SeasonRewardDisplayedStatus GetDisplayedStatus() const;
    void ClearCurrentStatus();
    void SetStatus();

    const SeasonReward reward_;
    const int index_;
    const int threshold_;
    const bool premium_;
    const Atlas* atlas_season_;
    Ref<SeasonRewardStageData> stage_;
    SeasonRewardDisplayedStatus currentStatus_ = SeasonRewardDisplayedStatus::noDefined;

    Ref<TexturedRect> numberBack_;
    Ref<Label> number_;
    Ref<TexturedRect> lockIcon_;
    Ref<TexturedRect> takenMark_;
    Ref<TexturedRect> attention_;
    Ref<TexturedRect> takeBack_;
    Ref<Label> takeLabel_;
    Ref<ButtonController> controller_;

    bool appeared_ = false;
    bool taken_ = false;
    bool avalible_ = false;
    bool blocked_ = false;
};

/// Silver or gold, which flies to the top bar when taken.
class CoinRewardCard : public BattlePassRewardCard {
public:
    void Appear() override;
    void Desappear() override;

protected:
    CoinRewardCard(int index, const SeasonReward& reward, int threshold, bool premium, Currency currency,
                   int amount);

private:
    void TapAction() override;

    const Currency currency_;
    const int amount_;
    Ref<IconedLabel> coinRewardLabel_;
};

class RewardCard_Silver final : public CoinRewardCard {
public:
    RewardCard_Silver(int index, const SeasonReward& reward, int threshold, bool premium);
};

class RewardCard_Gold final : public CoinRewardCard {
public:
    RewardCard_Gold(int index, const SeasonReward& reward, int threshold, bool premium);
};

/// One to three chests. A tap in any state opens its crate window, one season crate window at a time.
class RewardCard_Chest final : public BattlePassRewardCard {
public:
    static inline ProcessWide<bool> windowOpenned = false;

    RewardCard_Chest(int index, const SeasonReward& reward, int threshold, bool premium);

    void Appear() override;
    void Desappear() override;

private:
    void TapAction() override;

    Seasons::RewardChest rewardChest_;
    Ref<ChestIcon> chestIcon_;
    Ref<TexturedRect> chestCount_;
};

/// A car, or one of a car's styles: its picture with its name above.
class CarRewardCard : public BattlePassRewardCard {
public:
    void Appear() override;
    void Desappear() override;

protected:
    CarRewardCard(int index, const SeasonReward& reward, int threshold, bool premium,
                  Ref<Rewards::CarIcon> icon, std::string_view iconName, const std::string& name);

private:
    Ref<Rewards::CarIcon> carIcon_;
    Ref<Label> carLabel_;
};

class RewardCard_Car final : public CarRewardCard {
public:
    RewardCard_Car(int index, const SeasonReward& reward, int threshold, bool premium);

private:
    void TapAction() override;
};

class RewardCard_Styling final : public CarRewardCard {
public:
    RewardCard_Styling(int index, const SeasonReward& reward, int threshold, bool premium);

private:
    void TapAction() override;
};

/// "x2" or "x3" for two or three chests, else empty.
std::string_view ChestCountSprite(int count);

}  // namespace Tavro::UI::SeasonPass

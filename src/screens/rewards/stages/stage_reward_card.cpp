/*
 * Builds the reward tiles of a progression track: a common frame that follows the stage's state,
 * an amount tile set up by a small look record for three currencies, and a chest tile. The state
 * arrives through SetState, which feeds the shared state look and the border and is remembered for
 * the hint. The amount and the chest art start transparent, so they show only after Appear; the
 * overrides run the base fade first and then their own parts.
 */
#include "screens/rewards/stages/stage_reward_card.h"

#include <fmt/core.h>

#include "game_ui/fades.h"
#include "game_ui/stack/home_gui.h"
#include "game_ui/widgets/iconed_label.h"
#include "game_ui/widgets/label_edge.h"
#include "screens/rewards/chest_icon.h"
#include "screens/rewards/stages/stage_hint.h"
#include "ui/sprites/atlas.h"

namespace Tavro::UI {
namespace {

constexpr Rgba kLockedBorder{0.4078f, 0.5569f, 0.6627f, 1};
constexpr Rgba kAvailableBorder{1, 0.8902f, 0, 1};
constexpr Rgba kTakenBorder{0, 1, 0, 1};

constexpr StageStateLook::Styles kTileStyles{
    .takenMark = "bottom:0.02sh;center:0sh;z-index:12;color:#fff0;",
    .takenTint = "m:0sh;c:0sh;size:100%;pc:0.003#sh;z-index:3;color:#00FF0000;",
    .takenTintName = "takenGreen",
    .availableLabel = "b:0.051sh;c:0sh;w:100%;z-index:3;color:#fff0;",
};

}  // namespace

StageRewardCard::StageRewardCard(Reward reward)
    : CustomItemCanvas(kWidth, kHeight, kLockedBorder), reward_(reward), look_(*this, kTileStyles) {
    buttonController_ = Make<ButtonController>(*this, HoveringType::sizeAndColor, false);
    buttonController_->active = true;
    // TapAction is virtual, so a tap runs the override of the concrete tile although the action is
    // bound here in the base constructor.
    buttonController_->SetAction({this, &StageRewardCard::TapAction});
}

void StageRewardCard::SetState(RewardStageState state) {
    currentState_ = state;
    look_.Set(state, enableAttentionMark_, appeared());
    // No default case: a state not listed here would keep the previous border.
    switch (state) {
        case RewardStageState::Taked: SetBorderColor(kTakenBorder); break;
        case RewardStageState::Available: SetBorderColor(kAvailableBorder); break;
        case RewardStageState::Locked: SetBorderColor(kLockedBorder); break;
    }
}

void StageRewardCard::Appear() {
    CustomItemCanvas::Appear();
    look_.Appear();
}

void StageRewardCard::Desappear() {
    CustomItemCanvas::Desappear();
    look_.Desappear();
}

// Each call adds a fresh bubble worded from the state held at that moment. The bubble removes
// itself, so no reference to it is kept.
void StageRewardCard::DesfaulsStateCheck() {
    Add<StageHint>({{}, ""}, StageHintText(currentState_, lockedStageHintText()));
}

// Gold, silver and keys.

struct StageRewardAmount::Look {
    Currency currency;
    // Empty for a tile without a background picture, as the keys' is.
    std::string_view back;
    std::string_view icon;
    float iconScale;
    Rgba gradientEnd;
};

// The look is read only during construction, so derived classes may pass a temporary. Currency and
// count are copied out because SpawnCoins needs them later.
StageRewardAmount::StageRewardAmount(Reward reward, int count, const Look& look)
    : StageRewardCard(reward), currency_(look.currency), coinCount_(count) {
    if (!look.back.empty()) {
        SetBackgroundImage(Atlas::Get("season")[look.back]);
    }
    coinRewardLabel_ =
        Add<IconedLabel>({"coinRewardLabel", "center:0sh;top:0.092sh;width:100%;z-index:5;color:#fff0;"},
                         Atlas::Get("main")[look.icon] * look.iconScale, -0.003f, -0.003f,
                         ScreenHeight(0.076f), TextAlign::center);
    coinRewardLabel_->SetColorFilling(kWhite, look.gradientEnd);
    // With a count of 25 the text is the icon tag followed directly by 25.
    coinRewardLabel_->SetIconedText(fmt::format("<icon>{}", count));
    // The tiles' rays and their taken tint run behind the amount.
    EdgeOnArt(*coinRewardLabel_);
}

void StageRewardAmount::SpawnCoins() const {
    // Half the size added to the place gives the centre: 0.11852 by 0.1375 screen heights in from
    // the corner at the tile's normal size.
    HomeGUI::current().SpawnCoins(currency_, coinCount_, CurrentPlace() + v2Size() * 0.5f);
}

void StageRewardAmount::Appear() {
    StageRewardCard::Appear();
    coinRewardLabel_->Appear();
}

void StageRewardAmount::Desappear() {
    StageRewardCard::Desappear();
    coinRewardLabel_->Desappear();
}

namespace {

constexpr Rgba kGoldEnd{0.8392f, 0.7804f, 0, 1};
constexpr Rgba kSilverEnd{0.2534f, 0.6703f, 0.8019f, 1};
constexpr float kCoinScale = 0.77f;
/// The keys' picture is drawn large; smaller, it leaves room for two digits.
constexpr float kKeysScale = 0.6f;

}  // namespace

StageReward_Gold::StageReward_Gold(const RewardGold& reward)
    : StageRewardAmount({reward}, reward.count,
                        {Currency::gold, "battlepass.reward.background.gold", "icon.coin.gold.large",
                         kCoinScale, kGoldEnd}) {}

StageReward_Silver::StageReward_Silver(const RewardSilver& reward)
    : StageRewardAmount({reward}, reward.count,
                        {Currency::silver, "battlepass.reward.background.silver", "icon.coin.silver.large",
                         kCoinScale, kSilverEnd}) {}

StageReward_Keys::StageReward_Keys(const RewardKeys& reward)
    : StageRewardAmount({reward}, reward.count,
                        {Currency::keys, {}, "rewards.keys.big", kKeysScale, kSilverEnd}) {}

// The chest.

std::optional<AtlasSprite> ChestCountBadge(int count) {
    // Counts such as 0, 1 or 4 have no sprite. Past this check only 2 and 3 remain, so the two-way
    // choice below is exact.
    if (count != 2 && count != 3) {
        return std::nullopt;
    }
    return Atlas::Get("season")[count == 2 ? "x2" : "x3"];
}

StageReward_Chest::StageReward_Chest(const RewardChest& reward)
    : StageRewardCard({reward}), rewardChest_(reward) {
    back_ = Add<Panel>({"button back", "w:100%;h:100%;c:0sh;m:0sh;pc:0.003#sh;opacity:0;z-index:2;"},
                       ScreenHeight(0.02962963f), Atlas::Get("main")["path.reward.chest.back"], 32);
    chestIcon_ =
        Add<ChestIcon>({"chestIcon", "center:0sh;middle:0sh;z-index:5;color:#fff0;"}, reward.ChestType, 1.0f);
    if (const auto badge = ChestCountBadge(reward.Count)) {
        chestCount_ =
            Add<TexturedRect>({"chestCount", "center:0.05sh;middle:0.05sh;z-index:20;color:#fff0;"}, *badge);
    }
}

void StageReward_Chest::Appear() {
    StageRewardCard::Appear();
    chestIcon_->Appear(kFadeSeconds);
    if (chestCount_) {
        TintIn(*chestCount_);
    }
    // The panel was created with opacity 0 rather than a clear tint, so it fades by opacity,
    // unlike the badge.
    FadeToOpaque(*back_);
}

void StageReward_Chest::Desappear() {
    StageRewardCard::Desappear();
    chestIcon_->Desappear();
    if (chestCount_) {
        TintOut(*chestCount_);
    }
    FadeToClear(*back_);
}

}  // namespace Tavro::UI

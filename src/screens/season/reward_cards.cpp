/*
 * Builds the cards of the season's two reward rows and carries out the taps on them. Create()
 * picks the class by the reward's type; the base constructor lays out the common parts, the
 * subclass adds its picture or amount, and Created() then binds the observers. Those set three
 * flags from which one status is derived, and a change of status swaps the card's marks. Taps use
 * the same status: they send the command that takes the reward, show a hint or, for chests, open a
 * window. Remove() ends the bindings.
 */
#include "screens/season/reward_cards.h"

#include <stdexcept>

#include <fmt/core.h>

#include "commands/season_commands.h"
#include "framework/localization.h"
#include "game/player/consumables.h"
#include "game/player/player_state.h"
#include "game/player/season_progress.h"
#include "game_ui/fades.h"
#include "game_ui/stack/home_gui.h"
#include "game_ui/widgets/iconed_label.h"
#include "game_ui/widgets/label_edge.h"
#include "screens/rewards/car_cards.h"
#include "screens/rewards/chest_icon.h"
#include "screens/season/battle_pass_crate_window.h"
#include "screens/season/stage_hint.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"

namespace Tavro::UI::SeasonPass {
namespace {

constexpr Rgba kBlockedBorder{0.5843f, 0.5843f, 0.5843f, 1};
constexpr Rgba kFreeBorder{0.4078f, 0.5608f, 0.6627f, 1};
constexpr Rgba kPremiumBorder{1, 0.8902f, 0, 1};
constexpr Rgba kSilverBottom{0.2534f, 0.6703f, 0.8019f, 1};
constexpr Rgba kGoldBottom{0.8392f, 0.7804f, 0, 1};
constexpr Rgba kTakeTop{1, 0.9765f, 0.7137f, 1};

// Reads the reward and not the card's rewardChest_, because it runs as an argument to the base
// constructor, before that member is initialised. An info type with the number 2 gives
// "battlepass.reward.background.chest.2".
std::string ChestBack(const SeasonReward& reward) {
    const auto& chest = std::get<Seasons::RewardChest>(reward.kind).chest;
    return fmt::format("battlepass.reward.background.chest.{}", static_cast<int>(chest.prefab->infoType()));
}

std::string CarName(CarPrefabID car) {
    return Localization::GetStringOrNull(fmt::format("car.model_{}.name", static_cast<int>(car)))
        .value_or("UNKNOWN");
}

// Tries the style's own name first and otherwise builds one from the car: variant 2 of a car
// called Falcon becomes "Falcon #2", or "UNKNOWN #2" if the car has no name either.
std::string StyleName(CarPrefabID car, int variant) {
    const auto own = Localization::GetStringOrNull(
        fmt::format("car.model_{}.variant_{}.name", static_cast<int>(car), variant));
    return own ? *own : fmt::format("{} #{}", CarName(car), variant);
}

}  // namespace

std::string_view ChestCountSprite(int count) {
    return count == 2 ? "x2" : count == 3 ? "x3" : "";
}

Ref<BattlePassRewardCard> BattlePassRewardCard::Create(int index, const SeasonReward* reward, int threshold,
                                                       bool premium) {
    if (!reward) {
        throw std::invalid_argument("Unknown season reward ");
    }
    // A type that matches no case falls through to the throw at the end, so a new reward type
    // needs both a case here and a card class. Each class reads its own alternative out of
    // reward.kind with std::get, which throws on a mismatch, so type() and kind have to agree.
    switch (reward->type()) {
        case SeasonRewardType::silver: return Make<RewardCard_Silver>(index, *reward, threshold, premium);
        case SeasonRewardType::gold: return Make<RewardCard_Gold>(index, *reward, threshold, premium);
        case SeasonRewardType::chest: return Make<RewardCard_Chest>(index, *reward, threshold, premium);
        case SeasonRewardType::car: return Make<RewardCard_Car>(index, *reward, threshold, premium);
        case SeasonRewardType::carStyle: return Make<RewardCard_Styling>(index, *reward, threshold, premium);
    }
    throw std::invalid_argument("Unknown season reward " + EnumName(reward->type()));
}

// The index is zero-based and must have an entry in the player's stagesData(), where the card's
// taken flag lives. The name and the number shown are one higher, so index 0 is reward 1. The
// reward itself is copied into the card.
BattlePassRewardCard::BattlePassRewardCard(int index, const SeasonReward& reward, int threshold, bool premium,
                                           std::string_view backImageSprite)
    : CustomItemCanvas(kWidth, kHeight, kWhite),
      reward_(reward),
      index_(index),
      threshold_(threshold),
      premium_(premium),
      atlas_season_(&Atlas::Get("season")),
      stage_(Player().Season->stagesData().at(static_cast<std::size_t>(index))) {
    SetName(fmt::format("BattlePassReward {}", index + 1));
    SetZIndex(20);
    SetBackgroundImage(atlas_season()[backImageSprite]);
    CreateComponents();
}

void BattlePassRewardCard::CreateComponents() {
    numberBack_ = Add<TexturedRect>({"numberBack", "top:0.007sh;center:0sh;z-index:5;color:#fff0;"},
                                    atlas_season()["battlepass.reward.numberback"]);
    number_ = numberBack_->Add<Label>({"number", "center:0sh;top:0.002sh;width:100%;z-index:6;color:#fff0;"},
                                      ScreenHeight(0.031f), TextAlign::center);
    number_->SetText(std::to_string(index_ + 1));
}

// The kinds have built their parts by now, and the observers may call into them.
void BattlePassRewardCard::Created() {
    CustomItemCanvas::Created();
    controller_ = Make<ButtonController>(*this, HoveringType::sizeAndColor, false);
    controller_->SetAction({this, &BattlePassRewardCard::TapAction});
    BindData();
}

// Each observer stores one input and leaves the rest to ChangeStatus(), so the order in which they
// fire does not affect the final status. The threshold is inclusive: at 30, a progress of 29
// leaves the card out of reach and 30 opens it. Only the pass's row watches the pass, so blocked_
// stays false on a free card.
void BattlePassRewardCard::BindData() {
    stage_->taked(premium_).BindObserver(this, [this](bool taken) {
        taken_ = taken;
        ChangeStatus();
    });
    Player().Season->progress.BindObserver(this, [this](int progress) {
        avalible_ = progress >= threshold_;
        ChangeStatus();
    });
    if (premium_) {
        Player().Season->havePass.BindObserver(this, [this](bool havePass) {
            blocked_ = !havePass;
            ChangeStatus();
        });
    }
}

// The observers hold a bare pointer to the card, so they must be gone before it is destroyed.
// taked() has to get the same flag as in BindData(), or the binding would be looked for on the
// other row.
void BattlePassRewardCard::UnbindData() {
    stage_->taked(premium_).RemoveObserver(this);
    Player().Season->progress.RemoveObserver(this);
    Player().Season->havePass.RemoveObserver(this);
}

// The order of the tests is the priority. Without the pass, a pass card is blocked even at full
// progress. The taken flag counts only once the stage is reached: with 20 points against a
// threshold of 30, a taken reward still gives notAvailable.
SeasonRewardDisplayedStatus BattlePassRewardCard::GetDisplayedStatus() const {
    using enum SeasonRewardDisplayedStatus;
    if (blocked_) {
        return blocked;
    }
    if (avalible_) {
        return taken_ ? taken : available;
    }
    return notAvailable;
}

void BattlePassRewardCard::ChangeStatus() {
    const SeasonRewardDisplayedStatus status = GetDisplayedStatus();
    // Progress going from 31 to 32 against a threshold of 30 changes no status, and the marks are
    // kept as they are. The initial noDefined differs from every value GetDisplayedStatus()
    // returns, so the first call always builds them.
    if (status != currentStatus_) {
        // This has to run while currentStatus_ still names the old state, since that decides which
        // parts are dropped; after the assignment the old marks would stay on the card.
        ClearCurrentStatus();
        currentStatus_ = status;
        SetStatus();
    }
}

void BattlePassRewardCard::ClearCurrentStatus() {
    switch (currentStatus_) {
        case SeasonRewardDisplayedStatus::taken: Element::Release(takenMark_); break;
        case SeasonRewardDisplayedStatus::available:
            // The label is a child of takeBack_, so it is released before its parent.
            Element::Release(takeLabel_);
            Element::Release(takeBack_);
            Element::Release(attention_);
            break;
        case SeasonRewardDisplayedStatus::blocked:
            backImage().SetSaturation(1).Render_Correction(RMode_Correction::disabled);
            Element::Release(lockIcon_);
            break;
        case SeasonRewardDisplayedStatus::notAvailable:
        case SeasonRewardDisplayedStatus::noDefined: break;
    }
}

std::string BattlePassRewardCard::ColorSuffix() const {
    return appeared_ ? "#fff;" : "#fff0;";
}

// Expects currentStatus_ to be the new state and the old state's parts to be gone. A part built
// before Appear() starts transparent and fades in with the card; one built later, as when a claim
// turns available into taken, is opaque from the start.
void BattlePassRewardCard::SetStatus() {
    const std::string color = ColorSuffix();
    switch (currentStatus_) {
        case SeasonRewardDisplayedStatus::blocked:
            // These settings belong to the background, which outlives the state, so
            // ClearCurrentStatus() has to put them back.
            backImage().Render_Correction(RMode_Correction::saturation).SetSaturation(0);
            lockIcon_ = Add<TexturedRect>({"lockIcon", "bottom:0.01sh;center:0sh;z-index:3;color:" + color},
                                          atlas_season()["battlepass.reward.lock"]);
            break;
        case SeasonRewardDisplayedStatus::available:
            takeBack_ = Add<TexturedRect>(
                {"takeBack",
                 "bottom:0sh;center:0sh;width:0.23704sh;height:0.10225sh;z-index:3;color:" + color},
                atlas_season()["battlepass.reward.takeback"]);
            takeLabel_ =
                takeBack_->Add<Label>({"takeLabel", "center:0sh;bottom:0.045sh;width:100%;color:" + color},
                                      ScreenHeight(0.034f), TextAlign::center);
            takeLabel_->SetColorFilling(kTakeTop, kGoldBottom);
            takeLabel_->SetTextByID("battlepass.pickup");
            // The card's art shows through the dark band under the claim.
            EdgeOnArt(*takeLabel_);
            attention_ =
                Add<TexturedRect>({"attention", "left:0.01sh;bottom:0.01sh;z-index:5;color:" + color},
                                  Atlas::Get("main")["attention.stroke"]);
            break;
        case SeasonRewardDisplayedStatus::taken:
            takenMark_ = Add<TexturedRect>({"takenMark", "bottom:0.01sh;center:0sh;z-index:3;color:" + color},
                                           atlas_season()["battlepass.reward.mark"]);
            break;
        case SeasonRewardDisplayedStatus::notAvailable:
        case SeasonRewardDisplayedStatus::noDefined: break;
    }
    // The border is set again on each change, so ClearCurrentStatus() need not undo it. A free
    // card is never blocked and keeps one colour.
    if (premium_) {
        SetBorderColor(currentStatus_ == SeasonRewardDisplayedStatus::blocked ? kBlockedBorder
                                                                              : kPremiumBorder);
    } else {
        SetBorderColor(kFreeBorder);
    }
}

// Turns the status into the hint's text. The stage is stored zero-based, so a reward with stage 4
// asks for stage 5. A card with no status yet shows no hint.
void BattlePassRewardCard::DesfaulsStateCheck() {
    std::string text;
    switch (currentStatus_) {
        case SeasonRewardDisplayedStatus::blocked:
            text = Localization::GetString("battlepass.reward.chest.passRequered");
            break;
        case SeasonRewardDisplayedStatus::notAvailable:
            text = Localization::GetFormatetString("battlepass.reward.chest.stage", reward_.stage + 1);
            break;
        case SeasonRewardDisplayedStatus::available:
            text = Localization::GetString("battlepass.reward.chest.available");
            break;
        case SeasonRewardDisplayedStatus::taken:
            text = Localization::GetString("battlepass.reward.chest.taken");
            break;
        case SeasonRewardDisplayedStatus::noDefined: return;
    }
    Append(*Make<StageHint>(text));
}

void BattlePassRewardCard::Appear() {
    CustomItemCanvas::Appear();
    AppearAll(lockIcon_, takenMark_, takeBack_, takeLabel_, numberBack_, number_, attention_);
    appeared_ = true;
}

void BattlePassRewardCard::Desappear() {
    CustomItemCanvas::Desappear();
    DesappearAll(lockIcon_, takenMark_, takeBack_, takeLabel_, numberBack_, number_, attention_);
}

void BattlePassRewardCard::Remove() {
    CustomItemCanvas::Remove();
    UnbindData();
}

CoinRewardCard::CoinRewardCard(int index, const SeasonReward& reward, int threshold, bool premium,
                               Currency currency, int amount)
    : BattlePassRewardCard(index, reward, threshold, premium,
                           currency == Currency::gold ? "battlepass.reward.background.gold"
                                                      : "battlepass.reward.background.silver"),
      currency_(currency),
      amount_(amount) {
    const bool gold = currency == Currency::gold;
    const Atlas& main = Atlas::Get("main");
    coinRewardLabel_ =
        Add<IconedLabel>({"coinRewardLabel", "center:0sh;top:0.092sh;width:100%;z-index:5;color:#fff0;"},
                         main[gold ? "icon.coin.gold.large" : "icon.coin.silver.large"] * 0.77f, -0.003f,
                         -0.003f, ScreenHeight(0.076f), TextAlign::center);
    coinRewardLabel_->SetColorFilling(kWhite, gold ? kGoldBottom : kSilverBottom);
    coinRewardLabel_->SetIconedText(fmt::format("<icon>{}", amount_));
    // The tile's rays, as light as the amount's gradient, run behind it.
    EdgeOnArt(*coinRewardLabel_);
}

// The coins start from the middle of the card, half its size from its position. No flag is changed
// here: the card turns to taken when the stage's taken flag changes and the observer from
// BindData() fires.
void CoinRewardCard::TapAction() {
    if (currentStatus() != SeasonRewardDisplayedStatus::available) {
        DesfaulsStateCheck();
        return;
    }
    HomeGUI::current().SpawnCoins(currency_, amount_, v2Position() + v2Size() * 0.5f);
    Send<TakeCurrencyReward>(reward());
}

void CoinRewardCard::Appear() {
    BattlePassRewardCard::Appear();
    coinRewardLabel_->Appear();
}

void CoinRewardCard::Desappear() {
    BattlePassRewardCard::Desappear();
    coinRewardLabel_->Desappear();
}

RewardCard_Silver::RewardCard_Silver(int index, const SeasonReward& reward, int threshold, bool premium)
    : CoinRewardCard(index, reward, threshold, premium, Currency::silver,
                     std::get<Seasons::RewardSilver>(reward.kind).amount) {}

RewardCard_Gold::RewardCard_Gold(int index, const SeasonReward& reward, int threshold, bool premium)
    : CoinRewardCard(index, reward, threshold, premium, Currency::gold,
                     std::get<Seasons::RewardGold>(reward.kind).amount) {}

RewardCard_Chest::RewardCard_Chest(int index, const SeasonReward& reward, int threshold, bool premium)
    : BattlePassRewardCard(index, reward, threshold, premium, ChestBack(reward)),
      rewardChest_(std::get<Seasons::RewardChest>(reward.kind)) {
    chestIcon_ = Add<ChestIcon>({"chestIcon", "center:0sh;middle:0sh;z-index:5;color:#fff0;"},
                                rewardChest_.chest.prefab, 1.0f);
    if (const std::string_view badge = ChestCountSprite(rewardChest_.count); !badge.empty()) {
        chestCount_ = Add<TexturedRect>({"chestCount", "center:0.05sh;middle:0.05sh;z-index:20;color:#fff0;"},
                                        atlas_season()[badge]);
    }
}

// The window gets the current status, so nothing is checked or taken here. The closing handler
// captures nothing and writes only the static flag, so it does not need this card to be still
// alive when the window closes.
void RewardCard_Chest::TapAction() {
    if (windowOpenned) {
        return;
    }
    const auto window = Make<BattlePassCrateWindow>(reward(), currentStatus());
    window->onClosed.Subscribe(window, [](const WindowClosed&) { RewardCard_Chest::windowOpenned = false; });
    windowOpenned = true;
}

void RewardCard_Chest::Appear() {
    BattlePassRewardCard::Appear();
    chestIcon_->Appear(kFadeSeconds);
    // The badge is unset for a single chest, so it goes through AppearAll() and is not called
    // directly.
    AppearAll(chestCount_);
}

void RewardCard_Chest::Desappear() {
    BattlePassRewardCard::Desappear();
    chestIcon_->Desappear();
    DesappearAll(chestCount_);
}

CarRewardCard::CarRewardCard(int index, const SeasonReward& reward, int threshold, bool premium,
                             Ref<Rewards::CarIcon> icon, std::string_view iconName, const std::string& name)
    : BattlePassRewardCard(index, reward, threshold, premium, "battlepass.reward.background.car"),
      carIcon_(std::move(icon)) {
    // The subclass makes the icon while preparing the base constructor's arguments, before there
    // is a card to hang it on, so the finished icon is adopted here and not built by Add().
    Adopt(*carIcon_, {iconName, "center:0sh;middle:0sh;z-index:5;color:#fff0;"});
    carLabel_ = Add<Label>({"carLabel", "center:0sh;top:0.05sh;width:100%;z-index:10;color:#fff0;"},
                           ScreenHeight(0.031f), TextAlign::center);
    carLabel_->SetText(name);
}

void CarRewardCard::Appear() {
    BattlePassRewardCard::Appear();
    carIcon_->Appear(kFadeSeconds, true);
    AppearAll(carLabel_);
}

void CarRewardCard::Desappear() {
    BattlePassRewardCard::Desappear();
    carIcon_->Desappear();
    DesappearAll(carLabel_);
}

RewardCard_Car::RewardCard_Car(int index, const SeasonReward& reward, int threshold, bool premium)
    : CarRewardCard(index, reward, threshold, premium,
                    Make<Rewards::CarIcon>(std::get<Seasons::RewardCar>(reward.kind).carID, 1.0f), "carIcon",
                    CarName(std::get<Seasons::RewardCar>(reward.kind).carID)) {}

void RewardCard_Car::TapAction() {
    if (currentStatus() != SeasonRewardDisplayedStatus::available) {
        DesfaulsStateCheck();
    } else {
        Send<TakeCarReward>(reward());
    }
}

// The CarSkinIcon is handed over as a CarIcon, so the shared Appear() and Desappear() serve both
// kinds. The car and the variant together choose the picture and the name.
RewardCard_Styling::RewardCard_Styling(int index, const SeasonReward& reward, int threshold, bool premium)
    : CarRewardCard(
          index, reward, threshold, premium,
          Make<Rewards::CarSkinIcon>(std::get<Seasons::RewardCarStyle>(reward.kind).carID,
                                     std::get<Seasons::RewardCarStyle>(reward.kind).variantIndex, 1.0f),
          "carSkinIcon",
          StyleName(std::get<Seasons::RewardCarStyle>(reward.kind).carID,
                    std::get<Seasons::RewardCarStyle>(reward.kind).variantIndex)) {}

void RewardCard_Styling::TapAction() {
    if (currentStatus() != SeasonRewardDisplayedStatus::available) {
        DesfaulsStateCheck();
    } else {
        Send<TakeCarSkinReward>(reward());
    }
}

}  // namespace Tavro::UI::SeasonPass

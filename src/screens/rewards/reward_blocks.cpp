/*
 * Shows one opened reward as a large animated block, with a card that drops in and lines of text
 * that pop in after it. The constructors lay everything out with the text still transparent, and
 * `ShowReward` then starts the timers and sequences that bring the parts in. `RewardBlock`
 * supplies the card drop, the title and the fade-out; the counting kinds add a number driven frame
 * by frame from `Update`, and the kinds with compensation add a tier line and, when coins are paid
 * instead, a swap to a coin card. The delayed steps that bring a part in check `stopped()`,
 * directly or through `Step`, because a tap can come while they are still pending. The card must
 * be set before `ShowReward`, which uses `rewardCard_` without a check.
 */
#include "screens/rewards/reward_blocks.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "catalogues/cars.h"
#include "core/animation_curve.h"
#include "core/random.h"
#include "engine/runtime.h"
#include "engine/time.h"
#include "framework/action_sequence.h"
#include "framework/localization.h"
#include "framework/timer.h"
#include "game_ui/color_utils.h"
#include "game_ui/fades.h"
#include "game_ui/indicators/progress_bar.h"
#include "game_ui/widgets/iconed_label.h"
#include "screens/rewards/full_cards.h"
#include "screens/rewards/reward_sounds.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"

namespace Tavro::UI::Rewards {
namespace {

// The counting kinds and the season pass use the coin sound when the card is placed; the low and
// high ones are chosen by tier, and the promo card takes the high one.
constexpr std::string_view kPlaceCoinCardSound = "sound/gui/openchest_place_coin_card";
constexpr std::string_view kPlaceLowCardSound = "sound/gui/openchest_place_low_card";
constexpr std::string_view kPlaceHighCardSound = "sound/gui/openchest_place_high_card";
constexpr std::string_view kShowStringSound = "sound/gui/openchest_show_label";
constexpr std::string_view kAccrualSound = "sound/gui/openchest_cards_accrual";

/// A promo chest fills a fifth of the promotion's bar.
constexpr int kPromoPercentPerChest = 20;
// Shared by the holder's scaling and the label's fade in `LinePop`, so that both end together.
constexpr float kPopSeconds = 0.2f;
/// The tiers' own colours are too dim to be read on the lit band behind the tier line, so it shows them this
/// far towards white, which keeps their hue.
constexpr float kTierLift = 0.3f;
// Top and bottom colours of the gradient that fills the numbers. Keys and tickets use the gold
// pair too.
constexpr Rgba kGoldTop{1, 0.9765f, 0.7137f, 1};
constexpr Rgba kGoldBottom{0.8392f, 0.7804f, 0, 1};
constexpr Rgba kSilverTop{1, 1, 1, 1};
constexpr Rgba kSilverBottom{0.2534f, 0.6703f, 0.8019f, 1};

// The count takes this many steps at most, over this many seconds, each nearer the end than the last.
constexpr int kCountingCount = 15;
constexpr float kTotalTime = 0.8f;

}  // namespace

// The base.

RewardBlock::RewardBlock() {
    // The text column and the card hang on 1-pixel holders, so position, scale and tilt are
    // animated on the holder while the content keeps its own layout.
    Style("size:0.9sh,0.5sh;middle:0sh;center:-0.2sh;").SetName("RewardBlock");
    paramsHolder_ = Add<Rect>({"holder.params", "size:1px,0.29sh;m:0sh;c:-0.01sh;"});
    // The tilt is only the starting pose: `ShowReward` turns the holder back to 0 as the card
    // drops.
    rewardCard_holder_ = Add<Rect>({"rewardCard_holder", "size:1px;t:0.224sh;l:0.273sh;"});
    rewardCard_holder_->SetRotation(-12);
    title_holder_ = paramsHolder_->Add<Rect>({"title_holder", "size:1px;t:0.013sh;l:0sh;"});
    title_holder_->SetOuter(*this);
    // White with zero alpha: the title is laid out now but stays unseen until `LinePop`.
    title_ = title_holder_->Add<Label>({"title", "size:0.47sh,0.08sh;m:0sh;l:0sh;color:#fff0;"},
                                       ScreenHeight(0.062f));
    title_->SetOuter(*this);
}

// Each concrete block calls this from its constructor. It also fills `rewardCard_`, which
// `ShowReward` and the compensation steps rely on.
void RewardBlock::SetRewardCard(RewardCardFull& card) {
    card.Style("c:0sh;m:0sh;");
    rewardCard_holder_->Append(card);
    rewardCard_ = card;
    card.SetOuterCard(*this);
}

void RewardBlock::SetRewardCardTitle(std::string_view text) {
    title_->SetText(text);
}

// The card takes 0.5 seconds to land, and the title pops at `titleDelay`, also 0.5, so the text
// starts just as the card settles. Overrides call this first and time their own steps from the
// same moment.
RewardBlock& RewardBlock::ShowReward() {
    rewardCard_->Appear();
    rewardCard_holder_->Animate(0.5f, CurvePrefab::smoothStop, Anim::PerspectiveScale(1.4f, 1),
                                Anim::Rotation(0));
    Timer::Once(titleDelay, Step([this] { LinePop(*title_holder_, *title_); }), "show title timer");
    return *this;
}

// The label is revealed in one of three ways: towards a given colour, through an `IconedLabel`'s
// own `Appear`, or by plain opacity. The explicit colour wins even for an iconed label.
void RewardBlock::LinePop(Element& holder, Element& label, std::optional<Rgba> color) {
    holder.Animate(kPopSeconds, CurvePrefab::smoothStop, Anim::PerspectiveScale(1.6f, 1));
    if (color) {
        label.Animate(kPopSeconds, CurvePrefab::smoothStop, Anim::Color(*color));
    } else if (auto* iconed = dynamic_cast<IconedLabel*>(&label)) {
        iconed->Appear();
    } else {
        label.Animate(kPopSeconds, CurvePrefab::smoothStop, Anim::Opacity(1));
    }
    PlayRewardSound(kShowStringSound);
}

// Running animations of the direct children are stopped first, so that a drop or slide still under
// way does not go on during the fade.
void RewardBlock::Close() {
    for (Element* child = firstChild(); child; child = child->nextElement()) {
        child->StopAnimation();
    }
    FadeOutChildrenRecursively(kFadeSeconds);
    // This must not be wrapped in `Step`: after a tap `skiped` is already true, so `Step` would
    // swallow the removal and leave the faded block in the tree. The `removed()` check covers a
    // block that was taken out during the fade.
    Timer::Once(kFadeSeconds,
                {this,
                 [this] {
                     if (!removed()) {
                         Remove();
                     }
                 }},
                "RewardBlock remove timer");
}

// Counting.

struct CountingRewardBlock::Look {
    // The views point at string literals passed by the derived constructors, and the struct is
    // read only while the base constructor runs.
    std::string_view titleKey;
    std::string_view icon;
    Rgba top;
    Rgba bottom;
};

// `endValue` is the balance with the reward already in it, so the start is found by subtraction:
// an end of 600 with a count of 100 counts from 500 to 600.
CountingRewardBlock::CountingRewardBlock(const Look& look, std::int64_t endValue, std::int64_t count)
    : startValue_(endValue - count), delta_(count) {
    SetRewardCardTitle(Localization::GetString(look.titleKey));
    coinsLabel_holder_ = paramsHolder_->Add<Rect>({"holder.coins", "size:1px;t:0.1sh;l:0sh;"});
    coinsLabel_ = coinsLabel_holder_->Add<IconedLabel>(
        {"coinsLabel", "m:0sh;l:0sh;w:0.4sh;h:0.085sh;color:#fff0;"}, Atlas::Get("main")[look.icon] * 0.77f,
        -0.003f, -0.003f, ScreenHeight(0.065f));
    coinsLabel_->SetOuter(*this);
    coinsLabel_->SetColorFilling(look.top, look.bottom);
    // The old balance is in place before the line becomes visible, so the player sees it until the
    // count starts.
    ShowValue(startValue_);
}

void CountingRewardBlock::ShowValue(std::int64_t value) {
    coinsLabel_->SetIconedText(fmt::format("<icon>{}", value));
}

// With `titleDelay` at 0.5, the title pops at 0.5 seconds, the number at 0.6, and the count starts
// at 0.9 and runs for at most about 0.8 more.
RewardBlock& CountingRewardBlock::ShowReward() {
    RewardBlock::ShowReward();
    PlayRewardSound(kPlaceCoinCardSound);
    Timer::Once(titleDelay + 0.1f, Step([this] { LinePop(*coinsLabel_holder_, *coinsLabel_); }),
                "2 string timer");
    Timer::Once(titleDelay + 0.4f, {this, &CountingRewardBlock::StartCount}, "2 string timer 2");
    return *this;
}

void CountingRewardBlock::StartCount() {
    // The timer calls this method directly rather than through `Step`, so it has to check
    // `stopped()` itself.
    if (counting_ || stopped()) {
        return;
    }
    counting_ = true;
    PlayRewardSound("sound/gui/coins_background_loop", 0.5f, true, kTotalTime);
}

// Idle until `StartCount` sets `counting_`. After that it collects frame time and either waits,
// shows an intermediate value, or ends the count.
void CountingRewardBlock::Update() {
    RewardBlock::Update();
    if (!counting_) {
        return;
    }
    const std::int64_t final = startValue_ + delta_;
    currentTime_ += Engine::Time::deltaTime();
    if (currentTime_ < kTotalTime) {
        // Steps lie at least 0.8 / 15, about 0.053 seconds, apart whatever the frame rate. A frame
        // long enough to pass `kTotalTime` skips the rest and goes straight to the final value.
        if (currentTime_ < lastTime_ + kTotalTime / kCountingCount) {
            return;
        }
        // Once the number is one short of the end, another step could only repeat it, so the count
        // falls through and finishes early. With a count of 10 that value is reached after about
        // 0.41 seconds, and the next step ends the count.
        if (lastValue_ != final - 1) {
            lastTime_ = currentTime_;
            // The remaining distance shrinks exponentially, from the whole of `delta_` to about 1%
            // of it at `kTotalTime`. Counting from 500 to 600, halfway through the factor is 0.8
            // to the power of 10, about 0.107, which gives 589.3 and shows 589.
            const double shrink = std::pow(static_cast<double>(0.8f), 20.0 * currentTime_ / kTotalTime);
            const auto value = static_cast<std::int64_t>(static_cast<double>(final) - shrink * delta_);
            // Small rewards can round to the same number on several steps; the coin sounds and the
            // text is rebuilt only when the number has changed.
            if (value != lastValue_) {
                PlayCoin(false);
                ShowValue(value);
                lastValue_ = value;
            }
            return;
        }
    }
    // The final value is written exactly, because the curve above only approaches it. Clearing
    // `counting_` makes later frames idle again.
    PlayCoin(true);
    ShowValue(final);
    counting_ = false;
}

// Pitch varies between about 0.97 and 1.03 and volume between about 0.95 and 1.05, so that quick
// repeats do not sound identical. The last coin is followed by a closing sound 0.04 seconds later.
void CountingRewardBlock::PlayCoin(bool last) {
    Random& random = Engine::Rng();
    const float pitch = 0.97f + static_cast<float>(random.Range(0, 1000)) * 0.00006f;
    const float volume = 0.95f + static_cast<float>(random.Range(0, 1000)) * 0.0001f;
    PlayRewardSound("sound/gui/coins_one_coin", volume, false, 0, pitch);
    if (last) {
        Timer::Once(0.04f, {this, [] { PlayRewardSound("sound/gui/coins_end"); }}, "end coins sound timer");
    }
}

// The four counting kinds differ only in look and card. The card gets the amount won, while the
// line beside it counts the whole balance.
GoldRewardBlock::GoldRewardBlock(const GetGold& reward)
    : CountingRewardBlock({"card.gold.low.name", "icon.coin.gold.large", kGoldTop, kGoldBottom},
                          reward.endValue, reward.count) {
    SetRewardCard(*Make<RewardGoldFull>(reward.count));
}

SilverRewardBlock::SilverRewardBlock(const GetSilver& reward)
    : CountingRewardBlock({"card.silver.low.name", "icon.coin.silver.large", kSilverTop, kSilverBottom},
                          reward.endValue, reward.count) {
    SetRewardCard(*Make<RewardSilverFull>(reward.count));
}

KeyRewardBlock::KeyRewardBlock(const GetKeys& reward)
    : CountingRewardBlock({"card.keys.low.name", "icon.keys.large", kGoldTop, kGoldBottom}, reward.endValue,
                          reward.count) {
    SetRewardCard(*Make<RewardKeysFull>(reward.count));
}

TicketRewardBlock::TicketRewardBlock(const GetTickets& reward)
    : CountingRewardBlock({"card.ticket.low.name", "icon.ticket.large", kGoldTop, kGoldBottom},
                          reward.endValue, reward.count) {
    SetRewardCard(*Make<RewardTicketFull>(reward.count));
}

// Compensation.

RewardWithCompensation::RewardWithCompensation(const RewardCompensation& compensation)
    : compensation(compensation) {}

// Moves the text column to make place for a tier line. If coins are due, `AppendCompensationSteps`
// later moves it almost back, to fit the third line.
void RewardWithCompensation::CreateTierLine(const TierLine& line) {
    highSound_ = line.highSound;
    paramsHolder_->Middle(ScreenHeight(0.06f));
    tierLabel_holder_ = paramsHolder_->Add<Rect>({"holder.tierLabel", line.holderStyle});
    tierLabel_holder_->SetOuter(*this);
    tierLabel_ = tierLabel_holder_->Add<Label>({"label.tier", "w:0.5sh;h:0.05sh;m:0sh;l:0sh;opacity:0;"},
                                               ScreenHeight(line.labelSize));
    // Each channel goes 30% of the way to white, so 0.5 becomes 0.65. Alpha is forced to 0 to keep
    // the line unseen until its pop.
    tierLabel_->SetColor(WithAlpha(line.color + (kWhite - line.color) * kTierLift, 0));
    tierLabel_->SDF_Effect_Stroke(kBlack, 0.4f, 0.7f);
    tierLabel_->SetOuter(*this);
    tierLabel_->SetText(line.text);
    // The coin widgets exist only in this case. `ShowOwned` and `SwapToCoins` use them unchecked,
    // which holds because those steps are scheduled under the same condition.
    if (compensated()) {
        CreateCompensation();
    }
}

void RewardWithCompensation::CreateCompensation() {
    const bool gold = compensation.isGold;
    coinsLabel_holder_ = paramsHolder_->Add<Rect>({"holder.coins", "size:1px;m:0.03sh;l:0sh;"});
    coinsLabel_ =
        coinsLabel_holder_->Add<IconedLabel>({"coinsLabel", "size:0.4sh,0.085sh;m:0sh;l:0sh;color:#fff0;"},
                                             Atlas::Get("main")[gold ? "icon.coin.gold" : "icon.coin.silver"],
                                             -0.003f, -0.003f, ScreenHeight(gold ? 0.045f : 0.055f));
    coinsLabel_->SetColorFilling(gold ? kGoldTop : kSilverTop, gold ? kGoldBottom : kSilverBottom);
    coinsLabel_->SetOuter(*this);
    coinsLabel_->SetIconedText(fmt::format("<icon>{}", compensation.amount));
    // The plus is a child of the coin icon, so it moves along when the line slides in `ShowOwned`.
    coin_ = coinsLabel_->Icon->Add<TexturedRect>({"silverPlus", "l:-0.03sh;m:0sh;opacity:0;"},
                                                 Atlas::Get("cards")["card.silverPlus"] * 1.1f);
    coin_->SetOuter(*this);
    // This holder has the same place as the first card's but no tilt, so the coin card appears
    // exactly where the landed card lies.
    coinsCard_holder_ = Add<Rect>({"rewardCard_holder", "size:1px;t:0.224sh;l:0.273sh;"});
    if (gold) {
        coinsCard_ = coinsCard_holder_->Add<RewardGoldFull>({"", "c:0sh;m:0sh;"}, compensation.amount);
    } else {
        coinsCard_ = coinsCard_holder_->Add<RewardSilverFull>({"", "c:0sh;m:0sh;"}, compensation.amount);
    }
    coinsCard_->SetOuterCard(*this);
}

RewardBlock& RewardWithCompensation::ShowReward() {
    RewardBlock::ShowReward();
    PlayRewardSound(highSound_ ? kPlaceHighCardSound : kPlaceLowCardSound);
    showSequence_ = Make<ActionSequence>();
    showSequence_->Add(titleDelay, Step([this] { SweepCard(); }));
    showSequence_->Add(0.1f, Step([this] { LinePop(*tierLabel_holder_, *tierLabel_); }));
    AppendCompensationSteps(*showSequence_);
    return *this;
}

void RewardWithCompensation::AppendCompensationSteps(ActionSequence& sequence) {
    if (!compensated()) {
        return;
    }
    sequence.Add(0.15f, Step([this] { paramsHolder_->Animate(0.4f, Anim::Middle(0.005f)); }));
    sequence.Add(0.75f, {this, &RewardWithCompensation::ShowOwned});
    sequence.Add(0.55f, {this, &RewardWithCompensation::SwapToCoins});
}

// Passed to the sequence as a plain method, hence its own `stopped()` check. The coin line slides
// aside a little while the plus fades in beside its icon.
void RewardWithCompensation::ShowOwned() {
    if (stopped()) {
        return;
    }
    mark_.emplace(*rewardCard_, "size:1px;t:0.06sh;r:0.05sh;z-index:20;");
    mark_->haveMark().SetCropMode(CropMode::none);
    mark_->Pop();
    coinsLabel_holder_->Animate(0.15f, Anim::Left(0.023f));
    coin_->Animate(0.15f, Anim::Opacity(1));
    coinsLabel_->Appear();
}

void RewardWithCompensation::SwapToCoins() {
    if (stopped()) {
        return;
    }
    // The mark is empty if `ShowOwned` did not run, so it is tested before use.
    if (mark_) {
        mark_->FadeOut();
    }
    rewardCard_->Desappear();
    coinsCard_->Appear();
    // The old card is removed only when the coin card has finished landing, which leaves it time
    // to fade. It may have left the tree by then, hence the `inPlay` test.
    coinsCard_holder_->Animate(0.3f, CurvePrefab::smoothStop,
                               {this,
                                [this] {
                                    if (rewardCard_.inPlay()) {
                                        rewardCard_->Remove();
                                    }
                                }},
                               Anim::PerspectiveScale(1.3f, 1));
}

// Cars, skins and paints.

CarRewardBlock::CarRewardBlock(const GetCar& reward) : RewardWithCompensation(reward.compensation) {
    // A car that the catalogue lacks still gets a block: the title becomes its number, such as
    // "#42", and the tier falls back to `none`, which also selects the low sound.
    const CarPrefab* prefab = Cars::GetPrefab(reward.carID);
    SetRewardCardTitle(prefab ? Cars::GetName(reward.carID)
                              : fmt::format("#{}", static_cast<int>(reward.carID)));
    // Kept under its concrete type as well, so that `SweepCard` can start the light sweep.
    carCard_ = Make<RewardCarFull>(reward.carID);
    SetRewardCard(*carCard_);
    const CarTier tier = prefab ? prefab->tier : CarTier::none;
    CreateTierLine({Localization::GetString(fmt::format("card.grade.{}", EnumName(tier))),
                    ColorUtils::GetCarTierColor(tier), "size:1px;t:0.085sh;l:0sh;", 0.045f,
                    tier == CarTier::rare || tier == CarTier::epic});
}

void CarRewardBlock::SweepCard() {
    carCard_->StartLightSweepAnimation();
}

CarSkinRewardBlock::CarSkinRewardBlock(const GetCarSkin& reward)
    : RewardWithCompensation(reward.compensation) {
    const CarPrefab* prefab = Cars::GetPrefab(reward.carID);
    // Stays null when the car is unknown. A null variant, for either reason, gives rarity `none`
    // below.
    const CarSkinVariant* variant = prefab ? prefab->GetVariantDesc(reward.variantID) : nullptr;
    SetRewardCardTitle(prefab ? VariantName(reward.carID, reward.variantID)
                              : fmt::format("#{}", static_cast<int>(reward.carID)));
    skinCard_ = Make<RewardCarSkinFull>(reward.carID, reward.variantID);
    SetRewardCard(*skinCard_);
    const SkinVariantRarity rarity = variant ? variant->rarity : SkinVariantRarity::none;
    // Rare, varyRare and unique skins get the high placing sound; other rarities get the low one.
    CreateTierLine({Localization::GetString(fmt::format("skin.rarity.{}", EnumName(rarity))),
                    ColorUtils::GetCarSkinRarityColor(rarity), "size:1px;t:0.085sh;l:0sh;", 0.045f,
                    rarity == SkinVariantRarity::rare || rarity == SkinVariantRarity::varyRare ||
                        rarity == SkinVariantRarity::unique});
}

void CarSkinRewardBlock::SweepCard() {
    skinCard_->StartLightSweepAnimation();
}

PaintRewardBlock::PaintRewardBlock(const GetPaint& reward) : RewardWithCompensation(reward.compensation) {
    SetRewardCardTitle(fmt::format("#{}", static_cast<int>(reward.paintID)));
    // Paints swap the two lines: the tier line, here the pool's name, takes the first place in
    // larger type, and the numbered title moves to 0.095 and shrinks to 0.052.
    title_holder_->Top(ScreenHeight(0.095f));
    title_->SetFontSize(ScreenHeight(0.052f));
    paintCard_ = Make<RewardPaintFull>(reward.paintID);
    SetRewardCard(*paintCard_);
    const PaintPool pool = PoolOf(reward.paintID);
    // The system pool has no name to show, so its line is created empty and the later pop still
    // has a label to work on. For other pools the enum's number ends the key: a value of 2 gives
    // "styling.section.painting.2". Paints take the high sound whatever their pool.
    CreateTierLine({pool == PaintPool::system ? ""
                                              : Localization::GetString(fmt::format(
                                                    "styling.section.painting.{}", static_cast<int>(pool))),
                    ColorUtils::GetPaintPoolColor(pool), "size:1px;t:0sh;l:0sh;", 0.062f, true});
}

void PaintRewardBlock::SweepCard() {
    paintCard_->StartLightSweepAnimation();
}

// Chests, promotions and the season pass.

ChestRewardBlock::ChestRewardBlock(const ChestDescription& chest) {
    // A chest has only a title, with no second line and no `ShowReward` of its own, so the title
    // is set near the middle of the column.
    title_holder_->Middle(ScreenHeight(-0.04f));
    SetRewardCardTitle(chest.prefab->name());
    SetRewardCard(*Make<RewardChestFull>(chest.type, 1));
}

// The bar starts one chest behind, so that the gain can be animated: progress 3 starts at 40 and
// later fills to 60. The `max` keeps progress 0 at an empty bar instead of -20.
PromoRewardBlock::PromoRewardBlock(int promoID, int progress) : progress_(progress) {
    SetRewardCardTitle(Localization::GetString("promo.chest.rewardblock.title"));
    title_holder_->Top(ScreenHeight(0.05f));
    title_->SetFontSize(ScreenHeight(0.044f));
    SetRewardCard(*Make<RewardPromoFull>(promoID));
    progressBar_holder_ = Add<Rect>({"progressBar_holder", "t:0.28sh;l:0.5sh;w:0.46sh;h:0.066sh;"});
    progressBar_ = progressBar_holder_->Add<CardPercentProgressBar>(
        {"progressBar", "l:0sh;t:0sh;"}, kPromoPercentPerChest * std::max(progress - 1, 0));
}

RewardBlock& PromoRewardBlock::ShowReward() {
    RewardBlock::ShowReward();
    PlayRewardSound(kPlaceHighCardSound);
    showSequence_ = Make<ActionSequence>();
    showSequence_->Add(titleDelay + 0.4f, Step([this] {
                           progressBar_->Appear();
                           progressBar_holder_->Animate(0.2f, CurvePrefab::smoothStop, Anim::Left(0.44f));
                       }));
    // Accrual runs only for progress 1 to 5, the range in which the bar ends between 20 and 100.
    // At 0 no chest has counted yet, and at 6 the bar would already start at 100.
    showSequence_->Add(0.4f, Step([this] {
                           // The chest just opened fills its fifth, so the bar ends where the promo screen
                           // shows it.
                           if (progress_ >= 1 && progress_ <= 5) {
                               progressBar_->AnimatedAccrual(kPromoPercentPerChest, 0.7f);
                               PlayRewardSound(kAccrualSound, 1, true, 0.75f);
                           }
                       }));
    return *this;
}

// Dropping the sequence keeps the bar from sliding in or filling during the fade. It is null if
// the block is closed before `ShowReward`.
void PromoRewardBlock::Close() {
    RewardBlock::Close();
    if (showSequence_) {
        showSequence_->Remove();
    }
}

SeasonPassRewardBlock::SeasonPassRewardBlock() {
    SetRewardCardTitle(Localization::GetString("battlepass.type.premium"));
    SetRewardCard(*Make<RewardSeasonPassFull>());
}

RewardBlock& SeasonPassRewardBlock::ShowReward() {
    RewardBlock::ShowReward();
    PlayRewardSound(kPlaceCoinCardSound);
    // Only the sound is played here, 0.1 seconds after the title; no second line goes with it.
    Timer::Once(titleDelay + 0.1f, Step([] { PlayRewardSound(kShowStringSound); }), "2 string timer");
    return *this;
}

}  // namespace Tavro::UI::Rewards

/*
 * Builds and plays the card rewards: a card with a glow behind it, and a block that sets the card
 * beside its tier, its level and a bar of copies. The block's constructor creates the labels, bar
 * and arrow up front, with the texts at zero alpha, so that showing them is only a matter of
 * animation. ShowReward starts the glow and smoke at once and hands the other parts to an action
 * sequence, whose last step starts the upgrade hint if the copies suffice. From then on Update
 * moves the arrow. Close removes the sequence, whose steps hold a bare pointer to the block.
 */
#include "screens/rewards/card_rewards.h"

#include <fmt/core.h>

#include "engine/time.h"
#include "framework/action_sequence.h"
#include "framework/localization.h"
#include "game/game.h"
#include "game/player/player_cards.h"
#include "game/player/player_owned_card.h"
#include "game/player/player_state.h"
#include "game_ui/color_utils.h"
#include "game_ui/effects/ui_particles.h"
#include "game_ui/fades.h"
#include "game_ui/indicators/progress_bar.h"
#include "rules/cards/card_prefab.h"
#include "screens/rewards/reward_sounds.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"

namespace Tavro::UI::Rewards {
namespace {

constexpr float kGradeEdgeWidth = 1.2f;
constexpr float kGradeEdgeSmooth = 0.1f;
const AnimationCurve kGlow2Scale = Common::CurveDeserealize("0:1:3.355795:3.355795;1:1:0:0");
// Starts and ends at zero, so the second glow is a flash that leaves nothing behind once its
// second is over.
const AnimationCurve kGlow2Opacity =
    Common::CurveDeserealize("0:0:5.707244:5.707244;1:0:-1.979209:-1.979209");
const AnimationCurve kLabelScale =
    Common::CurveDeserealize("0:0.5:0.3650049:0.3650049;1:1:-0.9037052:-0.9037052");
// Zero at both ends, so the hop repeats without a jump; the peak, about 0.99, comes a little
// before the middle. It stays text here, and each block parses it into its own arrowJumpCurve_.
constexpr std::string_view kArrowJump =
    "0:0:0.1855409:0.1855409;0.4334599:0.9680491:6.125267:6.125267;0.4530287:0.9949237:-1.800995:-1.800995;"
    "1:0:-1.52063:-1.52063";
/// One hop of the upgrade arrow.
constexpr float kArrowJumpSeconds = 0.8f;
// The same green as the upgrade label's starting colour, #7FF41500: 0.498 * 255 is 127, or 7F.
// Fading to it therefore changes the alpha alone; change both together.
constexpr Rgba kUpgradeGreen{0.498f, 0.9569f, 0.0824f, 1};

// What differs between tiers in the glow: scale is what the first glow grows to, a and b are the
// size factors that FrameStyle takes for the first and the second glow.
struct GlowLook {
    float scale;
    bool showGlow2;
    float a;
    float b;
    float glow2Border;
};

// A tier without a case gets zeros throughout, which makes both glow panels zero in size. Common
// cards have a first glow only, so their b and glow2Border are zero too.
GlowLook GlowOf(CardTier tier) {
    switch (tier) {
        case CardTier::epic: return {1.08f, true, 0.98f, 0.98f, 0.09f};
        case CardTier::rare: return {1.03f, true, 1, 0.91f, 0.088f};
        case CardTier::common: return {1.01f, false, 1, 0, 0};
        default: return {0, false, 0, 0, 0};
    }
}

std::string FrameStyle(float factor) {
    return fmt::format("center:0sh;middle:0sh;width:{}sh;height:{}sh;", factor * 0.26f, factor * 0.29f);
}

}  // namespace

RewardDetailCardUI::RewardDetailCardUI(CardID card_id, int count)
    : HoldingCard("center:0sh;middle:0sh;", card_id) {
    face_->CreateCardCount(count);
}

void RewardDetailCardUI::SetAnimationStyle() {
    face_->DisableCanvasShadow();
    face_->DisableName();
}

RewardDetailCardFull::RewardDetailCardFull(CardID card_id, int count)
    : SweptCard("center:0sh;middle:0sh;", card_id), card_id(card_id), count(count) {
    face_->CreateCardCount(count);
    CreateBackGlow();
}

// Runs in the constructor, after the face exists, since both the colour and the tier are read from
// it. Each glow hangs in a holder of its own: the holder takes the scaling and the panel takes the
// colour, so the two animations work on different elements.
void RewardDetailCardFull::CreateBackGlow() {
    glowColor = face_->gradeColor;
    glowColor_hide = WithAlpha(face_->gradeColor, 0);
    glowHolder_ = Add<Rect>({"glowHolder", "width:1px;height:1px;center:0sh;middle:0sh;"});
    glow2Holder_ = Add<Rect>({"glow2Holder", "width:1px;height:1px;center:0sh;middle:0sh;"});
    const GlowLook look = GlowOf(face_->prefab.Tier);
    glowScale_ = look.scale;
    showGlow2_ = look.showGlow2;
    const AtlasSprite sprite = Atlas::Get("cards")["card.glowback"];
    glow_ = glowHolder_->Add<Panel>({"glow", FrameStyle(look.a)}, ScreenHeight(0.025f), sprite, 25);
    glow_->SetColor(glowColor_hide);
    // Created for each tier, even where showGlow2_ is false; it then just stays clear.
    glow2_ =
        glow2Holder_->Add<Panel>({"glow 2", FrameStyle(look.b)}, ScreenHeight(look.glow2Border), sprite, 28);
    // Has the tier's hue at zero alpha. The later animation of this panel touches only its
    // opacity, so the hue must be set here.
    glow2_->SetColor(glowColor_hide);
}

void RewardDetailCardFull::SetAnimationStyle() {
    face_->DisableCanvasShadow();
    face_->DisableName();
}

// Needs the holders and panels from CreateBackGlow. The first glow ends a little wider than it is
// tall in scale: for an epic card, 1.10 across and 1.08 down.
void RewardDetailCardFull::StartBackGlowAnimation() {
    glow_->SetColor(glowColor_hide);
    glowHolder_->Animate(
        0.8f, CurvePrefab::smoothStop,
        Anim::PerspectiveScale(Vector2(0.9f, 0.9f), Vector2(glowScale_ + 0.02f, glowScale_)));
    glow_->Animate(0.8f, CurvePrefab::smoothStart, Anim::Color(glowColor));
    if (showGlow2_) {
        glow2Holder_->Animate(1, Anim::PerspectiveScaleByCurve(kGlow2Scale));
        glow2_->Animate(1, Anim::Opacity(kGlow2Opacity));
    }
}

// Only rare and epic cards smoke; the smoke lives as long as its card.
void RewardDetailCardFull::ShowSmoke() {
    // Each call adds a new smoke element and keeps only the latest, so call it once for a card, as
    // ShowReward does.
    switch (face_->prefab.Tier) {
        case CardTier::epic:
            epicCardSmoke_ = Add<EpicCardSmoke>({"", "center:0sh;middle:0sh;"});
            epicCardSmoke_->Play();
            break;
        case CardTier::rare:
            legendCardSmoke_ = Add<LegendCardSmoke>({"", "center:0sh;middle:0sh;"});
            legendCardSmoke_->Play();
            break;
        default: break;
    }
}

// The block.

CardRewardBlock::CardRewardBlock(const GetCard& reward)
    : detail_(reward), arrowJumpCurve_(Common::CurveDeserealize(kArrowJump)) {
    // Null for a card that the player doesn't own, which is why the level and the upgrade cost
    // below fall back to zero.
    const PlayerOwnedCard* ownedCard = Game::state().playerState()->Cards->storage.GetCard(reward.card);
    detailCard_ = Make<RewardDetailCardFull>(reward.card, reward.count);
    const CardTier tier = detailCard_->face().prefab.Tier;
    gradeColor_ = ColorUtils::GetCardTierColor(tier);
    titleDelay = 0.8f;
    SetRewardCardTitle(Localization::GetString(fmt::format("card.title.{}", static_cast<int>(reward.card))));
    detailCard_->SetAnimationStyle();
    detailCard_->CreateLightSweep();
    SetRewardCard(*detailCard_);

    detailGrade_holder_ = Add<Rect>({"detailGrade_holder", "top:0.181sh;left:0.44sh;width:1px;height:1px;"});
    detailGrade_ = detailGrade_holder_->Add<Label>(
        {"detailGrade", "middle:0sh;left:0sh;width:0.5sh;height:0.05sh;"}, ScreenHeight(0.045f));
    detailGrade_->SetText(BasicDetailCard::GetGradeName(tier)).SetColor(WithAlpha(gradeColor_, 0));
    // The tiers' own colours are too dim for the lit band behind them: an edge as heavy as the letters is the
    // ground that sets them apart.
    detailGrade_->SDF_Effect_Stroke(kBlack, kGradeEdgeWidth, kGradeEdgeSmooth);
    detailGrade_->SetOuter(*this);

    detailLevel_holder_ = Add<Rect>({"detailLevel_holder", "top:0.234sh;left:0.44sh;width:1px;height:1px;"});
    detailLevel_ = detailLevel_holder_->Add<Label>(
        {"detailLevel", "middle:0sh;left:0sh;width:0.5sh;height:0.048sh;color:#fff0;"}, ScreenHeight(0.041f));
    // A card not owned reads as level 0.
    detailLevel_->SetText(
        Localization::GetFormatetString("card.level", ownedCard ? ownedCard->level.value() : 0));
    detailLevel_->SetOuter(*this);

    // Zero means that there is no next level to count towards, and it keeps upgradeAwalible_ false
    // further down.
    const int needed = ownedCard ? ownedCard->upgradeCost().cardCount : 0;
    progressBar_holder_ =
        Add<Rect>({"progressBar_holder", "top:0.28sh;left:0.5sh;width:0.46sh;height:0.066sh;"});
    // The bar opens at the count from before this reward, as endCount already includes it. With an
    // endCount of 12 and a count of 5 it starts at 7, and the accrual in ShowReward adds the 5.
    progressBar_ = progressBar_holder_->Add<CardProgressBar>({"progressBar", "left:0sh;top:0sh;"},
                                                             reward.endCount - reward.count, needed);
    levelUpArrow_ = progressBar_->Add<TexturedRect>(
        {"levelUpArrow", "left:-0.002sh;bottom:0.002sh;z-index:5;color:#fff0;"},
        Atlas::Get("cards")["card.icon.arrow_up"]);
    levelUpArrow_->SetOuter(*this);

    upgradeAwalible_holder_ =
        Add<Rect>({"upgradeAwalible_holder", "top:0.316sh;left:0.553sh;width:1px;height:1px;"});
    upgradeAwalibleLabel_ = upgradeAwalible_holder_->Add<Label>(
        {"upgradeAwalible", "middle:0sh;center:0sh;width:0.5sh;color:#7FF41500;"}, ScreenHeight(0.031f),
        TextAlign::center);
    upgradeAwalibleLabel_->SetText(Localization::GetString("getreward.card.upgrade"));
    upgradeAwalibleLabel_->SetOuter();
    // The test for needed > 0 matters: without it, a card with no known cost would pass, since any
    // count reaches zero. With 12 copies, a cost of 10 gives true and a cost of 20 gives false.
    upgradeAwalible_ = needed > 0 && reward.endCount >= needed;
}

RewardBlock& CardRewardBlock::ShowReward() {
    RewardBlock::ShowReward();
    const CardTier tier = detailCard_->face().prefab.Tier;
    PlayRewardSound(tier == CardTier::rare || tier == CardTier::epic ? "sound/gui/openchest_place_high_card"
                                                                     : "sound/gui/openchest_place_low_card");
    detailCard_->StartBackGlowAnimation();
    detailCard_->ShowSmoke();
    // Kept in a member so that Close can remove it. The steps capture this and use detail_, the
    // block's own copy of the reward, because the constructor's argument may be gone by then.
    showSequence_ = Make<ActionSequence>();
    showSequence_->Add(titleDelay, Step([this] { detailCard_->StartLightSweepAnimation(); }))
        .Add(0.1f, Step([this] { LinePop(*detailGrade_holder_, *detailGrade_, gradeColor_); }))
        .Add(0.1f, Step([this] { LinePop(*detailLevel_holder_, *detailLevel_, kWhite); }))
        .Add(0.3f, Step([this] {
                 progressBar_->Appear();
                 // Slides the bar left by 0.06 screen heights, from 0.5 to 0.44, where it lines up
                 // with the tier and level lines.
                 progressBar_holder_->Animate(0.2f, CurvePrefab::smoothStop, Anim::Left(0.44f));
             }))
        .Add(0.2f, Step([this] {
                 progressBar_->AnimatedAccrual(detail_.count, 0.7f);
                 PlayRewardSound("sound/gui/openchest_cards_accrual", 1, true, 0.75f);
             }))
        .Add(0.1f, Step([this] { ShowUpgrade(); }));
    return *this;
}

// Runs as the last step of the sequence. Setting startArrowAnim_ is what lets Update move the
// arrow; until then the arrow keeps its place and stays clear.
void CardRewardBlock::ShowUpgrade() {
    if (!upgradeAwalible_) {
        return;
    }
    levelUpArrow_->Animate(0.2f, CurvePrefab::smoothStop, Anim::Color(kWhite));
    upgradeAwalible_holder_->Animate(0.2f, Anim::PerspectiveScaleByCurve(kLabelScale));
    upgradeAwalibleLabel_->Animate(0.2f, CurvePrefab::smoothStop, Anim::Color(kUpgradeGreen));
    startArrowAnim_ = true;
}

void CardRewardBlock::Update() {
    RewardBlock::Update();
    if (!startArrowAnim_) {
        return;
    }
    arrowPos_ += Engine::Time::deltaTime() / kArrowJumpSeconds;
    // Keeps only the fraction, so a long frame can't leave the position past the curve's end: 2.3
    // becomes 0.3.
    if (arrowPos_ > 1) {
        arrowPos_ -= static_cast<float>(static_cast<int>(arrowPos_));
    }
    // The arrow rests at 0.002 screen heights and rises by up to about 0.01, so the peak is near
    // 0.012.
    levelUpArrow_->Bottom(ScreenHeight(0.002f + 0.01f * arrowJumpCurve_.Evaluate(arrowPos_)));
}

void CardRewardBlock::Close() {
    RewardBlock::Close();
    // Null if the block is closed before ShowReward has run.
    if (showSequence_) {
        showSequence_->Remove();
    }
}

}  // namespace Tavro::UI::Rewards

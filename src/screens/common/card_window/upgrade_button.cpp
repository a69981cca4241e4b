/*
 * Draws the upgrade button with its price, and the arrow that jumps or flies off. The button
 * changes the look of its price when affordability changes, and shows and hides its light sweep
 * together with itself. The arrow has two modes: a Start method picks one and resets the progress,
 * and Update turns that progress into a height on each frame. The arrow's colour is animated
 * separately from its movement.
 */
#include "screens/common/card_window/upgrade_button.h"

#include <algorithm>
#include <string>

#include "engine/time.h"
#include "framework/localization.h"
#include "game_ui/buttons/button_styles.h"
#include "game_ui/effects/light_sweep_effect.h"
#include "game_ui/fades.h"
#include "screens/common/cards/owned_detail_card.h"
#include "ui/sprites/atlas.h"

namespace Tavro::UI {
namespace {

constexpr float kCoinScale = 0.84f;
constexpr Rgba kUnaffordableColor{1, 0.5f, 0.5f, 1};
/// Red cannot stand out from the green face by itself, so an unaffordable price brings a dark edge as wide as
/// its stems, which is the ground that it is read against.
constexpr Rgba kUnaffordableEdge{0.08f, 0.02f, 0.02f, 1};
constexpr float kUnaffordableEdgeWidth = 1.0f;
constexpr float kUnaffordableEdgeSmooth = 0.3f;
constexpr Rgba kFlareColor{1, 1, 1, 0.9f};

constexpr float kArrowTop = 0.275f;
constexpr float kJumpHeight = 0.01f;
constexpr float kFlightHeight = 0.45f;
constexpr float kFlightSeconds = 0.35f;
constexpr float kShowArrowSeconds = 0.5f;

}  // namespace

UpgradeButton::UpgradeButton()
    : IconedLabelButton(ButtonStyles::GreenButton(), Atlas::Get("main")["icon.coin.silver"] * kCoinScale,
                        Atlas::Get("main")["icon.coin.silver.inactive"] * kCoinScale, 0.045f, "", -0.002f,
                        0) {
    SetName("UpgradeButton").Style("w:0.345sh;h:0.125sh;");
    AddLabel(Localization::GetString("button.upgrade"), 0.03f, ScreenHeight(0.0425f), ScreenHeight(0.0425f),
             TextAlign::center, TextVAlign::middle);
    lightSweep_ = Add<LightSweepEffect>({"lightSweep", "m:-0.006sh;z-index:20;"},
                                        Atlas::Get("buttons")["button.lightsweep.mask"], -45, 0.38f, 3);
    lightSweep_->SetFlareParams(Atlas::Get("main")["lightsweep.flare"], kFlareColor, 0.08f);
}

// The icon is a tag inside the text, so a price of 250 becomes `<icon> 250`.
UpgradeButton& UpgradeButton::SetPrice(int price) {
    SetLabelText("<icon> " + std::to_string(price));
    return *this;
}

void UpgradeButton::SetAvalibleButton(bool avalible) {
    // Only a change touches the label, so repeated calls cost nothing. The flag starts as true,
    // which matches a label without the red colour and the edge.
    if (avalible != avalible_) {
        avalible_ = avalible;
        SetLabelColor(avalible ? kWhite : kUnaffordableColor);
        if (avalible) {
            label().SDF_Effect_None();
        } else {
            label().SDF_Effect_Stroke(kUnaffordableEdge, kUnaffordableEdgeWidth, kUnaffordableEdgeSmooth);
        }
    }
}

void UpgradeButton::StartLightSweepAnimation() {
    lightSweep_->StartAnimation(false);
}

void UpgradeButton::Appear() {
    IconedLabelButton::Appear();
    lightSweep_->Appear();
}

void UpgradeButton::Desappear() {
    IconedLabelButton::Desappear();
    lightSweep_->Desappear();
}

UpgradeArrow::UpgradeArrow() : TexturedRect(Atlas::Get("main")["window.card.arrow"]) {
    // The arrow starts in the clear colour and is unseen until something fades it in. The `top`
    // here equals kArrowTop, and Update overwrites it from the first frame on.
    SetName("UpgradeArrow").Style("top:0.275sh;left:-0.008sh;z-index:11;").SetColor(kClearWhite);
    SetOuter();
}

void UpgradeArrow::StartJumpAnimtion() {
    flying_ = false;
    progress_ = 0;
    Animate(kShowArrowSeconds, Anim::Color(kWhite));
}

void UpgradeArrow::StartFlyAnimation() {
    flying_ = true;
    progress_ = 0;
    // The fade takes 0.35 s and the climb about 0.38 s, so the arrow is already clear at roughly
    // 86% of its way up.
    Animate(kFlightSeconds, Anim::Color(kClearWhite));
}

void UpgradeArrow::Appear() {
    TintIn(*this);
}

void UpgradeArrow::Desappear() {
    TintOut(*this);
}

void UpgradeArrow::Update() {
    TexturedRect::Update();
    const float delta = Engine::Time::deltaTime();
    if (flying_) {
        // It speeds up as it goes, and is gone in a little under 0.4 s.
        progress_ = std::min(1.0f, progress_ + delta / kFlightSeconds * (progress_ + 0.5f));
        // At full progress the arrow rests at 0.275 - 0.45 = -0.175 screen heights, above its
        // parent's top edge. It stays there, since the flying mode ends only with
        // StartJumpAnimtion.
        Top(ScreenHeight(kArrowTop - kFlightHeight * progress_));
        return;
    }
    progress_ += delta / TuningOwnedDetailCard::jumpTime;
    if (progress_ > 1) {
        // Only the whole part is dropped, so 2.3 after a long frame goes on as 0.3. A reset to
        // zero would lose that remainder and make the rhythm drift.
        progress_ -= static_cast<float>(static_cast<int>(progress_));
    }
    Top(ScreenHeight(kArrowTop - kJumpHeight * TuningOwnedDetailCard::ArrowJump(progress_)));
}

}  // namespace Tavro::UI

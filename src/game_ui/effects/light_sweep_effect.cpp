/*
 * Slides a stripe over an element's box, across the stripe's own length. The constructors build a
 * rotated one-pixel holder with the stripe inside it, Measure later works out how far the holder
 * travels, and Update then drives progress_ from 1 to -1, which PlaceFlare turns into a position.
 * Motion and visibility are separate: StartAnimation moves the stripe, while Appear and Desappear
 * ease its colour. Until Measure has set init_, Update leaves a requested sweep standing at its
 * start.
 */
#include "game_ui/effects/light_sweep_effect.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/time.h"
#include "framework/application.h"
#include "game_ui/fades.h"
#include "ui/gui.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/textured_rect.h"

namespace Tavro::UI {
namespace {

/// How far the stripe's pivot starts beyond the middle, in halves of the diagonal and the stripe.
constexpr float kTravel = 0.52f;
/// The stripe is a little longer than the diagonal, so that its ends are never seen.
constexpr float kFlareLength = 1.2f;

}  // namespace

// std::fmod keeps the sign, so 405 becomes 45 and -405 becomes -45.
LightSweepEffect::LightSweepEffect(float flareAngle, float flareTime, float delay)
    : flareAngle_(std::fmod(flareAngle, 360.0f)), flareTime_(flareTime), delay_(delay) {}

LightSweepEffect::LightSweepEffect(const AtlasSprite& mask, float flareAngle, float flareTime, float delay)
    : LightSweepEffect(flareAngle, flareTime, delay) {
    // CreateComponents reads mask_ and useMask_, so both must be set before it runs.
    mask_ = mask;
    useMask_ = true;
    Width(mask.width).Height(mask.height);
    CreateComponents();
}

LightSweepEffect::LightSweepEffect(float width, float height, float flareAngle, float flareTime, float delay)
    : LightSweepEffect(flareAngle, flareTime, delay) {
    Width(ScreenHeight(width)).Height(ScreenHeight(height));
    CreateComponents();
}

void LightSweepEffect::CreateComponents() {
    Style("c:0sh;m:0sh;").SetName("LightSweepEffect");
    flare_holder_ = Add<Rect>({"flare_holder", "width:1px;height:1px;"});
    flare_holder_->SetRotation(flareAngle_);
    // Until its owner gives it another sprite, the stripe is the soft one of the main atlas, so that no
    // effect draws a hard-edged bar.
    flare_ = flare_holder_->Add<TexturedRect>(
        {"flare", fmt::format("width:0.5sh;height:{}sh;middle:0sh;center:0sh;", flareWidth_)});
    flare_->SetSprite(Atlas::Get("main")["lightsweep.flare"], SpriteSetMode::textureOnly);
    flare_->SetColor(flareColor_hide_).SetCropMode(CropMode::onlyVisual).SetOuter(*this);
    if (useMask_) {
        flare_->Render_Mask(RMode_Mask::stensil)
            .SetStencilTexture(mask_.texture)
            .SetStencilSegments(mask_.uv)
            .SetStencilFade(0, 1);
    }
    // Deferred so that sizes the owner sets later in this frame are measured too.
    Application::ExecuteAfterUpdate({this, &LightSweepEffect::Measure});
}

void LightSweepEffect::Measure() {
    if (removed()) {
        return;
    }
    const float w = width().value;
    const float h = height().value;
    const float diagonal = std::sqrt(w * w + h * h);
    // For a 0.3 by 0.4 box and a 0.08 stripe, the diagonal is 0.5 and reach is 0.58 * 0.52 =
    // 0.3016, just over the 0.29 that puts the stripe wholly past a corner. At 45 degrees each
    // coordinate then runs between about 0.213 and -0.213 in size.
    const float reach = (diagonal + flareWidth_) * kTravel;
    const float angle = flareAngle_ * static_cast<float>(M_PI) / 180;
    flareMiddleMax_ = -reach * std::cos(angle);
    flareCenterMax_ = reach * std::sin(angle);
    flare_->Width(ScreenHeight(kFlareLength * diagonal));
    PlaceFlare(1);
    flare_->SetStencilProjection({v2Position(), v2Size()});
    progress_ = 1;
    init_ = true;
}

void LightSweepEffect::PlaceFlare(float along) {
    flare_holder_->Center(ScreenHeight(along * flareCenterMax_))
        .Middle(ScreenHeight(along * flareMiddleMax_));
}

LightSweepEffect& LightSweepEffect::SetFlareParams(const AtlasSprite& flareSprite, Rgba flareColor,
                                                   float flareWidth) {
    flare_->SetSprite(flareSprite);
    return SetFlareParams(flareColor, flareWidth);
}

// Puts the stripe back to its clear colour, so Appear has to come after it.
LightSweepEffect& LightSweepEffect::SetFlareParams(Rgba flareColor, float flareWidth) {
    flareColor_ = flareColor;
    flareColor_hide_ = WithAlpha(flareColor, 0);
    flareWidth_ = flareWidth;
    flare_->SetColor(flareColor_hide_);
    flare_->Height(Unit(flareWidth, SUnit::screenWidth));
    return *this;
}

void LightSweepEffect::StartAnimation(bool loop) {
    if (std::exchange(runAnimation_, true)) {
        return;
    }
    loop_ = loop;
    // Update counts this down only for a loop, whose first sweep therefore waits as well.
    timeDelayLeft_ = delay_;
    progress_ = 1;
}

void LightSweepEffect::StopAnimation() {
    if (!std::exchange(runAnimation_, false)) {
        return;
    }
    PlaceFlare(1);
    // StartAnimation does not itself undo this.
    Hide();
}

void LightSweepEffect::Update() {
    Rect::Update();
    if (!init_ || !runAnimation_) {
        return;
    }
    const float deltaTime = Engine::Time::deltaTime();
    if (loop_ && timeDelayLeft_ > 0) {
        timeDelayLeft_ -= deltaTime;
        return;
    }
    progress_ -= 2 * deltaTime / flareTime_;
    if (progress_ <= -1) {
        if (!loop_) {
            return StopAnimation();
        }
        // Adding 2 rather than resetting to 1 keeps the overshoot: -1.04 goes on from 0.96, where
        // the stripe waits out the delay.
        progress_ += 2;
        timeDelayLeft_ = delay_;
    }
    PlaceFlare(progress_);
}

void LightSweepEffect::Appear() {
    flare_->Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Color(flareColor_));
}

void LightSweepEffect::Desappear() {
    flare_->Animate(kFadeSeconds, CurvePrefab::smoothStart, Anim::Color(flareColor_hide_));
}

}  // namespace Tavro::UI

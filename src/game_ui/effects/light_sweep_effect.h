#pragma once

#include "ui/rect.h"
#include "ui/sprites/atlas_sprite.h"

namespace YarroSDK::UI {
class TexturedRect;
}

namespace Tavro::UI {

/// A bright stripe that slides at an angle across a card, a button or a strip, clipped to a mask sprite if it
/// is given one. It measures itself at the end of the frame in which it was made; a sweep asked for earlier
/// waits for that. A single sweep hides the whole effect when it ends.
///
///     sweep_ = Add<LightSweepEffect>({"", ""}, Atlas::Get("cards")["card.lightsweep.mask"], 45, 0.35f, 3);
///     sweep_->Appear();
///     sweep_->StartAnimation(false);
class LightSweepEffect final : public Rect {
public:
    /// Angles in degrees, times in seconds. The effect takes the mask's size.
    LightSweepEffect(const AtlasSprite& mask, float flareAngle, float flareTime, float delay);
    /// Sizes in screen heights; no mask.
    LightSweepEffect(float width, float height, float flareAngle, float flareTime, float delay);

    /// The stripe shows the sprite at its own size; its thickness is in screen heights.
    LightSweepEffect& SetFlareParams(const AtlasSprite& flareSprite, Rgba flareColor, float flareWidth);
    LightSweepEffect& SetFlareParams(const AtlasSprite& flareSprite, float flareWidth) {
        return SetFlareParams(flareSprite, kWhite, flareWidth);
    }
    LightSweepEffect& SetFlareParams(Rgba flareColor, float flareWidth);

    /// Ignored while a sweep runs. `delay` only spaces the sweeps of a loop.
    void StartAnimation(bool loop);
    void StopAnimation();

    void Appear();
    void Desappear();
    void Update() override;

    float flareAngle() const { return flareAngle_; }
    bool initialised() const { return init_; }
    bool running() const { return runAnimation_; }
    bool looping() const { return loop_; }
    /// From +1 at the start of a sweep to -1 at its end.
    float progress() const { return progress_; }
    Rect& flareHolder() const { return *flare_holder_; }
    TexturedRect& flare() const { return *flare_; }

private:
    LightSweepEffect(float flareAngle, float flareTime, float delay);
    void CreateComponents();
    void Measure();
    void PlaceFlare(float along);

    Ref<Rect> flare_holder_;
    Ref<TexturedRect> flare_;
    Rgba flareColor_{1, 1, 1, 0.7f};
    Rgba flareColor_hide_{1, 1, 1, 0};
    float flareWidth_ = 0.08f;
    float flareAngle_;
    float flareCenterMax_ = 0;
    float flareMiddleMax_ = 0;
    float flareTime_;
    float delay_;
    bool init_ = false;
    bool runAnimation_ = false;
    bool loop_ = false;
    AtlasSprite mask_;
    bool useMask_ = false;
    float timeDelayLeft_ = 0;
    float progress_ = 1;
};

}  // namespace Tavro::UI

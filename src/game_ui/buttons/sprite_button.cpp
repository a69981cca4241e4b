/*
 * Draws a button as a sprite, with a pressed sprite kept over it and an inactive sprite that
 * exists only from a deactivation until the return to active is done. `active_` belongs to this
 * class and guards against repeated calls; the controller is not told of it. `Appear` and
 * `Desappear` also set visibility, so a button that has faded out is hidden, not just transparent.
 */
#include "game_ui/buttons/sprite_button.h"

#include "game_ui/fades.h"

namespace Tavro::UI::Buttons {

SpriteButton::SpriteButton(const SpriteButtonStyle& style, HoveringType hType, float factor)
    : TexturedRect(style.activeSprite * factor), buttonStyle_(style), spriteSizeFactor_(factor) {
    CreateController(hType, true);
    SetClickSound(style.clickSound);
    SetName("SpriteButton " + std::to_string(iUID())).SetOpacity(0);
    pressedSprite_ =
        Add<TexturedRect>({"Button.PressedSprite", "size:100%;z-index:2;opacity:0;"}, style.pressedSprite);
}

void SpriteButton::SetNewButtonStyle(const SpriteButtonStyle& style) {
    buttonStyle_ = style;
    SetSprite(style.activeSprite * spriteSizeFactor_);
    // The stored factor applies to a new style too: with 0.5, a sprite 0.2 wide is set at 0.1.
    pressedSprite_->SetSprite(style.pressedSprite * spriteSizeFactor_);
}

void SpriteButton::Hover() {
    ShowPressed(*pressedSprite_, true);
}

void SpriteButton::Out() {
    ShowPressed(*pressedSprite_, false);
}

void SpriteButton::Appear() {
    // The last key frame undoes the hiding at the end of a fade-out that is still running.
    Show().Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Opacity(1), Anim::SetVisibility(true));
}

void SpriteButton::Desappear() {
    FadeToClear(*this, {this, &Element::Hide});
}

void SpriteButton::SetActive(bool active, bool animate) {
    // `active_` starts true, so the first call to get past this is a deactivation. `ShowActive`
    // relies on that: it uses the sprite made by `ShowInactive` without a check.
    if (std::exchange(active_, active) != active) {
        active ? ShowActive(animate) : ShowInactive(animate);
    }
}

void SpriteButton::ShowActive(bool animate) {
    if (animate) {
        StopAnimation().Animate(kFadeSeconds, Anim::Opacity(1));
        const auto release = [this] { Release(inactiveSprite_); };
        inactiveSprite_->StopAnimation().Animate(0.2f, CurvePrefab::smoothStart, {this, release},
                                                 Anim::Opacity(0));
    } else {
        SetOpacity(1);
        Release(inactiveSprite_);
    }
}

void SpriteButton::ShowInactive(bool animate) {
    // A sprite from the last deactivation may still be fading out; it is dropped for a new one
    // that starts transparent.
    Release(inactiveSprite_);
    inactiveSprite_ =
        Add<TexturedRect>({"Button.InactiveSprite", "size:100%;opacity:0;"}, buttonStyle_.inactiveSprite);
    if (animate) {
        Animate(kFadeSeconds, Anim::Opacity(0));
        inactiveSprite_->Animate(0.1f, CurvePrefab::smoothStop, Anim::Opacity(1));
    } else {
        SetOpacity(0);
        inactiveSprite_->SetOpacity(1);
    }
}

}  // namespace Tavro::UI::Buttons

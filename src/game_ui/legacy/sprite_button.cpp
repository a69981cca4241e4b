/*
 * Makes a single sprite act as a button, with a controller that reports presses and a second
 * sprite or a tint for the pressed look. `hoverSpriteIsSet_` chooses between the two, and `Hover`
 * and `Out` must take the same branch so that each undoes the other. The controller is ticked from
 * `Update`.
 */
#include "game_ui/legacy/sprite_button.h"

#include "game_ui/fades.h"

namespace Tavro::UI {
namespace {

constexpr Rgba kDimmed{0.8f, 0.8f, 0.8f, 0.6f};

}  // namespace

SpriteButton::SpriteButton() {
    CreateController();
}

SpriteButton::SpriteButton(const AtlasSprite& sprite) : TexturedRect(sprite), sprite_(sprite) {
    CreateController();
}

SpriteButton::SpriteButton(const AtlasSprite& sprite, const AtlasSprite& hoverSprite)
    : TexturedRect(sprite), sprite_(sprite), hoverSprite_(hoverSprite), hoverSpriteIsSet_(true) {
    CreateController();
}

void SpriteButton::CreateController() {
    Style("color:#fff0;").SetName("SpriteButton");
    controller_ = Make<ButtonController_leg>(*this, true);
    controller_->OnHover.Subscribe(this, [this] { Hover(); });
    controller_->OnOut.Subscribe(this, [this] { Out(); });
}

void SpriteButton::SetButtonSprite(const AtlasSprite& sprite) {
    // Remembered as well as shown, since `Out` restores the sprite from here after a press. A
    // hover sprite set earlier stays in use.
    sprite_ = sprite;
    SetSprite(sprite);
}

void SpriteButton::SetButtonSprite(const AtlasSprite& sprite, const AtlasSprite& hoverSprite) {
    // The pair is stored first, then the one-sprite overload shows the normal sprite, even during
    // a press.
    hoverSprite_ = hoverSprite;
    hoverSpriteIsSet_ = true;
    SetButtonSprite(sprite);
}

void SpriteButton::Hover() {
    if (hoverSpriteIsSet_) {
        SetSprite(hoverSprite_);
    } else {
        SetColor(kDimmed);
    }
}

void SpriteButton::Out() {
    if (hoverSpriteIsSet_) {
        SetSprite(sprite_);
    } else {
        SetColor(kWhite);
    }
}

SpriteButton& SpriteButton::SetAction(Action action) {
    controller_->SetAction(std::move(action));
    return *this;
}

void SpriteButton::Appear() {
    controller_->SetButtonVisible(true);
    TintIn(*this);
}

void SpriteButton::Desappear() {
    controller_->SetButtonVisible(false);
    TintOut(*this);
}

void SpriteButton::Update() {
    TexturedRect::Update();
    controller_->Update();
}

}  // namespace Tavro::UI

#pragma once

#include "game_ui/legacy/button_controller_leg.h"
#include "ui/sprites/textured_rect.h"

namespace Tavro::UI {

/// An older button that is one sprite, at its own size. It takes presses from the start, but is
/// transparent until `Appear`. Not to be confused with `Buttons::SpriteButton`.
class SpriteButton : public TexturedRect {
public:
    SpriteButton();
    explicit SpriteButton(const AtlasSprite& sprite);
    /// Shows `hoverSprite` while pressed; without one, the sprite dims.
    SpriteButton(const AtlasSprite& sprite, const AtlasSprite& hoverSprite);

    ButtonController_leg& controller() const { return *controller_; }

    void SetButtonSprite(const AtlasSprite& sprite);
    void SetButtonSprite(const AtlasSprite& sprite, const AtlasSprite& hoverSprite);

    virtual void Hover();
    virtual void Out();
    virtual SpriteButton& SetAction(Action action);
    void BindEventAdapter(Element& adapter) { controller_->BindEventAdapter(adapter); }
    virtual void Appear();
    virtual void Desappear();
    void Update() override;

private:
    void CreateController();

    AtlasSprite sprite_;
    AtlasSprite hoverSprite_;
    bool hoverSpriteIsSet_ = false;
    Ref<ButtonController_leg> controller_;
};

}  // namespace Tavro::UI

#pragma once

#include "game_ui/buttons/button_controller.h"
#include "game_ui/buttons/button_styles.h"
#include "ui/sprites/textured_rect.h"

namespace Tavro::UI::Buttons {

/// A button that is one sprite, at `factor` times its size. Transparent until `Appear`.
class SpriteButton : public TexturedRect, public Pressable {
public:
    SpriteButton(const SpriteButtonStyle& style, HoveringType hType, float factor = 1);

    /// These also show and hide it.
    virtual void Appear();
    virtual void Desappear();
    /// Only the look: it still runs its action.
    void SetActive(bool active, bool animate);
    /// The click sound stays.
    void SetNewButtonStyle(const SpriteButtonStyle& style);

    void Hover() override;
    void Out() override;

private:
    void ShowActive(bool animate);
    void ShowInactive(bool animate);

    SpriteButtonStyle buttonStyle_;
    float spriteSizeFactor_;
    Ref<TexturedRect> pressedSprite_;
    Ref<TexturedRect> inactiveSprite_;
    bool active_ = true;
};

}  // namespace Tavro::UI::Buttons

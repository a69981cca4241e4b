#pragma once

#include "game_ui/buttons/label_button.h"
#include "ui/sprites/textured_rect.h"

namespace Tavro::UI {

class LightSweepEffect;

/// The green button with the silver that a card's next level costs.
class UpgradeButton final : public IconedLabelButton {
public:
    UpgradeButton();

    UpgradeButton& SetPrice(int price);
    /// The price turns red while the player cannot pay it.
    void SetAvalibleButton(bool avalible);
    void StartLightSweepAnimation();

    void Appear() override;
    void Desappear() override;

private:
    Ref<LightSweepEffect> lightSweep_;
    bool avalible_ = true;
};

/// Jumps while a card can be upgraded, and flies away when it is.
class UpgradeArrow final : public TexturedRect {
public:
    UpgradeArrow();

    void StartJumpAnimtion();
    void StartFlyAnimation();

    void Appear();
    void Desappear();
    void Update() override;

private:
    bool flying_ = false;
    /// Of one jump, or of the flight.
    float progress_ = 0;
};

}  // namespace Tavro::UI

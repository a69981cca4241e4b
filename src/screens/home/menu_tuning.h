#pragma once

#include "game_ui/buttons/button_controller.h"
#include "ui/rect.h"

namespace YarroSDK::UI {
class Label;
class TexturedRect;
}  // namespace YarroSDK::UI

namespace Tavro {
class PlayerOwnedCard;
}

namespace Tavro::UI {

/// The hub's way to the tuning screen, an icon over its caption. Its badge counts the cards that the player
/// has not looked at yet.
class MenuTuning final : public Rect, public IInteractable {
public:
    MenuTuning();

    void Appear();
    void Desappear();
    void Hover() override;
    void Out() override;

    ButtonController& controller() const { return *controller_; }
    /// Zero while the badge is hidden.
    int newCards() const { return newCards_; }

private:
    void Created() override;
    void TapAction();
    void CountNewCards();
    void CardOpened(PlayerOwnedCard& /*card*/) { CountNewCards(); }

    Ref<TexturedRect> icon_;
    Ref<Label> label_;
    Ref<TexturedRect> attention_;
    Ref<Label> attentionText_;
    Ref<ButtonController> controller_;
    int newCards_ = 0;
};

}  // namespace Tavro::UI

#pragma once

#include "game_ui/fade_group.h"
#include "ui/sprites/textured_rect.h"

namespace Tavro {
struct CardPrefab;
}

namespace Tavro::UI {

namespace Buttons {
class SpriteButton;
}

/// The top of a card's window: its picture on a backdrop, its name, type and tier, and the close button.
class WindowHeader final : public TexturedRect {
public:
    explicit WindowHeader(const CardPrefab& card);

    void Appear() { fades_.Appear(); }
    void Desappear() { fades_.Desappear(); }

    Buttons::SpriteButton& buttonClose() const { return *buttonClose_; }
    /// Takes the close button and the touch area around it off the window, for good: the button's own fade-in
    /// would show it again.
    void HideCloseButton();

private:
    void CreateDescription(const CardPrefab& card, const std::string& nameKey);
    void CreateTitle(const std::string& nameKey);

    FadeGroup fades_;
    Ref<Rect> closeArea_;
    Ref<Buttons::SpriteButton> buttonClose_;
};

}  // namespace Tavro::UI

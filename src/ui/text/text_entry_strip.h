#pragma once

#include "ui/sprites/textured_rect.h"

namespace YarroSDK::Engine {
class TextEntry;
}

namespace YarroSDK::UI {

class Label;

/// The desktop's face of the on-screen keyboard: a line editor along the bottom of the dimmed screen. Enter
/// and Esc can be clicked too, and a click beside the strip cancels.
class TextEntryStrip final : public TexturedRect {
public:
    /// Once a frame, for the current GUI: shows the strip for as long as a text entry is open.
    static void Follow(GUI& gui);

    explicit TextEntryStrip(Ref<Engine::TextEntry> entry);

    void Update() override;

private:
    void AddKey(Element& bar, Placement placement, Rgba color, EventHandler onPressed);
    void PlaceCaret();

    Ref<Engine::TextEntry> entry_;
    Ref<Element> view_;
    Ref<Label> line_;
    Ref<Element> caret_;
    double caretPlacedAt_ = 0;
};

}  // namespace YarroSDK::UI

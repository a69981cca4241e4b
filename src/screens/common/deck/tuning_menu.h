#pragma once

#include <array>

#include "game_ui/fade_group.h"
#include "ui/rect.h"

namespace Tavro::UI {

class TuningMenuButton;

/// The two buttons that switch a deck's view between its sections. It starts at section 0.
class TuningMenu final : public Rect {
public:
    /// Lengths are in screen heights.
    struct UIStyle {
        static const UIStyle regular;
        static const UIStyle small;

        std::string_view block;
        std::string_view underline;
        Vector2 buttonSize;
        float buttonTop;
        float buttonIconFactor;
        float buttonLabelFontSize;
        std::string_view buttonLabel;
        /// From one button's centre to the other's.
        float buttonHOffset;
    };

    explicit TuningMenu(Handler<int> changeSlotsBlock, const UIStyle& menuStyle = UIStyle::regular);

    /// Each button then counts the player's new cards of its section.
    void SetPlayerTuningMode();

    void Appear() { fades_.Appear(); }
    void Desappear() { fades_.Desappear(); }

private:
    float CenterOf(int index) const;
    void PartitionSelected(int partitionIndex);

    Handler<int> changeSlotsBlock_;
    float buttonHOffset_;
    int selectedIndex_ = 0;
    std::array<Ref<TuningMenuButton>, 2> menuButtons_;
    Ref<Element> underline_;
    FadeGroup fades_;
};

}  // namespace Tavro::UI

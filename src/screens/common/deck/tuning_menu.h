#pragma once

#include <array>

#include "game_ui/buttons/button_controller.h"
#include "game_ui/widgets/item_canvas.h"
#include "ui/rect.h"

namespace YarroSDK::UI {
class Label;
}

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

    void Appear();
    void Desappear();

    int selectedIndex() const { return selectedIndex_; }
    TuningMenuButton& button(int index) const { return *menuButtons_.at(static_cast<std::size_t>(index)); }
    Element& underline() const { return *underline_; }

private:
    float CenterOf(int index) const;
    void PartitionSelected(int partitionIndex);

    Handler<int> changeSlotsBlock_;
    float buttonHOffset_;
    int selectedIndex_ = 0;
    std::array<Ref<TuningMenuButton>, 2> menuButtons_;
    Ref<Element> underline_;
};

/// One section's button: its icon and name, and in the player's own deck a badge of the new cards.
class TuningMenuButton final : public SimpleItemCanvas, public IInteractable {
public:
    TuningMenuButton(int index, const TuningMenu::UIStyle& style, bool selected, Handler<int> onSelected);

    void SetSelected(bool selected);
    bool selected() const { return selected_; }
    /// Counts at once and after every card that is opened.
    void SetPlayerTuningMode();
    /// Zero outside the player's own deck.
    int newCards() const { return newCards_; }

    void Hover() override;
    void Out() override;
    void Appear() override;
    void Desappear() override;

    const int index;

private:
    void CalculateNewCards();

    bool selected_;
    int newCards_ = 0;
    Handler<int> onSelected_;
    Ref<TexturedRect> icon_;
    Ref<Label> label_;
    Ref<TexturedRect> attention_;
    Ref<Label> attentionText_;
    Ref<ButtonController> controller_;
};

}  // namespace Tavro::UI

#pragma once

#include "game_ui/top_bar/top_bar_mode.h"
#include "ui/sprites/textured_rect.h"

namespace YarroSDK::UI {
class Label;
}

namespace Tavro {
enum class Currency;
}

namespace Tavro::UI::Buttons {
class SpriteButton;
}

namespace Tavro::UI::Top {

class ConsumablesBlock;

/// The strip above every home screen: the way back, the season pass, the balances, a title. Each screen
/// chooses among them by its `TopBarMode`.
class TopBar final : public TexturedRect {
public:
    TopBar();

    TopBarMode Mode() const { return mode_; }
    void SetTopBarMode(TopBarMode mode);

    /// Toggles. The expanded balances take the whole bar.
    void ExpandConsumables();
    bool consumablesExpanded() const;
    /// The start is in pixels.
    void SpawnConsumable(Currency currency, int count, Vector2 startPosition);

    /// Only in `titleMode`, and until that ends.
    void SetTitle(std::string_view titleText);
    /// Replaces the last. It follows the mode from the next change on.
    void SetCustomContent(Element& content);

    /// These two change only its look.
    void EnableBackButton();
    void DesableBackButton();
    void EnableHomeButton() { ShowHomeButton(true); }
    void DisableHomeButton() { ShowHomeButton(false); }

private:
    void CreateButtons();
    void CreateBlocks();
    void ShowHomeButton(bool shown);
    void WarnOfShutdown();

    Ref<Buttons::SpriteButton> backButton_;
    Ref<Buttons::SpriteButton> homeButton_;
    /// The buttons' touch areas, which reach below the bar.
    Ref<Rect> backButtonAdapter_;
    Ref<Rect> homeButtonAdapter_;
    Ref<ConsumablesBlock> consumables_;
    Ref<Element> seasonBlock_;
    Ref<Element> ratingBlock_;
    Ref<Label> titleLabel_;
    Ref<Element> customContent_;
    Ref<Element> shuttingdownWarning_;
    TopBarMode mode_ = TopBarMode::defaultMode;
    /// Cleared while it is built, which hides the button.
    bool homeButtonEnable_ = true;
    /// The one to return to when the balances collapse.
    TopBarMode prevMode_ = TopBarMode::defaultMode;
};

}  // namespace Tavro::UI::Top

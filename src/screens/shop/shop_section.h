#pragma once

#include "core/process_wide.h"
#include "game_ui/fade_group.h"
#include "game_ui/navigator.h"
#include "game_ui/widgets/item_canvas.h"

namespace Tavro::UI {
class ButtonController_leg;
class Window;
}  // namespace Tavro::UI

namespace Tavro::UI::Shop {

/// One section of the shop's strip. The strip lays the sections out by their width and scrolls to them by id.
class ShopSection : public Rect {
public:
    /// The horizontal pitch that the strip gives it, in screen heights.
    static constexpr float kDefaultWidth = 0.803f;

    const ShopSectionID sectionID;
    virtual float sectionWidth() const { return kDefaultWidth; }

    virtual void Appear() { fades.Appear(); }
    virtual void Desappear() { fades.Desappear(); }

protected:
    explicit ShopSection(ShopSectionID id);

    /// The section's title at the top, the same in every section.
    void CreateTitle(std::string_view textKey);

    FadeGroup fades;
};

/// A tile of the shop that a tap opens. A drag over it scrolls the strip and taps nothing. Of all the tiles,
/// one window at a time is open.
class ShopCanvas : public DefaultItemCanvas {
public:
    /// True while a window that a tile opened is open.
    static inline ProcessWide<bool> windowOpenned = false;

    ShopCanvas(float width, float height, Rgba borderColor);

    void Update() override;
    ButtonController_leg& buttonController() const { return *buttonController_; }

protected:
    /// Unless another tile's window is open, opens this one and holds the guard until it closes.
    template <class Open>
    void OpenGuarded(Open open) {
        if (windowOpenned) {
            return;
        }
        Guard(*open());
    }

    void SetTapAction(Action action);
    /// A pressed tile dims to half.
    virtual void SetAnimation(float progress);

private:
    void Guard(Window& window);

    Ref<ButtonController_leg> buttonController_;
};

}  // namespace Tavro::UI::Shop

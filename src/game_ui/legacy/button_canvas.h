#pragma once

#include <cstdint>

#include "ui/sprites/sliced_images.h"

namespace Tavro::UI {

/// The looks of the older buttons: a colour on a common two-panel back, or a sprite of their own.
enum class buttonStyle : std::int32_t {
    blue,
    darkBlue,
    red,
    green,
    lightGreen,
    gray,
    brown,
    lemonYellow,
    borderedGreen,
    buttonOnMain,
    smallButton,
    infoButton,
    infoButton_2,
    darkGold,
    customColor,
    notAvailable,
};

/// The body of an older button. Sizes are in screen heights. It is transparent until `Appear`.
///
/// A colour look draws a shadow sprite with a back and a border panel over it; a sprite look draws its own
/// sprite. An inactive canvas turns any look grey, and keeps a new style until it is active again.
class ButtonCanvas : public Panel {
public:
    static constexpr Rgba kDefaultBorderColor{0.6118f, 0.8863f, 1, 1};

    ButtonCanvas(float width, float height, Rgba backColor, Rgba borderColor = kDefaultBorderColor);
    ButtonCanvas(float width, float height, enum buttonStyle style);

    virtual void Appear();
    virtual void Desappear();

    void SetButtonStyle(enum buttonStyle style);
    void SetButtonCanvasActive(bool active);
    void SetCommonButton();
    void CancelCommonStyle();
    void SetHoverColor();

    enum buttonStyle buttonStyle() const { return buttonStyle_; }
    bool canvasActive() const { return canvasActive_; }
    bool commonStyle() const { return commonStyle_; }
    bool appeared() const { return visible_; }
    Rgba backColor() const { return backColor_; }
    Rgba borderColor() const { return borderColor_; }
    Rgba hoverColor() const { return backColor_hower_; }
    /// Null unless the look is a colour.
    Panel* back() const { return back_.get(); }
    Panel* border() const { return border_.get(); }

private:
    ButtonCanvas();

    Ref<Panel> back_;
    Ref<Panel> border_;
    enum buttonStyle buttonStyle_ = buttonStyle::customColor;
    bool canvasActive_ = true;
    Rgba backColor_{};
    Rgba backColor_hide_{};
    Rgba borderColor_ = kDefaultBorderColor;
    Rgba borderColor_hide_{};
    Rgba backColor_init_{};
    Rgba borderColor_init_{};
    bool commonStyle_ = false;
    Rgba backColor_hower_{};
    bool visible_ = false;
};

/// Lighter for a dark colour and darker for a light one, by 0.2 of value, at full alpha.
Rgba PressedShadeOf(Rgba color);

}  // namespace Tavro::UI

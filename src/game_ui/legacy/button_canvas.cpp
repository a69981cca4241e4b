/*
 * Draws the body of a button from a table of looks and switches it between styles, active and
 * grey, shown and hidden. `SetButtonStyle` leads either to `SetCommonButton`, which builds or
 * recolours two panels, or to a sprite after those panels are dropped. The current colours are
 * working state that going grey overwrites, so they are recovered from the table or from the
 * constructor's copies. `visible_` decides whether a recolouring may show.
 */
#include "game_ui/legacy/button_canvas.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <fmt/core.h>

#include "game_ui/fades.h"
#include "ui/sprites/atlas.h"

namespace Tavro::UI {
namespace {

constexpr float kCanvasBorder = 0.0454f;
// The style constructor sets this border before it applies the look, so a button built as
// `borderedGreen` or `infoButton`, whose `drawnBorder` is 0, keeps it.
constexpr float kSpriteCanvasBorder = 49 / 1080.0f;
constexpr Rgba kInactiveGrey{0.5f, 0.5f, 0.5f, 1};

/// A look is either a pair of colours or a sprite of its own. A border of 0 keeps the drawn border.
struct Look {
    enum buttonStyle style;
    std::optional<Rgba> back;
    Rgba border = ButtonCanvas::kDefaultBorderColor;
    const char* sprite = nullptr;
    const char* atlas = "main";
    float slicePixels = 0;
    float drawnBorder = 0;
};

const Look kLooks[] = {
    {buttonStyle::blue, Rgba(0, 0.2f, 0.2667f, 1)},
    {buttonStyle::darkBlue, Rgba(0, 0.0667f, 0.098f, 1)},
    {buttonStyle::red, Rgba(0.7412f, 0.2157f, 0.1922f, 1)},
    {buttonStyle::green, Rgba(0.3843f, 0.6235f, 0.2f, 1)},
    {buttonStyle::lightGreen, Rgba(0.4614178f, 0.7169812f, 0.260413f, 1)},
    {buttonStyle::gray, Rgba(0.3f, 0.3f, 0.3f, 1)},
    {buttonStyle::brown, {}, {}, "button.brown", "main", 57, 57 / 1080.0f},
    {buttonStyle::lemonYellow, {}, {}, "button.lemon-yellow", "main", 18, 18 / 1080.0f},
    {buttonStyle::borderedGreen, {}, {}, "button.bordered_green", "main", 49},
    {buttonStyle::buttonOnMain, {}, {}, "main.canvas.small.black", "main", 10, 10 / 1080.0f},
    {buttonStyle::smallButton, {}, {}, "resultwindow.canvas", "race", 4, 4 / 1080.0f},
    {buttonStyle::infoButton, {}, {}, "button.info", "main", 49},
    {buttonStyle::infoButton_2, Rgba(0, 0.1961f, 0.2745f, 1), Rgba(0.4706f, 0.7294f, 0.8392f, 1)},
    {buttonStyle::darkGold, Rgba(0.608f, 0.522f, 0.118f, 1)},
    {buttonStyle::notAvailable, Rgba(0, 0.0667f, 0.098f, 0.63f), Rgba(0.6118f, 0.8863f, 1, 0.63f)},
};

// `customColor` has no row, because its colours live in the canvas itself; callers must handle
// null.
const Look* LookOf(enum buttonStyle style) {
    const auto found = std::find_if(std::begin(kLooks), std::end(kLooks),
                                    [style](const Look& look) { return look.style == style; });
    return found == std::end(kLooks) ? nullptr : &*found;
}

// Hue is returned as a fraction of the circle, from 0 up to 1. A grey has no hue and gets 0, and
// black gets saturation 0, so neither divides by zero.
Vector3 ToHsv(Vector3 rgb) {
    const float high = std::max({rgb.r, rgb.g, rgb.b});
    const float delta = high - std::min({rgb.r, rgb.g, rgb.b});
    float hue = 0;
    if (delta > 0) {
        if (high == rgb.r) {
            // Adding 6 before the wrap keeps the hue from going negative when blue exceeds green:
            // (0 - 0.5) / 1 becomes 5.5, not -0.5.
            hue = std::fmod((rgb.g - rgb.b) / delta + 6, 6.0f);
        } else if (high == rgb.g) {
            hue = (rgb.b - rgb.r) / delta + 2;
        } else {
            hue = (rgb.r - rgb.g) / delta + 4;
        }
    }
    return {hue / 6, high > 0 ? delta / high : 0, high};
}

Vector3 FromHsv(Vector3 hsv) {
    // Each channel starts at full value and loses up to value times saturation, depending on where
    // the hue lies from it. For pure red, hue 0, channel 5 has k = 5 and loses nothing, while
    // channels 3 and 1 both reach the clamp's 1 and drop to 0.
    const auto channel = [&](float n) {
        const float k = std::fmod(n + hsv.x * 6, 6.0f);
        return hsv.z - hsv.z * hsv.y * std::clamp(std::min(k, 4 - k), 0.0f, 1.0f);
    };
    return {channel(5), channel(3), channel(1)};
}

}  // namespace

Rgba PressedShadeOf(Rgba color) {
    Vector3 hsv = ToHsv(Vector3(color));
    // Hue and saturation stay as they are. The blue look's value of 0.2667 rises to 0.4667, the
    // red look's 0.7412 falls to 0.5412, and exactly 0.5 counts as light and falls to 0.3.
    hsv.z = std::clamp(hsv.z < 0.5f ? hsv.z + 0.2f : hsv.z - 0.2f, 0.0f, 1.0f);
    return {FromHsv(hsv), 1};
}

ButtonCanvas::ButtonCanvas() : Panel(Unit::SH(kCanvasBorder)) {
    SetName("ButtonCanvas");
}

ButtonCanvas::ButtonCanvas(float width, float height, Rgba backColor, Rgba borderColor) : ButtonCanvas() {
    // The `_init_` copies survive the grey of an inactive canvas. The colours must be set before
    // `SetButtonStyle`, which for `customColor` paints straight from them.
    backColor_ = backColor_init_ = backColor;
    borderColor_ = borderColor_init_ = borderColor;
    SetButtonStyle(buttonStyle::customColor);
    Style(fmt::format("width:{}sh;height:{}sh;color:#fff0;", width, height));
}

ButtonCanvas::ButtonCanvas(float width, float height, enum buttonStyle style) : ButtonCanvas() {
    SetBordrSize(Unit::SH(kSpriteCanvasBorder));
    SetButtonStyle(style);
    Style(fmt::format("width:{}sh;height:{}sh;color:#fff0;", width, height));
}

void ButtonCanvas::SetButtonStyle(enum buttonStyle style) {
    buttonStyle_ = style;
    if (!canvasActive_) {
        return;
    }
    if (style == buttonStyle::customColor) {
        return SetCommonButton();
    }
    const Look* look = LookOf(style);
    if (!look) {
        return;
    }
    if (look->back) {
        backColor_ = *look->back;
        borderColor_ = look->border;
        return SetCommonButton();
    }
    // This must come before the look's own border is set, since dropping the panels resets the
    // border size and would overwrite it.
    if (commonStyle_) {
        CancelCommonStyle();
    }
    SetSprite(Atlas::Get(look->atlas)[look->sprite], Unit(look->slicePixels));
    if (look->drawnBorder > 0) {
        SetBordrSize(Unit::SH(look->drawnBorder));
    }
}

void ButtonCanvas::SetCommonButton() {
    backColor_hide_ = WithAlpha(backColor_, 0);
    borderColor_hide_ = WithAlpha(borderColor_, 0);
    SetHoverColor();
    // The panels are built once; later calls only recolour them, until `CancelCommonStyle`
    // releases them.
    if (!commonStyle_) {
        const Atlas& main = Atlas::Get("main");
        constexpr std::string_view kPanelStyle =
            "width:100%;height:100%;center:0sh;middle:0sh;pixel-correction:0.011#sh;";
        SetSprite(main["card.canvas.shadow"], Unit(19));
        SetBordrSize(Unit::SH(0.01759f));
        Style("pixel-correction:0.004#sh;");
        back_ = Add<Panel>({"button back", kPanelStyle}, Unit::SH(0.02963f), main["button.common.back"], 32);
        border_ =
            Add<Panel>({"button border", kPanelStyle}, Unit::SH(0.02963f), main["button.common.border"], 32);
        border_->SetZIndex(2);
        commonStyle_ = true;
    }
    // A canvas that has not appeared gets the zero-alpha shades, so a restyle can't reveal it
    // early.
    back_->SetColor(visible_ ? backColor_ : backColor_hide_);
    border_->SetColor(visible_ ? borderColor_ : borderColor_hide_);
}

void ButtonCanvas::CancelCommonStyle() {
    SetBordrSize(Unit::SH(kCanvasBorder));
    Style("pixel-correction:0#sh;");
    Release(back_);
    Release(border_);
    commonStyle_ = false;
}

void ButtonCanvas::SetHoverColor() {
    backColor_hower_ = PressedShadeOf(backColor_);
}

void ButtonCanvas::SetButtonCanvasActive(bool active) {
    if (std::exchange(canvasActive_, active) == active) {
        return;
    }
    if (!active) {
        // A sprite look gets the two panels as well while it is grey. They are dropped when
        // `SetButtonStyle` applies the sprite again.
        backColor_ = borderColor_ = kInactiveGrey;
        SetCommonButton();
    } else if (buttonStyle_ != buttonStyle::customColor) {
        // The exchange above has already set `canvasActive_`; without that `SetButtonStyle` would
        // return before applying the look.
        SetButtonStyle(buttonStyle_);
    } else {
        backColor_ = backColor_init_;
        borderColor_ = borderColor_init_;
        SetCommonButton();
    }
}

void ButtonCanvas::Appear() {
    TintIn(*this);
    if (commonStyle_) {
        TintIn(*back_, backColor_);
        TintIn(*border_, borderColor_);
    }
    // Later recolourings now paint the shown colours directly, with no fade.
    visible_ = true;
}

void ButtonCanvas::Desappear() {
    TintOut(*this);
    if (commonStyle_) {
        TintOut(*back_, backColor_hide_);
        TintOut(*border_, borderColor_hide_);
    }
    visible_ = false;
}

}  // namespace Tavro::UI

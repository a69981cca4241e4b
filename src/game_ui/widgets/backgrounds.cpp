/*
 * Makes two backgrounds that are built transparent and wait for their owner to call for them: a
 * tinted panel, and gradient strips along both sides of a list.
 */
#include "game_ui/widgets/backgrounds.h"

#include "framework/timer.h"
#include "game_ui/fades.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/textured_rect.h"

namespace Tavro::UI {

// The full colour is kept apart, because the panel's own colour starts with zero alpha.
SimpleCanvas::SimpleCanvas(float width, float height, Rgba color)
    : Panel(ScreenHeight(0.0065f), Atlas::Get("main")["canvas.simple"], 7), shownColor_(color) {
    SetName("SimpleCanvas")
        .Width(ScreenHeight(width))
        .Height(ScreenHeight(height))
        .SetColor(WithAlpha(color, 0));
}

void SimpleCanvas::Appear() {
    TintIn(*this, shownColor_);
}

void SimpleCanvas::Desappear() {
    TintOut(*this, WithAlpha(shownColor_, 0));
}

ScreenGradientBack::ScreenGradientBack(float gradientWidth) {
    constexpr Rgba kGround{0, 0.1412f, 0.2f, 1};
    constexpr Rgba kGlow{0.098f, 0.2235f, 0.2745f, 1};
    SetName("ScreenGradientBack").Style("t:0sh;c:0sh;h:100%;");

    for (const ElementAlignH side : {ElementAlignH::left, ElementAlignH::right}) {
        // These are the alphas at a strip's two edges. The strip on the left goes from 1 to 0 and
        // the one on the right from 0 to 1, so both are solid outside and clear towards the
        // middle.
        const float left = side == ElementAlignH::left ? 1 : 0;
        const float right = 1 - left;
        const auto addStrip = [&](std::string_view style, Rgba bottom) {
            Add<TexturedRect>({"gradient", style})
                ->VertexPaint(WithAlpha(kGround, left), WithAlpha(kGround, right), WithAlpha(bottom, right),
                              WithAlpha(bottom, left))
                .Place(side, ScreenHeight(0))
                .Width(ScreenHeight(gradientWidth));
        };
        addStrip("t:0sh;h:65%;opacity:0;z-index:50;", kGround);
        // Starts in the ground colour that the upper strip ends with, so no seam shows at 65%.
        addStrip("t:65%;h:35%;opacity:0;z-index:50;", kGlow);
    }
}

void ScreenGradientBack::Appear() {
    Timer::Cancel(showTimer_);
    showTimer_ =
        Timer::Once(kFadeSeconds, {this, [this] { SetStripsOpacity(1); }}, "show side gradients timer");
}

void ScreenGradientBack::Desappear() {
    // Without this, a pending timer would bring the strips back after they were hidden.
    Timer::Cancel(showTimer_);
    SetStripsOpacity(0);
}

void ScreenGradientBack::SetStripsOpacity(float opacity) {
    EachChildren([opacity](Element& strip) { strip.SetOpacity(opacity); }, false);
}

}  // namespace Tavro::UI

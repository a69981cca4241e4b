#pragma once

#include <vector>

#include "ui/color_filling_style.h"
#include "ui/unit.h"

namespace YarroSDK::UI {

/// `justify` lays out like `left`.
enum class TextAlign : std::uint8_t { left, right, center, justify };
enum class TextVAlign : std::uint8_t { top, middle, bottom };
enum class TextDirection : std::uint8_t { leftToRight, rightToLeft };

/// What a span of markup can change.
struct SpanStyle {
    /// One font unit: the height of a line, and about one em.
    Unit charSize = 10;
    /// Shifts the glyphs down, in line heights.
    float lineOffset = 0;
    Rgba textColor = kWhite;
    /// At the bottom of a vertical gradient.
    Rgba textColor2 = kWhite;
};

/// How one label lays its text out, and what the last layout measured. Pixels count from the area's top left.
struct TextRenderingParams : SpanStyle {
    /// The step from line to line, in font units.
    float lineHeight = 1;
    Vector2 areaSize{-1, -1};
    TextAlign align = TextAlign::left;
    TextVAlign valign = TextVAlign::top;
    FontColorFilling colorFilling = FontColorFilling::none;
    /// Wraps the words that pass the area's width.
    bool multyline = true;
    bool pixelSnap = false;
    bool generatePositionMap = false;
    /// Tab stops.
    std::vector<float> columnsOffset;

    /// The box around all quads, which includes the glyphs' padding.
    Vector2 calculatedSize;
    /// With `generatePositionMap`: the pen and the line's top after each 16-bit unit of the text, before any
    /// alignment. It is longer than the text.
    std::vector<Vector2> charPosition;
};

}  // namespace YarroSDK::UI

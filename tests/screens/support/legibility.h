#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/image.h"
#include "ui/unit.h"

namespace YarroSDK::UI {
class Element;
}

namespace Tavro {

/// A text on screen that stands out too little from what is drawn beneath it.
struct IllegibleText {
    std::string name;
    std::string text;
    float contrast = 0;
    float wanted = 0;
};

/// A layer that dims what it covers and has a lower depth: the screen behind an open window, a window behind
/// its own pop-up, a taken shop tile's content, a quest slot's task while the slot waits for the server, or
/// all around a lesson's target. It covers its `cover`, or the whole screen without one; what lies in its
/// `hole` stays lit.
struct Dimming {
    const YarroSDK::UI::Element* layer;
    std::optional<YarroSDK::UI::StyleRect> cover;
    std::optional<YarroSDK::UI::StyleRect> hole;
};

/// The dimming of an element of a kind that the views do not know, such as the layers that a higher part of
/// the game lays over them; nothing for any other element. Asked only of visible elements opaque enough to
/// dim.
using DimmingOf = std::function<std::optional<Dimming>(YarroSDK::UI::Element&)>;

/// Measures every visible label of the tree: the colour of the glyphs' fill in `shown` against the ground
/// beside them, a tenth of the text's size beyond their edge (at least 2 px), where a stroke or a shadow
/// counts only if it is that wide. The glyphs are found in the same frame drawn again without strokes and
/// shadows, and without any text, so call it right after `shown` was read and before anything changes. A text
/// needs 4.5:1, a title of 0.05 sh and more 3:1. A text beneath a window's dimmed layer, or beneath a layer
/// that `otherDimming` finds, is out of play and not read.
std::vector<IllegibleText> FindIllegibleTexts(YarroSDK::UI::Element& root,
                                              const YarroSDK::Engine::Image& shown,
                                              const DimmingOf& otherDimming = {});

/// The contrast of two colours, from 1 to 21, as the accessibility guidelines define it.
float ContrastRatio(YarroSDK::Rgba first, YarroSDK::Rgba second);

}  // namespace Tavro

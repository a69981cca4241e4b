#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/image.h"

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

/// Measures every visible label of the tree: the colour of the glyphs' fill in `shown` against the ground
/// beside them, a tenth of the text's size beyond their edge (at least 2 px), where a stroke or a shadow
/// counts only if it is that wide. The glyphs are found in the same frame drawn again without strokes and
/// shadows, and without any text, so call it right after `shown` was read and before anything changes. A text
/// needs 4.5:1, a title of 0.05 sh and more 3:1.
std::vector<IllegibleText> FindIllegibleTexts(YarroSDK::UI::Element& root,
                                              const YarroSDK::Engine::Image& shown);

/// Whether the text of that element in that picture is one of those found too faint when the check was made
/// strict and not yet mended, as `tests/journeys/legibility-pending.txt` lists them. Each mend takes its line
/// out; nothing is added to the list.
bool MendPending(std::string_view step, std::string_view element);

/// The contrast of two colours, from 1 to 21, as the accessibility guidelines define it.
float ContrastRatio(YarroSDK::Rgba first, YarroSDK::Rgba second);

}  // namespace Tavro

#pragma once

#include <string>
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

/// Measures every visible label of the tree against the same frame drawn without any text: the colour of the
/// glyphs' cores in `shown` against the colour beneath them. The frame is drawn again, so call it right after
/// `shown` was read and before anything changes. A text needs 4.5:1, a title of 0.05 sh and more 3:1.
std::vector<IllegibleText> FindIllegibleTexts(YarroSDK::UI::Element& root,
                                              const YarroSDK::Engine::Image& shown);

/// The contrast of two colours, from 1 to 21, as the accessibility guidelines define it.
float ContrastRatio(YarroSDK::Rgba first, YarroSDK::Rgba second);

}  // namespace Tavro

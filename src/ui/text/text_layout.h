#pragma once

#include <string_view>

#include "ui/text/font.h"

namespace YarroSDK::UI {

/// The work of `Font::CreateTextMesh`. It keeps no state, so an embed's handlers may lay out other texts.
void LayOutText(Font& font, std::string_view text, TextRenderingParams& params, const TextMesh& textMesh);

}  // namespace YarroSDK::UI

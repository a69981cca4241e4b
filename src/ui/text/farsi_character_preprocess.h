#pragma once

#include <string>
#include <string_view>

namespace YarroSDK::UI::FarsiCharacterPreprocess {

/// Prepares Persian for a right-to-left layout, through `Font::SetStringPreprocess`: each letter takes the
/// form that joins its neighbours, runs of other characters are reversed, and tags stay as they are.
std::string ProcessString(std::string_view text);

}  // namespace YarroSDK::UI::FarsiCharacterPreprocess

#pragma once

#include <string>
#include <string_view>

#include "engine/render/shader.h"

namespace YarroSDK::Engine {

/// Puts the includes into a shader's text, takes the pragmas out, and fills `traits` from both. Throws
/// std::runtime_error, naming the file and line, for a pragma that it does not know or a missing include.
std::string PreprocessShader(std::string_view file, std::string_view text, ShaderTraits& traits);

}  // namespace YarroSDK::Engine

#pragma once

#include <map>
#include <string>

namespace YarroSDK::Engine {

/// A bundle file with these contents by path, made by the system's own tar.
std::string Tar(const std::map<std::string, std::string>& files);

}  // namespace YarroSDK::Engine

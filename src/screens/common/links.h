#pragma once

#include <string>

// The game's pages outside the game. Each is a setting of the build (TAVRO_<NAME>_URL in CMake).
namespace Tavro::UI::Links {

std::string storePage();
std::string privacyPolicy();
std::string termsOfUse();
std::string faq();

}  // namespace Tavro::UI::Links

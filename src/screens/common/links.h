#pragma once

#include <string>

// The game's pages outside the game. Each is a setting of the build (TAVRO_<NAME>_URL in CMake); the privacy
// policy, the terms and the answers left empty are the pages in the game's own files, in the language of the
// moment, or in English where that language has none.
namespace Tavro::UI::Links {

std::string storePage();
std::string privacyPolicy();
std::string termsOfUse();
std::string faq();

}  // namespace Tavro::UI::Links

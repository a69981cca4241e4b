#pragma once

#include <string>

// The game's pages outside the game. Each is a setting of the build (TAVRO_<NAME>_URL in CMake); one left
// empty is the page in the game's own files, in the language of the moment, or in English where that language
// has none.
namespace Tavro::UI::Links {

/// In the player's own program. Where the desktop has none, a message tells where the page is.
void Open(const std::string& url);
/// The text that tells where a link leads: a page of the game's own files as its path, broken between
/// folders into lines of at most `lineLength` characters.
std::string Whereabouts(const std::string& url, std::size_t lineLength);

std::string storePage();
std::string privacyPolicy();
std::string termsOfUse();
std::string faq();

}  // namespace Tavro::UI::Links

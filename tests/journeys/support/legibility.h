#pragma once

#include <string_view>
#include <vector>

#include "tests/screens/support/legibility.h"

namespace Tavro {

/// Measures the game's texts as `FindIllegibleTexts` does, where a lesson's dimmer also puts out of play what
/// it lies over, outside the hole that it leaves about its target.
std::vector<IllegibleText> FindIllegibleTextsInTheGame(YarroSDK::UI::Element& root,
                                                       const YarroSDK::Engine::Image& shown);

/// Whether the text of that element in that picture is one of those found too faint when the check was made
/// strict and not yet mended, as `tests/journeys/legibility-pending.txt` lists them. Each mend takes its line
/// out; nothing is added to the list.
bool MendPending(std::string_view step, std::string_view element);

}  // namespace Tavro

#pragma once

#include <string>
#include <string_view>

// A label's text may hold spans, which nest: "<* c:d81; s:1.2;>gold</> and plain".
//     c, a   the colour, and the second colour of a gradient: 3 or 6 hexadecimal digits
//     s      scales the size
//     o      shifts the glyphs down, in line heights
//     x      moves the pen, in screen heights from the left
//     e      leaves room for the embed of that name
// Only a key's first letter counts, "=" may stand for ":", and a span left open lasts to the end. Colours
// show only in a label with a colour filling.
namespace YarroSDK::UI {

/// The text in a form that prints as it stands and is never read as markup, alone or inside a template. Pass
/// everything that a player wrote through it. The length in characters stays the same.
std::string LiteralText(std::string_view text);

/// The character that one of a literal text stands for. Any other is itself.
char32_t PrintedCharacter(char32_t character);

}  // namespace YarroSDK::UI

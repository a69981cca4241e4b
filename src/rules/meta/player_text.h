#pragma once

#include <string_view>

namespace Tavro {

/// Characters that draw nothing of their own yet change what is shown around them, or stand in for a letter:
/// controls, format characters (direction overrides, zero-width spaces and joiners, the soft hyphen), the
/// line and paragraph separators, and the Hangul fillers, which are letters by class but blank when alone.
/// The blank braille cell is not among them: it is a drawn character of braille, a blank like a space.
bool IsHiddenCharacter(char32_t character);
/// A mark that combines with the character before it (accents, vowel signs, enclosing marks).
bool IsCombiningMark(char32_t character);

/// Well formed and without hidden characters, but for line feeds where `lines` allows them. This holds for
/// every text that one player writes for others to read.
bool IsShowableText(std::string_view text, bool lines);
/// Something in it can be seen, and no combining mark stands at its start or piles more than two high on one
/// character, which is as many as the game's scripts need.
bool IsClearName(std::string_view name);

}  // namespace Tavro

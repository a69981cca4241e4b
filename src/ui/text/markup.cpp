#include "ui/text/markup.h"

#include "core/text.h"

namespace YarroSDK::UI {
namespace {

// The characters that begin a tag have stand-ins among the code points that Unicode leaves to programs.
constexpr std::u32string_view kTagCharacters = U"<*/";
constexpr char32_t kFirstStandIn = 0xFDD0;

}  // namespace

std::string LiteralText(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    for (std::size_t i = 0; i < characters.size(); ++i) {
        // The first character may follow a "<" of the template.
        const std::size_t which = kTagCharacters.substr(0, i == 0 ? 3 : 1).find(characters[i]);
        if (which != std::u32string_view::npos) {
            characters[i] = kFirstStandIn + which;
        }
    }
    return EncodeUtf8(characters);
}

char32_t PrintedCharacter(char32_t character) {
    const char32_t which = character - kFirstStandIn;
    return which < kTagCharacters.size() ? kTagCharacters[which] : character;
}

}  // namespace YarroSDK::UI

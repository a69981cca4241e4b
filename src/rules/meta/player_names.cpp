#include "rules/meta/player_names.h"

#include <algorithm>

#include "core/text.h"

namespace Tavro {
namespace {

constexpr std::size_t kMinNameLength = 3;
constexpr std::size_t kMaxNameLength = 16;

/// Beyond ASCII this rules out only the blocks of spaces, marks and symbols.
bool IsLetterOrDigit(char32_t c) {
    if (c < 0xC0) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    }
    return c != U'×' && c != U'÷' && (c < 0x2000 || (c >= 0x3040 && c < 0xD800));
}

}  // namespace

ChangeNameResult CheckNameForm(std::string_view name) {
    if (name.empty()) {
        return ChangeNameResult::nameIsNull;
    }
    if (Utf16Length(name) < kMinNameLength) {
        return ChangeNameResult::nameIsShort;
    }
    if (Utf16Length(name) > kMaxNameLength) {
        return ChangeNameResult::nameIsLong;
    }
    if (!std::ranges::all_of(DecodeUtf8(name), IsLetterOrDigit)) {
        return ChangeNameResult::nameForbidden;
    }
    return ChangeNameResult::success;
}

}  // namespace Tavro

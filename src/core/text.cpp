/*
 * Trims, splits, replaces, measures and re-cases UTF-8 text. The functions that look at whole
 * characters share one path: DecodeUtf8 makes code points, a loop counts, cuts or shifts them, and
 * EncodeUtf8 writes them back unchecked, which works because decoding has already put U+FFFD for
 * broken bytes. Trim, Split and ReplaceAll compare bytes instead and leave broken ones as they
 * are.
 */
#include "core/text.h"

#include <iterator>

#include <utf8cpp/utf8.h>

namespace YarroSDK {
namespace {

/// A run of capitals whose small letters lie a fixed distance away.
struct CaseRun {
    char32_t firstCapital;
    char32_t lastCapital;
    int toSmall;
};

// The signs × and ÷ sit in the gaps of the Latin runs, so they stay unchanged. A distance can be
// negative: Ÿ is U+0178 and ÿ is U+00FF, which gives -121, hence the subtraction in int.
constexpr CaseRun kCaseRuns[] = {
    {U'A', U'Z', U'a' - U'A'}, {U'À', U'Ö', U'à' - U'À'},           {U'Ø', U'Þ', U'ø' - U'Ø'},
    {U'Œ', U'Œ', U'œ' - U'Œ'}, {U'Ÿ', U'Ÿ', int{U'ÿ'} - int{U'Ÿ'}}, {U'Ѐ', U'Џ', U'ѐ' - U'Ѐ'},
    {U'А', U'Я', U'а' - U'А'},
};

enum class LetterCase { capital, small };

std::string ChangeCase(std::string_view text, LetterCase wanted) {
    std::u32string characters = DecodeUtf8(text);
    for (char32_t& character : characters) {
        for (const CaseRun& run : kCaseRuns) {
            // For capitals the shift is undone first, then tested: я, U+044F, less 32 is Я,
            // U+042F, inside its run. A character below the distance wraps to a huge value and
            // matches no run.
            const char32_t capital = wanted == LetterCase::small ? character : character - run.toSmall;
            if (capital >= run.firstCapital && capital <= run.lastCapital) {
                character = wanted == LetterCase::small ? capital + run.toSmall : capital;
                break;
            }
        }
    }
    return EncodeUtf8(characters);
}

std::size_t Utf16Units(char32_t character) {
    return character > 0xFFFF ? 2 : 1;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kBlanks);
    // Without this, substr would throw for a text that is blank or empty.
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos;) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 forever. What was put in is not searched again, so "aaa"
    // with "aa" to "a" gives "aa".
    for (std::size_t found; !from.empty() && (found = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

std::u32string DecodeUtf8(std::string_view text) {
    constexpr char32_t kReplacement = 0xFFFD;
    std::u32string characters;
    characters.reserve(text.size());
    for (auto next = text.begin(); next != text.end();) {
        const auto broken = utf8::find_invalid(next, text.end());
        utf8::unchecked::utf8to32(next, broken, std::back_inserter(characters));
        next = broken;
        if (next != text.end()) {
            characters += kReplacement;
            // Only one byte is skipped, so one broken sequence can yield several replacements.
            ++next;
        }
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    utf8::unchecked::utf32to8(characters.begin(), characters.end(), std::back_inserter(text));
    return text;
}

bool IsValidUtf8(std::string_view text) {
    return utf8::is_valid(text.begin(), text.end());
}

std::size_t Utf16Length(std::string_view text) {
    std::size_t length = 0;
    for (const char32_t character : DecodeUtf8(text)) {
        length += Utf16Units(character);
    }
    return length;
}

std::string CutToUtf16Length(std::string_view text, std::size_t length) {
    std::u32string kept;
    for (const char32_t character : DecodeUtf8(text)) {
        // Testing before subtracting keeps the unsigned length from wrapping.
        if (Utf16Units(character) > length) {
            break;
        }
        length -= Utf16Units(character);
        kept += character;
    }
    return EncodeUtf8(kept);
}

std::string ToUpper(std::string_view text) {
    return ChangeCase(text, LetterCase::capital);
}

std::string ToLower(std::string_view text) {
    return ChangeCase(text, LetterCase::small);
}

}  // namespace YarroSDK

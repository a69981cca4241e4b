#include "rules/meta/player_names.h"

#include <algorithm>
#include <utility>

#include "core/text.h"
#include "rules/meta/player_text.h"

namespace Tavro {
namespace {

constexpr std::size_t kMinNameLength = 3;
constexpr std::size_t kMaxNameLength = 16;

/// Beyond ASCII this rules out the blocks of spaces and symbols, combining marks, and the fillers that are
/// letters by class but show nothing.
bool IsLetterOrDigit(char32_t c) {
    if (c < 0xC0) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    }
    return c != U'×' && c != U'÷' && (c < 0x2000 || (c >= 0x3040 && c < 0xD800)) && !IsCombiningMark(c) &&
           !IsHiddenCharacter(c);
}

/// The letter without its accent, from U+00C0 to U+017F; '.' keeps the letter as it is.
constexpr std::u32string_view kPlainLatin =
    U"aaaaaa.ceeeeiiii"
    U"dnooooo.ouuuuy.."
    U"aaaaaa.ceeeeiiii"
    U"dnooooo.ouuuuy.y"
    U"aaaaaaccccccccdd"
    U"ddeeeeeeeeeegggg"
    U"gggghhhhiiiiiiii"
    U"ii..jjkkklllllll"
    U"lllnnnnnnnnnoooo"
    U"oo..rrrrrrssssss"
    U"ssttttttuuuuuuuu"
    U"uuuuwwyyyzzzzzzf";
constexpr char32_t kFirstAccented = 0xC0;

/// Cyrillic and Greek letters that pass for Latin ones or digits, small or capital. Each pair is (look-alike,
/// the form it is read as).
constexpr std::pair<char32_t, char32_t> kLookAlikes[] = {
    {U'а', U'a'}, {U'в', U'b'}, {U'г', U'r'}, {U'е', U'e'}, {U'ё', U'e'}, {U'з', U'3'}, {U'и', U'u'},
    {U'й', U'u'}, {U'к', U'k'}, {U'м', U'm'}, {U'н', U'h'}, {U'о', U'0'}, {U'п', U'n'}, {U'р', U'p'},
    {U'с', U'c'}, {U'т', U't'}, {U'у', U'y'}, {U'х', U'x'}, {U'ь', U'b'}, {U'ѕ', U's'}, {U'і', U'1'},
    {U'ї', U'1'}, {U'ј', U'j'}, {U'һ', U'h'}, {U'ӏ', U'1'}, {U'Ӏ', U'1'}, {U'ү', U'y'}, {U'Ү', U'y'},
    {U'ԁ', U'd'}, {U'ԛ', U'q'}, {U'ԝ', U'w'}, {U'Ԛ', U'q'}, {U'Ԝ', U'w'}, {U'α', U'a'}, {U'β', U'b'},
    {U'γ', U'y'}, {U'ε', U'e'}, {U'η', U'n'}, {U'ι', U'1'}, {U'κ', U'k'}, {U'μ', U'u'}, {U'ν', U'v'},
    {U'ο', U'0'}, {U'ρ', U'p'}, {U'τ', U't'}, {U'υ', U'u'}, {U'χ', U'x'}, {U'ω', U'w'}, {U'ϲ', U'c'},
    {U'ϳ', U'j'}, {U'ά', U'a'}, {U'έ', U'e'}, {U'ή', U'n'}, {U'ί', U'1'}, {U'ό', U'0'}, {U'ύ', U'u'},
    {U'ώ', U'w'}, {U'Α', U'a'}, {U'Β', U'b'}, {U'Ε', U'e'}, {U'Ζ', U'z'}, {U'Η', U'h'}, {U'Ι', U'1'},
    {U'Κ', U'k'}, {U'Μ', U'm'}, {U'Ν', U'n'}, {U'Ο', U'0'}, {U'Ρ', U'p'}, {U'Τ', U't'}, {U'Υ', U'y'},
    {U'Χ', U'x'}, {U'ɡ', U'g'},
};

/// O, I and l pass for the digits of a default name.
char32_t ReadAsDigit(char32_t c) {
    return c == U'o' ? U'0' : c == U'i' || c == U'l' ? U'1' : c;
}

char32_t ReadAs(char32_t c) {
    if (c < kFirstAccented) {
        return ReadAsDigit(c);
    }
    if (c - kFirstAccented < kPlainLatin.size()) {
        const char32_t plain = kPlainLatin[c - kFirstAccented];
        return plain != U'.' ? ReadAsDigit(plain) : c;
    }
    const auto* found = std::ranges::find(kLookAlikes, c, &std::pair<char32_t, char32_t>::first);
    return found != std::end(kLookAlikes) ? found->second : c;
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

std::string NameSkeleton(std::string_view name) {
    std::u32string skeleton;
    for (const char32_t c : DecodeUtf8(ToLower(name))) {
        if (!IsCombiningMark(c) && !IsHiddenCharacter(c)) {
            skeleton += ReadAs(c);
        }
    }
    return EncodeUtf8(skeleton);
}

}  // namespace Tavro

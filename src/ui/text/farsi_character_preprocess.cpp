/*
 * Replaces each Arabic or Persian letter with the form that fits its neighbours, and reverses the
 * runs of other characters between them. ProcessString makes one pass over the decoded text:
 * letters and tags are appended in their order, while anything else is inserted at runStart, the
 * end of the last letter or tag. The flag joined carries from one letter to the next whether they
 * connect.
 */
#include "ui/text/farsi_character_preprocess.h"

#include <algorithm>

#include "core/text.h"

namespace YarroSDK::UI::FarsiCharacterPreprocess {
namespace {

/// Unicode lists a letter's forms in a row: isolated, final and, if it joins the next letter, initial and
/// medial.
struct FarsiCharacterVariant {
    char32_t letter;
    char32_t isolated;
    bool joinsNext = true;
};

constexpr FarsiCharacterVariant kVariants[] = {
    {0x622, 0xFE81, false}, {0x623, 0xFE83, false}, {0x624, 0xFE85, false}, {0x625, 0xFE87, false},
    {0x626, 0xFE89},        {0x627, 0xFE8D, false}, {0x628, 0xFE8F},        {0x629, 0xFE93, false},
    {0x62A, 0xFE95},        {0x62B, 0xFE99},        {0x62C, 0xFE9D},        {0x62D, 0xFEA1},
    {0x62E, 0xFEA5},        {0x62F, 0xFEA9, false}, {0x630, 0xFEAB, false}, {0x631, 0xFEAD, false},
    {0x632, 0xFEAF, false}, {0x633, 0xFEB1},        {0x634, 0xFEB5},        {0x635, 0xFEB9},
    {0x636, 0xFEBD},        {0x637, 0xFEC1},        {0x638, 0xFEC5},        {0x639, 0xFEC9},
    {0x63A, 0xFECD},        {0x641, 0xFED1},        {0x642, 0xFED5},        {0x643, 0xFED9},
    {0x644, 0xFEDD},        {0x645, 0xFEE1},        {0x646, 0xFEE5},        {0x647, 0xFEE9},
    {0x648, 0xFEED, false}, {0x649, 0xFEEF, false}, {0x64A, 0xFEF1},        {0x67E, 0xFB56},
    {0x686, 0xFB7A},        {0x698, 0xFB8A, false}, {0x6A9, 0xFB8E},        {0x6AF, 0xFB92},
    {0x6CC, 0xFBFC},
};

const FarsiCharacterVariant* FindVariant(char32_t character) {
    const auto* found = std::ranges::find_if(kVariants, [&](const FarsiCharacterVariant& variant) {
        // A letter that is already in its isolated form is matched too, and so can still be
        // joined.
        return variant.letter == character || variant.isolated == character;
    });
    return found == std::end(kVariants) ? nullptr : found;
}

bool IsArabicScript(char32_t character) {
    return (character >= 0x600 && character <= 0x6FF) || (character >= 0xFE70 && character <= 0xFEFF);
}

/// Zero if the text does not begin with a tag.
std::size_t TagLength(std::u32string_view text) {
    // A tag without its closing bracket gives zero, and its characters are then handled as
    // ordinary text.
    const std::size_t end = text.starts_with(U"<*") || text.starts_with(U"</") ? text.find(U'>') : text.npos;
    return end == text.npos ? 0 : end + 1;
}

}  // namespace

std::string ProcessString(std::string_view text) {
    const std::u32string source = DecodeUtf8(text);
    std::u32string result;
    std::size_t runStart = 0;
    bool joined = false;
    for (std::size_t i = 0; i < source.size(); ++i) {
        if (const std::size_t length = TagLength(std::u32string_view(source).substr(i))) {
            runStart = result.append(source, i, length).size();
            // One less than the length, because the loop adds one itself.
            i += length - 1;
        } else if (const FarsiCharacterVariant* variant = FindVariant(source[i])) {
            // At the last letter the index equals the size, where a constant string yields a null
            // character, which joins nothing.
            const bool joinsNext = variant->joinsNext && IsArabicScript(source[i + 1]);
            // The offsets are 0 isolated, 1 final, 2 initial and 3 medial. For 0x628 followed by
            // 0x627, the first becomes 0xFE8F + 2 = 0xFE91 and the second, joined, 0xFE8D + 1 =
            // 0xFE8E.
            result += static_cast<char32_t>(variant->isolated + (joined ? 1 : 0) + (joinsNext ? 2 : 0));
            runStart = result.size();
            joined = joinsNext;
        } else {
            // Each character goes in front of the earlier ones of its run, so "abc" comes out as
            // "cba".
            result.insert(runStart, 1, source[i]);
            joined = false;
        }
    }
    return EncodeUtf8(result);
}

}  // namespace YarroSDK::UI::FarsiCharacterPreprocess

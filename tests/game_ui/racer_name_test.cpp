#include "game_ui/widgets/racer_name.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/text.h"

namespace Tavro::UI {
namespace {

/// The pen after each of `units` 16-bit units and one more, when every unit is 10 pixels wide.
std::vector<Vector2> ends(std::size_t units) {
    std::vector<Vector2> pens;
    for (std::size_t i = 1; i <= units + 1; ++i) {
        pens.emplace_back(10.0f * static_cast<float>(i), 0);
    }
    return pens;
}

TEST(RacerName, IsCutBetweenCharactersWhereTheLabelRunsOutOfRoom) {
    // An astral character takes two 16-bit units.
    EXPECT_EQ(FitName("Ёжик", ends(4), 45), "Ёжик");
    EXPECT_EQ(FitName("Ёжик_Гонщик", ends(11), 45), "Ёжик..") << "the fifth starts at 40, the sixth at 50";
    EXPECT_EQ(FitName("Я", ends(1), 1), "Я") << "a single character is never cut";
    EXPECT_EQ(FitName("ab\U0001F3CEcdef", ends(8), 45), "ab\U0001F3CE..");
    EXPECT_EQ(FitName("abcdef", ends(1), 100), "abc..") << "a measure that ends early keeps what it covers";
    EXPECT_EQ(ShortenName("Владислав_Гонщик", 15), "Владислав_Гонщ..");
    EXPECT_EQ(ShortenName("Владислав_Гонщи", 15), "Владислав_Гонщи");
}

TEST(RacerName, IsCutByWholeCharactersBeforeTheLimit) {
    struct Case {
        std::string name;
        std::string shown;
    };
    const Case cases[] = {
        {"Short", "Short"},
        {"Sixsix", "Sixsix"},
        {"Exactly7", "Exact.."},          // the 7th character starts at 60: it and the one before go
        {"АлександрВеликий", "Алекс.."},  // two bytes each, one unit each
        {"😀😀😀😀😀😀😀", "😀😀.."},              // two units each: positions 0, 20, 40, 60
        {"Name5", "Name5"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(FitName(test.name, ends(Utf16Length(test.name)), 60), test.shown) << test.name;
    }
}

}  // namespace
}  // namespace Tavro::UI

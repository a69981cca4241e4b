/*
 * Pins what a chest gives and how long it takes to open, arena by arena, from rules parsed out of
 * short JSON texts. The cases centre on the edges: arenas below the first, absurdly high ones, and
 * fields left out.
 */
#include "rules/chest.h"

#include <limits>

#include <gtest/gtest.h>

#include "core/json.h"

namespace Tavro {
namespace {

ChestContentAmount Amount(std::string_view rule) {
    return ChestContentAmount::Parse(Json::Parse(rule));
}

// Arenas 0 and 1 both give the starting figures. Growth is slower than compounding: arena 5 gives
// 172, where 100 × 1.2^4 would be 207. A factor below one does not shrink the amount, a negative
// result is raised to 0, and one too large for an int stops at its maximum.
TEST(ChestAmount, GivesTheRangeOfItsRuleAtAnArena) {
    constexpr auto kGrowing = R"({"_i":1,"vs":100,"vf":1.2,"ds":50,"df":1.1})";
    constexpr int kHuge = std::numeric_limits<int>::max();
    const struct {
        const char* rule;
        int arena;
        Range<int> expected;
    } cases[] = {
        {kGrowing, 0, {100, 150}},
        {kGrowing, 1, {100, 150}},
        {kGrowing, 2, {120, 175}},
        {kGrowing, 5, {172, 240}},
        {kGrowing, 10, {240, 331}},
        {R"({"_i":1,"vs":100,"vf":2.0,"ds":50,"df":1.5})", 3, {365, 475}},
        {R"({"_i":1,"vs":100,"vf":0.5})", 2, {100, 100}},
        {R"({"_i":1,"vs":1,"ds":1,"vc":-5})", 1, {0, 0}},
        {R"({"_i":2,"sp":1})", 1, {0, 0}},
        {R"({"_i":3,"cnt":5})", 7, {5, 5}},
        {R"({"_i":4,"min":2,"max":4})", 7, {2, 4}},
        // An arena from the wire can be absurd; the figures then settle at once.
        {kGrowing, kHuge, {kHuge, kHuge}},
        {R"({"_i":1,"vf":1.2})", kHuge, {0, 0}},
        {R"({"_i":1,"vs":1,"vf":1e39})", kHuge, {0, 0}},
    };
    for (const auto& [rule, arena, expected] : cases) {
        EXPECT_EQ(Amount(rule).GetRange(arena), expected) << rule << " at arena " << arena;
    }
    // The second argument rounds both ends to its multiples, and rounding the largest int must not
    // overflow.
    EXPECT_EQ(Amount(kGrowing).GetRange(3, 10), (Range<int>{140, 200}));
    EXPECT_EQ(Amount(R"({"_i":3,"cnt":2147483647})").GetRange(1, 10), (Range<int>{kHuge, kHuge}));
    EXPECT_THROW(Amount(R"({"_i":9})"), std::runtime_error);
}

// Arena 5 of 10 is halfway from sp to mp: 0.05 + 0.25 × 0.5 = 0.175. Without ma there is no
// division by zero, and mp is given.
TEST(ChestAmount, ChanceGrowsUpToItsLastArena) {
    const ChestContentAmount chance = Amount(R"({"_i":2,"sp":0.05,"mp":0.3,"ma":10})");
    EXPECT_FLOAT_EQ(*chance.GetProbability(5), 0.175f);
    EXPECT_FLOAT_EQ(*chance.GetProbability(12), 0.3f);
    EXPECT_FLOAT_EQ(*Amount(R"({"_i":2,"mp":0.4})").GetProbability(0), 0.4f);
    EXPECT_FALSE(Amount(R"({"_i":3})").GetProbability(1));
    // Worked out in single precision at every arena, so at its last one this chance stays a hair under 0.1.
    const ChestContentAmount scarce = Amount(R"({"_i":2,"sp":0.02,"mp":0.1,"ma":10})");
    EXPECT_LT(*scarce.GetProbability(10), 0.1f);
    // Exact equality holds because the arena is capped, not the chance; returning mp itself past
    // the end would give 0.1.
    EXPECT_EQ(*scarce.GetProbability(12), *scarce.GetProbability(10));
}

// The index is the arena less 2, held within the list: arena 3 takes entry 1 and arena 9 the last.
// An empty list falls back to 24 hours.
TEST(ChestRules, OpenTimesBeginAtTheSecondArena) {
    const ChestRules chest = ChestRules::Parse(Json::Parse(R"({"time":[3600,7200,14400]})"));
    for (const auto& [arena, seconds] : {std::pair{0, 3600}, {2, 3600}, {3, 7200}, {9, 14400}}) {
        EXPECT_EQ(chest.GetOpenTime(arena), seconds) << "arena " << arena;
    }
    EXPECT_EQ(ChestRules::Parse(Json::Parse(R"({"time":[]})")).GetOpenTime(3), 86400);
}

}  // namespace
}  // namespace Tavro

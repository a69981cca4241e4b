#include <gtest/gtest.h>

#include "screens/path/path_of_champion.h"

namespace Tavro::UI::PathOfChampion {
namespace {

struct SpanCase {
    std::vector<int> thresholds;
    int score;
    PathStageSpan expected;
};

// A track of one stage or none must not reach for the threshold before the last.
TEST(PathStageSpan, FollowsTheScoreAcrossTheThresholds) {
    const SpanCase cases[] = {
        {{10, 15, 30}, 4, {1, 0, 10}},    // below the first stage
        {{10, 15, 30}, 10, {2, 10, 15}},  // a threshold reached passes its stage
        {{10, 15, 30}, 20, {3, 15, 30}},
        {{10, 15}, 22, {2, 10, 15}},  // past the last: the last span, full and beyond
        {{10, 15}, 15, {2, 10, 15}},
        {{5}, 3, {1, 0, 5}},
        {{5}, 9, {1, 0, 5}},
        {{}, 0, {1, 0, 0}},
        {{}, 12, {1, 0, 0}},
    };
    for (const SpanCase& each : cases) {
        const PathStageSpan span = PathStageSpan::Of(each.thresholds, each.score);
        SCOPED_TRACE(::testing::Message() << each.thresholds.size() << " stages, score " << each.score);
        EXPECT_EQ(span.number, each.expected.number);
        EXPECT_EQ(span.lower, each.expected.lower);
        EXPECT_EQ(span.upper, each.expected.upper);
    }
}

}  // namespace
}  // namespace Tavro::UI::PathOfChampion

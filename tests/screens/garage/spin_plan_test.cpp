/*
 * Checks the plan for a spin over a set of car cards: how many turns each card makes, which card
 * keeps turning as long as the won one, and which inputs are refused. The turn counts of a whole
 * plan are compared with GetRotationCountArray, which has a table of its own, and the weighted
 * draw of the fake card is tested separately through FakeIndex. Random is given fixed seeds, so a
 * failure can be repeated.
 */
#include "screens/garage/collection/spin_plan.h"

#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/random.h"

namespace Tavro::UI::SpinPlan {
namespace {

using testing::ElementsAreArray;

// Models are numbered from 1 in the order of the weights, so the car at index 2 has model 3; the
// tests speak of cars by index.
std::vector<CarCollectionItem> Cars(std::initializer_list<int> weights) {
    std::vector<CarCollectionItem> cars;
    int model = 1;
    for (const int weight : weights) {
        cars.push_back({static_cast<CarPrefabID>(model++), weight});
    }
    return cars;
}

TEST(SpinPlan, TheOtherCardsDropOutInWavesOfHalfOfThoseLeft) {
    const struct {
        std::size_t others;
        std::vector<int> counts;
        int nextStep;
    } cases[] = {
        {0, {}, 1},
        {1, {1}, 2},
        {2, {1, 2}, 3},
        {4, {1, 1, 2, 3}, 4},
        {5, {1, 1, 1, 2, 3}, 4},
        {8, {1, 1, 1, 1, 2, 2, 3, 4}, 5},
    };
    // Each wave takes half of the cards left, rounded up, and turns once more than the wave
    // before. Of 5 others, 3 stop after one turn, 1 after two and 1 after three, and nextStep is
    // the number after that, 4.
    for (const auto& each : cases) {
        const RotationCounts counts = GetRotationCountArray(each.others);
        EXPECT_THAT(counts.counts, ElementsAreArray(each.counts)) << each.others;
        EXPECT_EQ(counts.nextStep, each.nextStep) << each.others;
    }
}

TEST(SpinPlan, TheWonAndTheFakeCardTurnLongestAndTheOthersShareTheWaves) {
    const struct {
        std::size_t cards;
        std::size_t won;
        int last;
    } cases[] = {{2, 0, 1}, {2, 1, 1}, {3, 2, 3}, {6, 0, 5}, {6, 3, 5}, {7, 6, 5}, {10, 4, 6}, {13, 12, 6}};
    // With ten cards, 8 others use up four waves and nextStep is 5, but the won and the fake card
    // turn 6 times, one more still. With two cards there are no others and both turn once.
    for (const auto& each : cases) {
        // All cars are alike here, so neither model nor weight can favour one of them as the fake.
        const std::vector<CarCollectionItem> cars(each.cards, CarCollectionItem{CarPrefabID{}, 10});
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            Random random(seed);
            const Plan plan = Make(cars, each.won, random);
            // Stops the test on a wrong size, since the checks below index the rotations by card.
            ASSERT_EQ(plan.rotations.size(), each.cards);
            EXPECT_EQ(plan.won, each.won);
            EXPECT_NE(plan.fake, plan.won) << each.cards << " cards, seed " << seed;
            EXPECT_EQ(plan.last, each.last) << each.cards;
            EXPECT_EQ(plan.rotations[plan.won], plan.last);
            EXPECT_EQ(plan.rotations[plan.fake], plan.last);
            std::vector<int> others;
            for (std::size_t i = 0; i < each.cards; ++i) {
                if (i != plan.won && i != plan.fake) {
                    others.push_back(plan.rotations[i]);
                    EXPECT_LT(plan.rotations[i], plan.last);
                }
            }
            // Which card falls into which wave is left open, so the counts are sorted to match the
            // rising array.
            std::ranges::sort(others);
            EXPECT_THAT(others, ElementsAreArray(GetRotationCountArray(each.cards - 2).counts));
        }
    }
}

TEST(SpinPlan, TheFakeCardIsNeverTheWonOneAndRarerCarsAreLikelier) {
    const struct {
        const char* what;
        std::vector<CarCollectionItem> cars;
        std::size_t won;
        std::size_t onlyFake;
    } certain[] = {
        {"a car without a weight is never drawn", Cars({10, 0, 10}), 0, 2},
        {"nothing to draw gives the first other card", Cars({0, 0, 0}), 1, 0},
        {"nothing to draw, with the first card won", Cars({0, 0, 0}), 0, 1},
        {"the only other card of two", Cars({5, 5}), 0, 1},
    };
    for (const auto& each : certain) {
        // Each of these cases has one possible answer, so it must hold for every seed.
        for (std::uint64_t seed = 1; seed <= 50; ++seed) {
            Random random(seed);
            EXPECT_EQ(FakeIndex(each.cars, each.won, random), each.onlyFake) << each.what;
        }
    }

    // Weights 1 and 10 make the rarer car ten times as likely.
    const std::vector<CarCollectionItem> cars = Cars({5, 10, 1});
    Random random(7);
    int rare = 0;
    for (int draw = 0; draw < 1100; ++draw) {
        // The first car is won, which leaves weights 10 and 1. Their chances stand as 1/10 to 1,
        // so the car of weight 1 should take 10/11 of the draws, about 1000 of 1100; an even draw
        // would give about 550. The bounds below leave room for chance.
        rare += FakeIndex(cars, 0, random) == 2 ? 1 : 0;
    }
    EXPECT_GT(rare, 900);
    EXPECT_LT(rare, 1050);
}

TEST(SpinPlan, OneCardHasNoSpin) {
    Random random(1);
    EXPECT_THROW(Make(Cars({10}), 0, random), std::invalid_argument);
    // Two cards have indices 0 and 1, so a won index of 2 is just out of range.
    EXPECT_THROW(Make(Cars({10, 10}), 2, random), std::invalid_argument);
}

}  // namespace
}  // namespace Tavro::UI::SpinPlan

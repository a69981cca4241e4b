/*
 * Settles in advance how a card spin ends: which card stops just before the won one, and how many
 * turns each card makes. Make checks its input, has FakeIndex draw the second-to-last card, then
 * deals the shuffled counts from GetRotationCountArray to the rest. Nothing is kept between calls,
 * and chance comes in only through the caller's Random.
 */
#include "screens/garage/collection/spin_plan.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/random.h"

namespace Tavro::UI::SpinPlan {
namespace {

// The share in the draw is the inverse of the weight: 1 gives 1.0 and 4 gives 0.25. The test keeps
// a weight of 0 from dividing.
float WeightOf(const CarCollectionItem& car) {
    return car.RandomWeight > 0 ? 1.0f / static_cast<float>(car.RandomWeight) : 0.0f;
}

/// Each count gets a random key below the list's length, and the list is sorted stably by key.
std::vector<int> Shuffled(const std::vector<int>& counts, Random& random) {
    std::vector<std::pair<int, int>> keyed;
    keyed.reserve(counts.size());
    for (const int count : counts) {
        keyed.emplace_back(random.Range(0, static_cast<int>(counts.size())), count);
    }
    std::ranges::stable_sort(keyed, {}, &std::pair<int, int>::first);
    std::vector<int> shuffled;
    shuffled.reserve(keyed.size());
    for (const auto& [key, count] : keyed) {
        shuffled.push_back(count);
    }
    return shuffled;
}

}  // namespace

std::size_t FakeIndex(const std::vector<CarCollectionItem>& cars, std::size_t won, Random& random) {
    float total = 0;
    for (std::size_t i = 0; i < cars.size(); ++i) {
        if (i != won) {
            total += WeightOf(cars[i]);
        }
    }
    const float drawn = random.Range(0.0f, total);
    float sum = 0;
    for (std::size_t i = 0; i < cars.size(); ++i) {
        if (i == won) {
            continue;
        }
        sum += WeightOf(cars[i]);
        // Strictly greater, so a card with no share cannot be taken even when `drawn` is 0. With
        // shares of 1.0 and 0.25, a draw of 1.1 passes the first card and takes the second.
        if (sum > drawn) {
            return i;
        }
    }
    // The won card must not be the fake one too: the others' counts would run one short.
    return won == 0 && cars.size() > 1 ? 1 : 0;
}

RotationCounts GetRotationCountArray(std::size_t count) {
    RotationCounts result;
    int current = 1;
    while (result.counts.size() < count) {
        const std::size_t left = count - result.counts.size();
        // Rounding up adds at least one count per pass, so the loop ends. A `count` of 5 gives 1,
        // 1, 1, 2, 3 and a `nextStep` of 4.
        result.counts.insert(result.counts.end(), (left + 1) / 2, current);
        ++current;
    }
    result.nextStep = current;
    return result;
}

Plan Make(const std::vector<CarCollectionItem>& cars, std::size_t won, Random& random) {
    if (cars.size() < 2 || won >= cars.size()) {
        throw std::invalid_argument("A spin needs two cards or more, and the won one among them");
    }
    Plan plan{.won = won, .fake = FakeIndex(cars, won, random), .rotations = std::vector<int>(cars.size())};
    if (cars.size() > 2) {
        const RotationCounts others = GetRotationCountArray(cars.size() - 2);
        const std::vector<int> counts = Shuffled(others.counts, random);
        std::size_t next = 0;
        for (std::size_t i = 0; i < cars.size(); ++i) {
            if (i != plan.won && i != plan.fake) {
                plan.rotations[i] = counts.at(next++);
            }
        }
        // With seven cards the others reach 3 turns and the last two make 5. With only two cards
        // this is skipped and `last` stays 1.
        plan.last = others.nextStep + 1;
    }
    plan.rotations[plan.won] = plan.last;
    plan.rotations[plan.fake] = plan.last;
    return plan;
}

}  // namespace Tavro::UI::SpinPlan

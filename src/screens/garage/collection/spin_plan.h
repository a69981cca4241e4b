#pragma once

#include <vector>

#include "game/meta/car_collection.h"

namespace YarroSDK {
class Random;
}

namespace Tavro::UI::SpinPlan {

/// The card that stops face down last, just before the won one: any but `won`, the less likely cars the
/// likelier. A car without a weight is never drawn, and when nothing is drawn the first other card is taken.
/// Gives `won` itself only for a single card.
std::size_t FakeIndex(const std::vector<CarCollectionItem>& cars, std::size_t won, Random& random);

/// How many turns each of `count` other cards makes before it stops face down: half of them one, half of the
/// rest two, and so on. `nextStep` is one more than the highest.
struct RotationCounts {
    std::vector<int> counts;
    int nextStep = 1;
};
RotationCounts GetRotationCountArray(std::size_t count);

/// How the cards of two or more turn: the others drop out in waves, then the fake card, and half a turn
/// later the won one.
struct Plan {
    std::size_t won = 0;
    std::size_t fake = 0;
    /// For each card, the passes of its result side at full speed.
    std::vector<int> rotations;
    /// Those of the won and the fake card, the most of all.
    int last = 1;
};
/// The counts of the others are shuffled; `won` is an index into `cars`, of which there are at least two.
Plan Make(const std::vector<CarCollectionItem>& cars, std::size_t won, Random& random);

}  // namespace Tavro::UI::SpinPlan

#pragma once

#include <functional>
#include <vector>

#include "commands/meta/car_collection.h"

namespace Tavro::UI::SpinPlan {

/// A random number from 0 to `max`, ends included.
using Draw = std::function<float(float max)>;

/// The card that stops face down last, just before the won one: any but `won`, the less likely cars the
/// likelier. A car without a weight is never drawn, and when nothing is drawn the first other card is taken.
/// Gives `won` itself only for a single card.
std::size_t FakeIndex(const std::vector<CarCollectionItem>& cars, std::size_t won, const Draw& draw);

/// How many turns each of `count` other cards makes before it stops face down: half of them one, half of the
/// rest two, and so on. `nextStep` is one more than the highest.
struct RotationCounts {
    std::vector<int> counts;
    int nextStep = 1;
};
RotationCounts GetRotationCountArray(std::size_t count);

}  // namespace Tavro::UI::SpinPlan

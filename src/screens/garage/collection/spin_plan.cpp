#include "screens/garage/collection/spin_plan.h"

namespace Tavro::UI::SpinPlan {
namespace {

float WeightOf(const CarCollectionItem& car) {
    return car.RandomWeight > 0 ? 1.0f / static_cast<float>(car.RandomWeight) : 0.0f;
}

}  // namespace

std::size_t FakeIndex(const std::vector<CarCollectionItem>& cars, std::size_t won, const Draw& draw) {
    float total = 0;
    for (std::size_t i = 0; i < cars.size(); ++i) {
        if (i != won) {
            total += WeightOf(cars[i]);
        }
    }
    const float drawn = draw(total);
    float sum = 0;
    for (std::size_t i = 0; i < cars.size(); ++i) {
        if (i == won) {
            continue;
        }
        sum += WeightOf(cars[i]);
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
        result.counts.insert(result.counts.end(), (left + 1) / 2, current);
        ++current;
    }
    result.nextStep = current;
    return result;
}

}  // namespace Tavro::UI::SpinPlan

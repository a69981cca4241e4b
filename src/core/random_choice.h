#pragma once

#include <concepts>
#include <cstddef>
#include <limits>
#include <utility>
#include <vector>

#include "core/numbers.h"
#include "core/random.h"

namespace YarroSDK {

/// An item of a weighted choice.
template <class T>
concept IRandomWithWeight = requires(const T& item) {
    { item.GetWeight() } -> std::convertible_to<int>;
};

/// Takes a random item out of a list that is not empty.
template <class T>
T ExtrudeRandom(std::vector<T>& list, Random& random) {
    const auto chosen = list.begin() + static_cast<std::ptrdiff_t>(random.Index(list.size()));
    T item = std::move(*chosen);
    list.erase(chosen);
    return item;
}

namespace Detail {

/// The list's size when the fraction reaches beyond the last item.
template <IRandomWithWeight T>
std::size_t FindByWeight(const std::vector<T>& list, float totalWeightModif) {
    int total = 0;
    for (const T& item : list) {
        total += item.GetWeight();
    }
    int rest = AddHalfAndTruncate(static_cast<double>(static_cast<float>(total) * totalWeightModif));
    std::size_t index = 0;
    while (index < list.size() && (rest -= list[index].GetWeight()) >= 1) {
        ++index;
    }
    return index;
}

}  // namespace Detail

/// The item that lies at the fraction `totalWeightModif` (0 to 1) of the total `GetWeight()`; index 0 when
/// there is none.
template <IRandomWithWeight T>
std::size_t GetRandomIndexByWeight(const std::vector<T>& list, float totalWeightModif) {
    const std::size_t index = Detail::FindByWeight(list, totalWeightModif);
    return index < list.size() ? index : 0;
}

template <IRandomWithWeight T>
T GetRandomByWeight(const std::vector<T>& list, float totalWeightModif) {
    const std::size_t index = Detail::FindByWeight(list, totalWeightModif);
    return index < list.size() ? list[index] : T{};
}

inline int GenerateRandomSeed(Random& random) {
    return random.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

/// Makes a generator repeatable for a while, and then lets it go on where it was.
class RandomStates {
public:
    explicit RandomStates(Random& random) : random_(random) {}

    void PushRandomState(int seed) {
        saved_.push_back(std::exchange(random_, Random(static_cast<std::uint64_t>(seed))));
    }

    /// Throws std::out_of_range without a matching push.
    void PopRandomSeed() {
        random_ = saved_.at(saved_.size() - 1);
        saved_.pop_back();
    }

private:
    Random& random_;
    std::vector<Random> saved_;
};

}  // namespace YarroSDK

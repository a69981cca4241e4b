#pragma once

#include <algorithm>
#include <vector>

#include "core/random.h"

namespace Tavro::Server {

/// One of the items, each as likely as its weight says. Throws std::out_of_range if none has any.
template <class Items, class WeightOf>
const auto& DrawByWeight(Random& random, const Items& items, WeightOf weightOf) {
    std::vector<const typename Items::value_type*> lots;
    for (const auto& item : items) {
        lots.insert(lots.end(), static_cast<std::size_t>(weightOf(item)), &item);
    }
    return *random.Pick(lots);
}

/// Only the items that are wanted; but all of them, if none is.
template <class Item, class IsWanted>
std::vector<Item> Preferring(std::vector<Item> items, IsWanted isWanted) {
    if (std::ranges::any_of(items, isWanted)) {
        std::erase_if(items, [&](const Item& item) { return !isWanted(item); });
    }
    return items;
}

}  // namespace Tavro::Server

#pragma once

#include "core/namespaces.h"

namespace YarroSDK {

/// Two bounds. Whether `max` belongs to the range is its user's rule.
template <class T>
struct Range {
    T min{};
    T max{};

    bool operator==(const Range&) const = default;
};

}  // namespace YarroSDK

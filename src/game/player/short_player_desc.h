#pragma once

#include <cstdint>
#include <string>

#include "core/namespaces.h"

namespace YarroSDK {
class Json;
}

namespace Tavro {

/// A player as leaderboards, member lists and the chat show them.
struct ShortPlayerDesc {
    static ShortPlayerDesc Parse(const Json& source);

    /// Whether this is the local player.
    bool isPlayer() const;

    // Each changes this one and returns a copy of it.
    ShortPlayerDesc SetName(std::string newName);
    ShortPlayerDesc SetClanName(std::string newClanName);
    ShortPlayerDesc SetRating(int newRating);

    bool operator==(const ShortPlayerDesc&) const = default;

    std::uint64_t uid = 0;
    std::string name;
    int rating = 0;
    bool online = false;
    /// Empty without a clan.
    std::string clanName;
};

}  // namespace Tavro

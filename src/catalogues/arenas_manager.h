#pragma once

#include <span>

#include "rules/race/arenas.h"

namespace Tavro {

/// The game's arena ladder. It is empty until the first full state.
class ArenasManager {
public:
    /// Takes the full state's "arenas" object.
    static void ParseInitData(const Json& arenas) { ladder_ = ArenaLadder::Parse(arenas); }
    static void Shutdown() { ladder_ = {}; }

    static std::span<const ArenaInfo> lobies() { return ladder_.lobies; }
    static int tolerance() { return ladder_.tolerance; }
    /// Both throw std::out_of_range when there is no such arena.
    static const ArenaInfo& GetLobyByInedx(int index) { return ladder_.GetLobyByInedx(index); }
    static const ArenaInfo& GetLobyByRating(int rating) { return ladder_.GetLobyByRating(rating); }

private:
    static inline ArenaLadder ladder_;
};

}  // namespace Tavro

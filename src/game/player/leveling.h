#pragma once

#include <vector>

#include "core/range.h"
#include "game/player/player_state_component.h"

namespace Tavro {

class Leveling final : public PlayerStateComponent {
public:
    void Parse(const Json& source) override;
    /// Replaces the table of the experience at which each level begins, from a list of numbers. The current
    /// level and its range are left as they are until the experience next changes.
    void SetInitData(const Json& levelTable);

    /// Any sign. The level follows one step at a time, and stops at the first and the last.
    void AddExpa(int delta);
    /// The experience of a level, its `max` excluded. The last level has no end.
    Range<int> GetLevelRange(int ofLevel) const;

    Observable<int, Leveling> experience{"experience"};
    /// From 1.
    Observable<int, Leveling> level{"level"};
    Observable<Range<int>, Leveling> currentRange{"level"};

private:
    void CheckLevel();
    void SetLevel(int newLevel);
    int lastLevel() const { return static_cast<int>(thresholds_.size()); }

    /// The experience at which each level begins. Never empty.
    std::vector<int> thresholds_{0};
};

}  // namespace Tavro

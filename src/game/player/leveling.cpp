/*
 * Derives the level from experience and a table of thresholds. AddExpa changes the experience, and
 * CheckLevel then moves the level until its range holds that value.
 */
#include "game/player/leveling.h"

#include <algorithm>
#include <limits>

#include "core/json.h"
#include "rules/saturated.h"

namespace Tavro {

void Leveling::Parse(const Json& source) {
    // The table goes first because SetLevel reads it for the range. An empty one leaves the
    // current table in place.
    if (const Json& table = source.GetArray("levelTable"); !table.empty()) {
        SetInitData(table);
    }
    experience.SetValue(source.GetInt("expa"));
    SetLevel(source.GetInt("level"));
}

void Leveling::SetInitData(const Json& levelTable) {
    thresholds_.clear();
    for (const Json& threshold : levelTable) {
        thresholds_.push_back(threshold.AsInt());
    }
    if (thresholds_.empty()) {
        thresholds_.push_back(0);
    }
}

void Leveling::AddExpa(int delta) {
    experience.SetValue(SaturatedSum(experience, delta));
    CheckLevel();
}

Range<int> Leveling::GetLevelRange(int ofLevel) const {
    // The clamped level is also the index of the next threshold. With thresholds 0, 100 and 300,
    // level 2 gives 100 to 300.
    const auto next = static_cast<std::size_t>(std::clamp(ofLevel, 1, lastLevel()));
    return {thresholds_[next - 1],
            next < thresholds_.size() ? thresholds_[next] : std::numeric_limits<int>::max()};
}

void Leveling::CheckLevel() {
    while (level > 1 && experience < currentRange.value().min) {
        SetLevel(std::min(level - 1, lastLevel()));
    }
    while (level < lastLevel() && experience >= currentRange.value().max) {
        SetLevel(std::max(level + 1, 1));
    }
}

void Leveling::SetLevel(int newLevel) {
    level.SetValue(newLevel);
    currentRange.SetValue(GetLevelRange(newLevel));
}

}  // namespace Tavro

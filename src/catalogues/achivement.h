#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/namespaces.h"
#include "rules/meta/progress_ids.h"

namespace YarroSDK {
class Json;
}

namespace Tavro {
class CatalogueEntry;
}

namespace Tavro::Achivements {

enum class StageType { counter = 1, timeLow };

/// Reached at `targetCount`; its progress bar begins at `startCount`.
struct CounterStage {
    int targetCount = 0;
    int startCount = 0;
};

/// Reached with a time of `targetTime` seconds or less; its progress bar begins at `startTime`.
struct TimeLowStage {
    float targetTime = 0;
    float startTime = 0;
};

struct Stage {
    /// Nothing for an unknown kind.
    static std::optional<Stage> Parse(AchivementID owner, const CatalogueEntry& source);

    std::string targetDesc() const;

    AchivementID owner{};
    int silver = 0;
    int gold = 0;
    std::variant<CounterStage, TimeLowStage> goal;
};

/// A long-running goal in stages. What this version does not know leaves an empty place, in the catalogue and
/// among the stages, because the server counts both by position. Missing values read as 0; neither they nor
/// an unknown id or stage kind are reported, but a value of the wrong kind is.
struct Achivement {
    static void ParseInitData(const Json& source);
    static const std::vector<std::optional<Achivement>>& bindings();
    static std::optional<Achivement> Create(const CatalogueEntry& source);

    std::string title() const;

    AchivementID id{};
    std::vector<std::optional<Stage>> stages;
};

}  // namespace Tavro::Achivements

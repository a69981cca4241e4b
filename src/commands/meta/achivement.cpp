/*
 * Loads the list of achievements and builds their texts. `ParseInitData` fills a catalogue shared
 * by the whole program, and `bindings` gives access to it; before loading it is empty. Entries and
 * stages that cannot be understood stay in their lists as empty optionals, so the others keep
 * their positions and readers must check each one.
 */
#include "commands/meta/achivement.h"

#include <fmt/core.h>

#include "core/json.h"
#include "framework/localization.h"
#include "game/thousandths.h"

namespace Tavro::Achivements {
namespace {

std::vector<std::optional<Achivement>> catalogue;

// Builds keys such as "achievement.3.title" for id 3. The number is part of the key, so
// renumbering an id would detach its texts.
std::string TextKey(AchivementID id, std::string_view part) {
    return fmt::format("achievement.{}.{}", static_cast<int>(id), part);
}

}  // namespace

std::optional<Stage> Stage::Parse(AchivementID owner, const Json& source) {
    Stage stage{owner, source.GetInt("_s"), source.GetInt("_g")};
    switch (source.GetEnum<StageType>("_t")) {
        case StageType::counter:
            stage.goal = CounterStage{source.GetInt("cnt"), source.GetInt("scnt")};
            return stage;
        case StageType::timeLow:
            stage.goal =
                TimeLowStage{FromThousandths(source.GetInt("time")), FromThousandths(source.GetInt("sTime"))};
            return stage;
    }
    // Reached for a stage type that the switch does not know.
    return std::nullopt;
}

std::string Stage::targetDesc() const {
    const std::string key = TextKey(owner, "desc");
    if (const auto* counter = std::get_if<CounterStage>(&goal)) {
        return Localization::GetFormatetString(key, counter->targetCount);
    }
    // Anything but a counter is taken for a time limit; `std::get` would throw for a further kind
    // of goal.
    return Localization::GetFormatetString(key, std::get<TimeLowStage>(goal).targetTime);
}

void Achivement::ParseInitData(const Json& source) {
    // Loading again replaces the catalogue instead of adding to it, which invalidates pointers to
    // its entries.
    catalogue.clear();
    for (const Json& entry : source.GetArray("list")) {
        catalogue.push_back(Create(entry));
    }
}

const std::vector<std::optional<Achivement>>& Achivement::bindings() {
    return catalogue;
}

std::optional<Achivement> Achivement::Create(const Json& source) {
    Achivement achivement{source.GetEnum<AchivementID>("id")};
    // Relies on `winner` and `updater` being the lowest and the highest id.
    if (achivement.id < AchivementID::winner || achivement.id > AchivementID::updater) {
        return std::nullopt;
    }
    for (const Json& stage : source.GetArray("stg")) {
        achivement.stages.push_back(Stage::Parse(achivement.id, stage));
    }
    return achivement;
}

std::string Achivement::title() const {
    return Localization::GetString(TextKey(id, "title"));
}

}  // namespace Tavro::Achivements

/*
 * Turns the server's list of achievements into a catalogue kept for the whole process, and gives
 * titles and stage descriptions in the player's language. `ParseInitData` rebuilds the catalogue
 * through `Create`, which calls `Stage::Parse` for each stage. Texts are found by keys built from
 * the achievement's number, such as "achievement.3.title", so renumbering an id also changes its
 * texts.
 */
#include "catalogues/achivement.h"

#include <fmt/core.h>

#include "catalogues/catalogue_entry.h"
#include "catalogues/thousandths.h"
#include "core/json.h"
#include "framework/localization.h"

namespace Tavro::Achivements {
namespace {

std::vector<std::optional<Achivement>> catalogue;

std::string TextKey(AchivementID id, std::string_view part) {
    return fmt::format("achievement.{}.{}", static_cast<int>(id), part);
}

}  // namespace

std::optional<Stage> Stage::Parse(AchivementID owner, const CatalogueEntry& source) {
    Stage stage{owner, source.Int("_s"), source.Int("_g")};
    const bool timed = owner == AchivementID::bestQuarter;
    switch (static_cast<StageType>(source.Int("_t"))) {
        case StageType::counter: stage.goal = CounterStage{source.Int("cnt"), source.Int("scnt")}; break;
        case StageType::timeLow:
            stage.goal =
                TimeLowStage{FromThousandths(source.Int("time")), FromThousandths(source.Int("sTime"))};
            break;
        default: return std::nullopt;
    }
    // A kind that does not suit the achievement is reported, but the stage keeps the goal it was
    // sent with. A `bestQuarter` stage of type 1 stays a `CounterStage`, and `targetDesc` then
    // formats a count.
    if (timed != std::holds_alternative<TimeLowStage>(stage.goal)) {
        source.Report("_t", timed ? "counts where the achievement compares a time"
                                  : "compares a time where the achievement counts");
    }
    return stage;
}

std::string Stage::targetDesc() const {
    const std::string key = TextKey(owner, "desc");
    if (const auto* counter = std::get_if<CounterStage>(&goal)) {
        return Localization::GetFormatetString(key, counter->targetCount);
    }
    // What is no `CounterStage` must be a `TimeLowStage`, as the variant has just these two; with
    // a third, `std::get` could throw here.
    return Localization::GetFormatetString(key, std::get<TimeLowStage>(goal).targetTime);
}

// Replaces the whole catalogue, so pointers to entries taken from `bindings()` before a new parse
// no longer hold.
void Achivement::ParseInitData(const Json& source) {
    catalogue.clear();
    for (const CatalogueEntry& entry : CatalogueEntry("achievements", source).Items("list", "entry")) {
        catalogue.push_back(Create(entry));
    }
}

const std::vector<std::optional<Achivement>>& Achivement::bindings() {
    return catalogue;
}

std::optional<Achivement> Achivement::Create(const CatalogueEntry& source) {
    Achivement achivement{static_cast<AchivementID>(source.Int("id"))};
    // Only the two ends of the enum are compared, so an id added beyond `updater` stays unknown
    // until this bound moves.
    if (achivement.id < AchivementID::winner || achivement.id > AchivementID::updater) {
        return std::nullopt;
    }
    for (const CatalogueEntry& stage : source.Items("stg", "stage")) {
        achivement.stages.push_back(Stage::Parse(achivement.id, stage));
    }
    return achivement;
}

std::string Achivement::title() const {
    return Localization::GetString(TextKey(id, "title"));
}

}  // namespace Tavro::Achivements

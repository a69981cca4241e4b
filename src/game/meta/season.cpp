/*
 * Holds the current season and the one before it, and builds both from the server's data.
 * ParseInitData must run first, since current() dereferences its season without a check and both
 * Get and SetNewSeason rely on it. After that SetNewSeason shifts the current season into the
 * previous place, UpdateSeasons marks those whose time is up, and Shutdown releases both.
 */
#include "game/meta/season.h"

#include <stdexcept>

#include "core/json.h"
#include "framework/application.h"
#include "framework/services/metrics_controller.h"

namespace Tavro {
namespace {

Ref<Season> currentSeason;
Ref<Season> prevSeason;

// Being [[noreturn]], it lets SeasonReward::Create end in this call without returning a value.
[[noreturn]] void FailOnRewardType(SeasonRewardType type) {
    const std::string message = "Unknown reward type: " + EnumName(type);
    MetricsController::LogCustomEvent(CustomEventsNames::issue, {"season", {{"reward", message}}});
    MetricsController::LogError("Season", message, "Create\nSeasonReward");
    throw std::runtime_error("unknown rewrd type " + EnumName(type));
}

std::vector<SeasonStage> ParseStages(const Json& list) {
    std::vector<SeasonStage> stages;
    for (const Json& source : list) {
        // The position in the list is the stage's number, shared by the stage and its two rewards:
        // the third entry gets 2.
        const int stage = static_cast<int>(stages.size());
        stages.push_back({stage, source.GetInt("threshold"),
                          SeasonReward::Create(stage, source.GetJSON("base"), false),
                          SeasonReward::Create(stage, source.GetJSON("pass"), true)});
    }
    return stages;
}

}  // namespace

SeasonReward SeasonReward::Create(int stage, const Json& source, bool isPass) {
    const auto type = source.GetEnum<SeasonRewardType>("type");
    const auto carID = source.GetEnum<CarPrefabID>("car");
    // type() works the kind out from the variant's index plus one, so each case must build the
    // alternative at its own type's place. A value with no case drops out of the switch to the
    // failure below.
    switch (type) {
        case SeasonRewardType::silver: return {stage, isPass, Seasons::RewardSilver{source.GetInt("amount")}};
        case SeasonRewardType::gold: return {stage, isPass, Seasons::RewardGold{source.GetInt("amount")}};
        case SeasonRewardType::chest:
            return {stage, isPass,
                    Seasons::RewardChest{ChestDescription::Parse(source.GetJSON("chest")),
                                         source.GetInt("count")}};
        case SeasonRewardType::car: return {stage, isPass, Seasons::RewardCar{carID}};
        case SeasonRewardType::carStyle:
            return {stage, isPass, Seasons::RewardCarStyle{carID, source.GetInt("vid")}};
    }
    FailOnRewardType(type);
}

void Season::ParseInitData(const Json& source) {
    currentSeason = Make<Season>(source.GetJSON("current"));
    if (const Json* prev = source.TryGetJSON("prev")) {
        prevSeason = Make<Season>(*prev);
    }
}

void Season::Shutdown() {
    currentSeason = {};
    prevSeason = {};
}

Season& Season::current() {
    return *currentSeason;
}

Season& Season::Get(int id) {
    // An id that matches neither season gives the current one: with 8 current and 7 before it,
    // Get(7) finds the previous season and Get(5) returns 8. A caller that needs an exact match
    // must compare `id`.
    return current().id != id && prevSeason && prevSeason->id == id ? *prevSeason : current();
}

void Season::SetNewSeason(Ref<Season> season) {
    if (season->id != current().id) {
        // With 8 current and 7 before it, a new 9 makes 8 the previous season and lets go of 7.
        prevSeason = std::exchange(currentSeason, std::move(season));
    }
}

void Season::UpdateSeasons() {
    for (Season* season : {prevSeason.get(), currentSeason.get()}) {
        // The moment of expiry itself counts as over. The previous season may be absent, hence the
        // null test.
        if (season && Application::serverTime() >= season->expireTime) {
            season->complited.SetValue(true);
        }
    }
}

Season::Season(const Json& source)
    : id(source.GetInt("id")),
      expireTime(source.GetInt("expire")),
      stages(ParseStages(source.GetArray("stages"))) {}

}  // namespace Tavro

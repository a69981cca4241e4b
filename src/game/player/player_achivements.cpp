/*
 * Follows each achievement's watched value and works out when the reward of its current stage can
 * be taken. A new count or time goes into count_ or time_ and then through CheckCurrentStage,
 * which updates stageReady. That in turn triggers Recount, which totals the ready stages over all
 * achievements. CorrectStage is the one place that moves the stage, and it ends in the same check.
 */
#include "game/player/player_achivements.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/json.h"
#include "core/numbers.h"
#include "framework/localization.h"
#include "game/player/player_clan.h"
#include "game/player/player_state.h"
#include "game/player/statistic.h"

namespace Tavro {
namespace {

using Achivements::CounterStage;
using Achivements::TimeLowStage;

// Null means that the achievement does not follow a count, and the constructor then watches the
// best quarter time instead.
const ObservableValuePrivate<int>* WatchedCount(AchivementID id) {
    const Statistic& statistic = *Player().Statistic;
    switch (id) {
        case AchivementID::winner: return &statistic.winsCount;
        case AchivementID::racer: return &statistic.raceCount;
        case AchivementID::chestOpen: return &statistic.chestOpened;
        case AchivementID::questMaster: return &statistic.quetsCompleted;
        case AchivementID::shopBuyer: return &statistic.shopOffers;
        case AchivementID::collector: return &statistic.carsCount;
        case AchivementID::updater: return &statistic.cardUpdatesCount;
        case AchivementID::donator: return &Player().ClanInfo->totalDonation;
        default: return nullptr;
    }
}

}  // namespace

AchivementData::AchivementData(Achivements::Achivement achivement, int stageIndex)
    : achivement(std::move(achivement)) {
    // Comes before the binding, so that a value delivered by an observer is judged against the
    // right stage.
    CorrectStage(stageIndex);
    // The parameter of the same name has been moved from, so the member must be named through
    // `this`.
    if (const ObservableValuePrivate<int>* watched = WatchedCount(this->achivement.id)) {
        watched->BindObserver(this, [this](int count) {
            count_ = count;
            CheckCurrentStage();
        });
    } else {
        Player().Statistic->bestTimeQuarter.BindObserver(this, [this](float time) {
            time_ = time;
            CheckCurrentStage();
        });
    }
}

const Achivements::Stage* AchivementData::currentStage() const {
    if (achivement.stages.empty()) {
        return nullptr;
    }
    // The index may equal the number of stages once all are done: 3 of 3 then gives stages[2]. The
    // empty case is handled above, as size() - 1 would wrap around.
    const auto& stage =
        achivement.stages[std::min(static_cast<std::size_t>(stageIndex_), achivement.stages.size() - 1)];
    return stage ? &*stage : nullptr;
}

template <class Goal>
const Goal* AchivementData::goal() const {
    const Achivements::Stage* stage = currentStage();
    const bool timed = achivement.id == AchivementID::bestQuarter;
    // The goal's type must also fit the value being watched, which the id decides. Otherwise a
    // time goal could be compared with a time_ that is never filled.
    return stage && timed == std::is_same_v<Goal, TimeLowStage> ? std::get_if<Goal>(&stage->goal) : nullptr;
}

float AchivementData::getStageProgress() const {
    if (const auto* counter = goal<CounterStage>()) {
        // From a start of 10 to a target of 20, a count of 15 gives 0.5, and 20 or more gives 1.
        return count_ >= counter->targetCount
                   ? 1
                   : InverseLerp(static_cast<float>(counter->startCount),
                                 static_cast<float>(counter->targetCount), static_cast<float>(count_));
    }
    const auto* timed = goal<TimeLowStage>();
    // Times improve downwards, so the start is the larger number: from 14 to 12, a time of 13
    // gives 0.5. A time of 0 means none yet and counts as no progress.
    return timed && time_ > 0 ? InverseLerp(timed->startTime, timed->targetTime, time_) : 0;
}

std::string AchivementData::getStageProgressText() const {
    if (const auto* counter = goal<CounterStage>()) {
        return fmt::format("{} / {}", count_, counter->targetCount);
    }
    return time_ > 0 ? Localization::GetFormatetString("timer.seconds", FormatNumber(time_, "0.0")) : "---";
}

void AchivementData::IncrementStage() {
    if (!complited) {
        CorrectStage(stageIndex_ + 1);
    }
}

void AchivementData::CorrectStage(int stageIndex) {
    stageIndex_ = std::max(0, stageIndex);
    // Set before the check, which reads it. Stage 3 of 3 is complete, stage 2 is not.
    complited.SetValue(static_cast<std::size_t>(stageIndex_) >= achivement.stages.size());
    CheckCurrentStage();
    currentStageIndex.SetValue(stageIndex_);
}

void AchivementData::CheckCurrentStage() {
    const auto* counter = goal<CounterStage>();
    const auto* timed = goal<TimeLowStage>();
    const bool reached =
        counter ? count_ >= counter->targetCount : timed && time_ > 0 && time_ <= timed->targetTime;
    // Once all stages are done the last one is still the current stage and its goal still met, so
    // without the second test its reward would be offered again.
    stageReady.SetValue(reached && !complited);
}

void PlayerAchivements::Parse(const Json& source) {
    for (const auto& achivement : Achivements::Achivement::bindings()) {
        // The size so far is the index of this achievement, in the server's list as well as in the
        // catalogue.
        const int stageIndex = source.GetArray("list").GetInt(static_cast<int>(achivementData_.size()));
        // An empty place gets a null entry, or all later achievements would read the wrong stage.
        achivementData_.push_back(achivement ? Make<AchivementData>(*achivement, stageIndex) : nullptr);
        if (achivement) {
            achivementData_.back()->stageReady.BindObserver(this, &PlayerAchivements::Recount);
        }
    }
}

void PlayerAchivements::Recount() {
    const auto ready =
        std::ranges::count_if(achivementData_, [](const auto& data) { return data && data->stageReady; });
    readyStagesCount.SetValue(static_cast<int>(ready));
}

}  // namespace Tavro

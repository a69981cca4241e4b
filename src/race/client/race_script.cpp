/*
 * Turns the lessons that the race server sends into hints and unlocked buttons. A chunk only
 * stores the latest lesson; Update takes it up once the race is in a state that can show it, and a
 * change of race state sets a first lesson of its own. Both paths end in ShowLesson, which unlocks
 * a button if the lesson needs one and then announces the lesson.
 */
#include "race/client/race_script.h"

#include "race/client/race_client.h"
#include "race/client/race_display.h"
#include "race/match/match_data.h"

namespace Tavro {

RaceScript::RaceScript(RaceClient& race) : race_(race) {
    race.onStateChanged.Subscribe(this, &RaceScript::RaceStateChanged);
}

void RaceScript::BindHUD(IRaceDisplay& display) {
    display_ = display;
}

void RaceScript::CustomChankProcess(Chank chank) {
    if (chank.chankType() == ChankType::scrptState) {
        newState_ = QuestState{chank.ReadByte()};
    }
}

void RaceScript::Update() {
    const RaceState* current = race_->currentState();
    // A lesson that comes too early stays in newState_ until the race is starting or driving.
    if (state_ == newState_ || !current || (current->id != RaceStateID::starting && !current->isDriving())) {
        return;
    }
    state_ = newState_;
    // Lessons are not played back, so one can run ahead of the state that it belongs to.
    const bool isDrivingLesson = state_ >= QuestState::process_acceleration;
    // A driving lesson during the countdown shows none. RaceStateChanged later sets state_ to the
    // first driving lesson, so a different one still waiting in newState_ is shown by the next
    // Update.
    ShowLesson(isDrivingLesson == current->isDriving() ? state_ : QuestState::none);
}

void RaceScript::RaceStateChanged(const RaceState& state) {
    if (state.id == RaceStateID::starting) {
        race_->player().physicView->SetShiftZone(1, kTrainingShiftZone);
    } else if (state.isDriving()) {
        const bool isPro = state.id == RaceStateID::dragProProcess;
        // Hidden here so that ShowLesson can bring each button back with its own lesson; a pro
        // race leaves the shifter as it is.
        if (display_.inPlay()) {
            display_->SetNitroVisible(false);
            if (!isPro) {
                display_->SetShifterVisible(false);
            }
        }
        state_ = isPro ? QuestState::process_wait_throttle : QuestState::process_acceleration;
        ShowLesson(state_);
    } else if (IsEnded(state.id)) {
        ShowLesson(QuestState::none);
    }
}

void RaceScript::ShowLesson(QuestState lesson) {
    if (display_.inPlay() && lesson == QuestState::process_wait_shift_first) {
        display_->SetShifterVisible(true);
    }
    if (display_.inPlay() && lesson == QuestState::process_wait_nitro) {
        display_->SetNitroVisible(true);
    }
    EvensManager::Execute(onLessonChanged, lesson, "Race.LessonChanged");
}

std::string_view RaceScript::LessonText(QuestState lesson) const {
    // With the race gone, the wording is that of the other race type.
    const bool isPro = race_.inPlay() && race_->matchData().RaceInfo.raceType == RaceType::dragPro;
    switch (lesson) {
        case QuestState::starting_wait_throttle_on: return "tutorial.race.1st.start.throtle.tap";
        case QuestState::starting_wait_throttle_off: return "tutorial.race.1st.start.throtle.rel";
        case QuestState::process_wait_shift_first:
            return isPro ? "tutorial.race.1st.pro.process.shift_1.tap"
                         : "tutorial.race.1st.process.shift_1.tap";
        case QuestState::process_wait_shift_second: return "tutorial.race.1st.process.shift_2.tap";
        case QuestState::process_wait_nitro: return "tutorial.race.1st.process.nitro.hold";
        case QuestState::process_wait_throttle: return "tutorial.race.1st.pro.process.throttle.tap";
        default: return {};
    }
}

}  // namespace Tavro

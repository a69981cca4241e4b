/*
 * Shows the player's standing in a running championship and starts his races. The constructor lays
 * out the car, the labels and, if races are left, the race button; Created then sets the closing
 * timer and listens for new results. Racing ends either through DataUpdated, when the races are
 * used up, or through CloseByTime, and both release the button and put an explanation on the
 * canvas. Remove undoes what Created set up.
 */
#include "screens/championships/active_canvas.h"

#include <fmt/core.h>

#include "commands/meta/championship.h"
#include "framework/application.h"
#include "framework/localization.h"
#include "framework/timer.h"
#include "game/player/cars_collection.h"
#include "game/player/player_state.h"
#include "game_ui/buttons/hub_buttons.h"
#include "game_ui/curve_prefab.h"
#include "game_ui/fades.h"
#include "game_ui/indicators/load_screen.h"
#include "game_ui/stack/screen_manager.h"
#include "race/match/match_data.h"
#include "race/match/match_kinds.h"
#include "race/race_env.h"
#include "ui/anim/key_frames.h"
#include "ui/text/font.h"
#include "ui/text/label.h"

namespace Tavro::UI::Events {
namespace {

constexpr Rgba kStandingTop{0.95f, 0.95f, 0.95f, 1};
constexpr Rgba kStandingBottom{0.6f, 0.6f, 0.6f, 1};
// The races-left label is green while a race can be started, and turns red once they are used up.
constexpr Rgba kAttemptsTop{0.9843f, 0.9961f, 0.6078f, 1};
constexpr Rgba kAttemptsBottom{0, 1, 0.2902f, 1};
constexpr Rgba kNoAttemptsTop{1, 0.4745f, 0.4863f, 1};
/// A red light enough to stand out from the screen's deep blue.
constexpr Rgba kNoAttemptsBottom{1, 0.35f, 0.35f, 1};

// Called before CreateComponents, so a championship without the player's entry fails before any of
// this class's elements is made.
const DragParticipant& EntryOf(const Championship& championship) {
    if (!championship.playerParticipant()) {
        throw std::logic_error("The player takes no part in championship " + std::to_string(championship.id));
    }
    return *championship.playerParticipant();
}

}  // namespace

ActiveCanvas::ActiveCanvas(Championship& championship) : ChampionshipTabCanvas(championship) {
    CreateComponents(EntryOf(championship));
}

void ActiveCanvas::CreateComponents(const DragParticipant& participant) {
    carSettingCanvas_ =
        Add<CarSettingsCanvas>({"", "c:0sh;m:-0.08sh;w:0.75sh;h:0.35sh;"}, championship().carClass,
                               Player().Cars->GetCar(participant.selectedCar));
    carSettingCanvas_->SetReady();
    rankingLabel_ = Add<Label>({"rankingLabel", "m:0.11sh;c:-0.22sh;w:0.85sh;color:#fff0;"},
                               ScreenHeight(0.036f), TextAlign::center);
    rankingLabel_->SetColorFilling(kStandingTop, kStandingBottom);
    timeLabel_ = Add<Label>({"timeLabel", "m:0.11sh;c:0.22sh;w:0.85sh;color:#fff0;"}, ScreenHeight(0.036f),
                            TextAlign::center);
    timeLabel_->SetColorFilling(kStandingTop, kStandingBottom);
    attemptsCountLabel_ = Add<Label>({"attemptsCountLabel", "m:0.305sh;c:0sh;w:0.85sh;color:#fff0;"},
                                     ScreenHeight(0.041f), TextAlign::center);
    attemptsCountLabel_->SetColorFilling(kAttemptsTop, kAttemptsBottom);
    ShowStanding(participant);
    // The same test as in DataUpdated, for a player who opens the canvas with his races already
    // used up: there is then no button from the start.
    if (participant.tryCont != championship().allowedRacesCount) {
        raceButton_ = Add<RaceButton>({"raceButton", "m:0.24sh;c:0sh;"});
        raceButton_->SetAction({this, &ActiveCanvas::StartRace});
    } else {
        Explain("events.champs.races.limited");
        attemptsCountLabel_->SetColorFilling(kNoAttemptsTop, kNoAttemptsBottom);
    }
}

void ActiveCanvas::Created() {
    ChampionshipTabCanvas::Created();
    // Both times are in seconds. With 300 s left the timer fires after 240 s; with 45 s left,
    // already inside the closing minute, the delay is 0 and not a negative number.
    const int left = championship().endTime() - Application::serverTime();
    blockTimer_ = Timer::Once(static_cast<float>(left >= kClosingSeconds ? left - kClosingSeconds : 0),
                              {this, &ActiveCanvas::CloseByTime}, "championship block race timer delay");
    championship().dataUpdated.Subscribe(this, &ActiveCanvas::DataUpdated);
}

// With 5 races allowed and 2 run, the last label gets 3 and 5. The best time is rounded to three
// decimals, so 12.3456 reads 12.346. Called both at the layout and on each new result, so the
// labels are worded in one place.
void ActiveCanvas::ShowStanding(const DragParticipant& participant) {
    const int allowed = championship().allowedRacesCount;
    rankingLabel_->SetText(Localization::GetFormatetString("events.champs.ready.ranking", participant.place));
    timeLabel_->SetText(Localization::GetFormatetString("events.champs.ready.besttime",
                                                        fmt::format("{:.3f}", participant.bestTime)));
    attemptsCountLabel_->SetText(Localization::GetFormatetString("events.champs.ready.attemptscount",
                                                                 allowed - participant.tryCont, allowed));
}

// The label is made on the first call, which is why it is null while racing is open, and a later
// call only changes its text. If the races run out first and the closing time comes after, the
// message about time replaces the one about the limit.
void ActiveCanvas::Explain(std::string_view key) {
    if (!explanationLabel_) {
        explanationLabel_ =
            Add<Label>({"explanationLabel", "w:100%;color:#E2907A;l:0sh;b:0.25sh;z-index:3;opacity:0;"},
                       Font::Get("Roboto"), ScreenHeight(0.04f), TextAlign::center);
    }
    explanationLabel_->SetFontSize(ScreenHeight(0.04f));
    explanationLabel_->SetTextByID(key);
    explanationLabel_->Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Opacity(1));
}

// The races-left count is hidden, as races that remain can no longer be run.
void ActiveCanvas::CloseByTime() {
    blockTimer_ = nullptr;
    Release(raceButton_);
    attemptsCountLabel_->Hide();
    Explain("events.champs.races.time");
}

// Place, time and count are refreshed on every update; the button goes only when the count reaches
// the limit. The colour is set again here because CreateComponents chose it while races were left.
void ActiveCanvas::DataUpdated(const DragParticipant& participant) {
    ShowStanding(participant);
    if (participant.tryCont == championship().allowedRacesCount) {
        Explain("events.champs.races.limited");
        Release(raceButton_);
        attemptsCountLabel_->SetColorFilling(kNoAttemptsTop, kNoAttemptsBottom);
    }
}

void ActiveCanvas::StartRace() {
    // Checked before TryStartRace, so that no race is started while the screens can't change.
    if (!ScreenManager::AllowChange()) {
        return;
    }
    const Ref<MatchData> match = TryStartRace(championship());
    // No match means that the race did not start; the canvas stays as it is and the button can be
    // pressed again.
    if (!match) {
        return;
    }
    // The race has to be pushed before the load screen is made, or the load screen would belong to
    // the GUI that was active before it.
    const Ref<RaceEnv> race = Make<RaceEnv>(match);
    Environment::PushEnvironment(race);
    // On the race's GUI, which is the active one from now on, so it goes with the race.
    const Ref<Load::LoadScreen> loadScreen = Make<Load::LoadScreen>(false);
    loadScreen->ShowAdvice();
    // The load screen is the subscriber, and the handler holds a plain pointer to it, so the
    // capture does not keep the screen alive.
    race->onClaimReady.Subscribe(loadScreen,
                                 [screen = loadScreen.get()](MatchData&) { screen->Desappear(); });
}

void ActiveCanvas::Appear() {
    carSettingCanvas_->Appear();
    AppearAll(raceButton_);
    for (Label* label :
         {explanationLabel_.get(), rankingLabel_.get(), timeLabel_.get(), attemptsCountLabel_.get()}) {
        // The explanation is null until Explain is first called, so the list can hold a null.
        if (label) {
            label->Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Opacity(1));
        }
    }
}

void ActiveCanvas::Desappear() {
    carSettingCanvas_->Desappear();
    DesappearAll(raceButton_);
    for (Label* label :
         {explanationLabel_.get(), rankingLabel_.get(), timeLabel_.get(), attemptsCountLabel_.get()}) {
        if (label) {
            label->Animate(kFadeSeconds, CurvePrefab::smoothStart, Anim::Opacity(0));
        }
    }
}

// The timer and the subscription both call back into this canvas, so neither may outlast it.
void ActiveCanvas::Remove() {
    ChampionshipTabCanvas::Remove();
    Timer::Cancel(blockTimer_);
    championship().dataUpdated.Unsubscribe(this, &ActiveCanvas::DataUpdated);
}

}  // namespace Tavro::UI::Events

/*
 * Takes a new player through a scripted training race, the choice of a car and a first scripted
 * rated race, with player flags deciding whose turn it is. The first two steps answer both the
 * startup request and environment transitions, so they can step in when the game starts or when a
 * race is left. At startup each holds the request until its own environment is ready, then reports
 * it. The last step works on the hub instead: it borrows the race button's action for its scripted
 * race and afterwards gives the ordinary one back.
 */
#include "tutorial/scripts/first_steps.h"

#include "engine/log.h"
#include "framework/localization.h"
#include "framework/timer.h"
#include "game/player/flags.h"
#include "game_ui/buttons/hub_buttons.h"
#include "game_ui/indicators/load_screen.h"
#include "game_ui/stack/home_gui.h"
#include "game_ui/stack/screen_manager.h"
#include "game_ui/windows/window.h"
#include "race/match/match_data.h"
#include "race/match/match_kinds.h"
#include "race/race_env.h"
#include "screens/home/home_environment.h"
#include "screens/home/home_screen.h"
#include "tutorial/car_select.h"
#include "tutorial/overlays/dialogues.h"
#include "tutorial/overlays/tutorial_hint.h"
#include "tutorial/race_lessons.h"
#include "ui/environment.h"
#include "ui/gui.h"

namespace Tavro::Tutorial {
namespace {

using namespace UI::Tutorial;

// Builds a new race at each call, for the startup request and for a repeat after an unfinished
// one. The lessons are attached before the race is handed over, so they are there from its
// beginning.
Ref<RaceEnv> TrainingRace() {
    const RaceInfo info{.raceType = RaceType::drag, .length = RaceLength::quarter, .map = MapID::portQuarter};
    const Ref<RaceEnv> race = Make<RaceEnv>(Make<ScriptedMatch>(ScriptedRaceID::firstTrainingRace, info));
    RaceLessons::Attach(*race);
    return race;
}

}  // namespace

FirstLaunch::FirstLaunch() : FeatureScript(PlayerFlagFeature::gameFirstStart) {
    Engine::Log::Debug(" First race install tutorial ");
}

void FirstLaunch::BindEvents(GameState& gameState) {
    FeatureScript::BindEvents(gameState);
    Engine::Log::Debug(" BindEvents first race ");
    TutorialManager::onStartupEnvironmentRequest.Subscribe(this, &FirstLaunch::StartupEnvironmentRequest);
    Environment::onEnvironmentTransition.Subscribe(this, &FirstLaunch::EnvironmentTransition);
}

void FirstLaunch::UnbindEvents() {
    FeatureScript::UnbindEvents();
    // Lets go of a request that is still waiting. A race start that comes later finds this empty
    // and reports nothing.
    request_ = nullptr;
    TutorialManager::onStartupEnvironmentRequest.Unsubscribe(this, &FirstLaunch::StartupEnvironmentRequest);
    Environment::onEnvironmentTransition.Unsubscribe(this, &FirstLaunch::EnvironmentTransition);
}

// Readiness is reported in two stages: the race first announces its match data, and only that
// match's start calls EnvironmentReady. The request is kept as a member because both events come
// after this method has returned.
void FirstLaunch::StartupEnvironmentRequest(IStartupRequest& request) {
    Engine::Log::Debug(" ##StartupEnvironmentRequest first race ");
    const Ref<RaceEnv> race = TrainingRace();
    request.Override(race, true);
    Engine::Log::Debug("## StartupEnvironmentRequest ");
    request_ = Ref<IStartupRequest>(request);
    race->onClaimReady.Subscribe(this, [this](MatchData& match) {
        Engine::Log::Debug("## Claim ready ");
        match.onRaceStarted.Subscribe(this, [this](const RaceStarted&) {
            // Taking the request out as it is read means that EnvironmentReady is called at most
            // once for it, even if the start were announced again.
            if (const Ref<IStartupRequest> request = std::exchange(request_, {})) {
                request->EnvironmentReady();
            }
        });
    });
}

void FirstLaunch::EnvironmentTransition(Environment_Transition& transition) {
    // The race is the only environment, so without this the game would be left with none.
    if (dynamic_cast<RaceEnv*>(transition.from) && !transition.to && !playerFlags().GetFlag(FeatureFlag)) {
        const Ref<RaceEnv> race = TrainingRace();
        transition.ReplaceTagretEnvironment(race);
        const Ref<UI::Load::LoadScreen> loadScreen = Make<UI::Load::LoadScreen>(false);
        loadScreen->ShowAdvice();
        // The load screen is the subscriber, not the lesson, so the raw pointer in the callback is
        // to the same object that the subscription is made for.
        race->onClaimReady.Subscribe(loadScreen,
                                     [screen = loadScreen.get()](MatchData&) { screen->Desappear(); });
    }
}

SelectFirestCar::SelectFirestCar() : FeatureScript(PlayerFlagFeature::gameSelectCar) {}

void SelectFirestCar::BindEvents(GameState& gameState) {
    FeatureScript::BindEvents(gameState);
    TutorialManager::onStartupEnvironmentRequest.Subscribe(this, &SelectFirestCar::StartupEnvironmentRequest);
    Environment::onEnvironmentTransition.Subscribe(this, &SelectFirestCar::EnvironmentTransition);
}

void SelectFirestCar::UnbindEvents() {
    FeatureScript::UnbindEvents();
    request_ = nullptr;
    TutorialManager::onStartupEnvironmentRequest.Unsubscribe(this,
                                                             &SelectFirestCar::StartupEnvironmentRequest);
    Environment::onEnvironmentTransition.Unsubscribe(this, &SelectFirestCar::EnvironmentTransition);
}

void SelectFirestCar::StartupEnvironmentRequest(IStartupRequest& request) {
    // Until the training race's flag is set, the startup request is left alone for FirstLaunch to
    // answer.
    if (!playerFlags().GetFlag(PlayerFlagFeature::gameFirstStart)) {
        return;
    }
    const Ref<CarSelect> select = Make<CarSelect>(true);
    request.Override(select, true);
    request_ = Ref<IStartupRequest>(request);
    // Unlike the race, the car choice announces its own readiness, so one event is enough. The
    // request is again taken out as it is read, to be answered once.
    select->onReady.Subscribe(this, [this] {
        if (const Ref<IStartupRequest> request = std::exchange(request_, {})) {
            request->EnvironmentReady();
        }
    });
}

// The destination is not looked at: once gameFirstStart is set, leaving a race leads to the car
// choice even if the transition was going elsewhere. No startup request is involved here, so
// nothing has to be reported as ready.
void SelectFirestCar::EnvironmentTransition(Environment_Transition& transition) {
    if (playerFlags().GetFlag(PlayerFlagFeature::gameFirstStart) && dynamic_cast<RaceEnv*>(transition.from)) {
        transition.ReplaceTagretEnvironment(Make<CarSelect>(true));
    }
}

const HubLesson::Look kFirstMmrRaceLook{
    .padding = 0,
    .hintKey = "tutorial.race.1stmmr.button.hint",
    .hintPosition = HintPosition::left,
    .skipAlign = SkipTutorialLink::Align::Left,
    .dialogueKey = "tutorial.race.1stmmr.dialogue.1",
    .side = CharacterPosition::left,
    .dialogueStyle = "c:-0.25sh;m:-0.1sh;z-index:10;width:1.12sh;",
    .tapStyle = "center:0px;middle:0.0sh;",
    .timerName = "FirstMmrRace.Dialogue",
};

FirstMmrRace::FirstMmrRace() : HubLesson(PlayerFlagFeature::gameFirstMmrRace, kFirstMmrRaceLook) {
    Engine::Log::Debug(" First mmr race ");
}

void FirstMmrRace::BindEvents(GameState& gameState) {
    HubLesson::BindEvents(gameState);
    UI::Window::onAnyWindowOpened.Subscribe(this, &FirstMmrRace::WindowOpened);
}

void FirstMmrRace::UnbindEvents() {
    HubLesson::UnbindEvents();
    UI::Window::onAnyWindowOpened.Unsubscribe(this, &FirstMmrRace::WindowOpened);
}

// A window over the hub, such as the exit window that the back key opens there, puts the hint aside until it
// closes, as in the chest's lesson: no window lies beneath the guide.
void FirstMmrRace::WindowOpened(UI::Window& window) {
    ClearHint();
    window.onClosed.Subscribe(this, &FirstMmrRace::WindowClosed);
}

void FirstMmrRace::WindowClosed(const UI::WindowClosed&) {
    UI::HomeScreen* home = homeScreen();
    // UnbindEvents stops listening for new windows, but a window opened earlier can still report
    // its closing after the lesson was removed, hence the first test. The home pointer is tested
    // before the comparison because two nulls would compare equal.
    if (!removed() && home && UI::ScreenManager::Current<UI::HomeScreen>() == home) {
        ShowOnHome(*home);
    }
}

// Points at the race button and also takes it over, so the tap that the hint asks for starts the
// scripted race. It gives null, and leaves the button alone, until a car has been selected or when
// the hub has no race button.
UI::Element* FirstMmrRace::PrepareHome(UI::HomeScreen& home) {
    if (!playerFlags().GetFlag(PlayerFlagFeature::gameSelectCar) || !home.raceButton()) {
        return nullptr;
    }
    // Remembered so that RestoreHome can give this same button its ordinary action back.
    raceButton_ = *home.raceButton();
    raceButton_->SetAction({this, &FirstMmrRace::StartScriptRace}, true);
    return raceButton_.get();
}

void FirstMmrRace::StartScriptRace() {
    // When a screen change is not allowed, neither the race nor its load screen is made.
    if (UI::ScreenManager::AllowChange()) {
        const RaceInfo info{
            .raceType = RaceType::drag, .length = RaceLength::quarter, .map = MapID::nightCity};
        const Ref<RaceEnv> race = Make<RaceEnv>(Make<ScriptedMatch>(ScriptedRaceID::firstMmrRace, info));
        Environment::PushEnvironment(race);
        const Ref<UI::Load::LoadScreen> loadScreen = Make<UI::Load::LoadScreen>(false);
        loadScreen->ShowAdvice();
        race->onClaimReady.Subscribe(loadScreen,
                                     [screen = loadScreen.get()](MatchData&) { screen->Desappear(); });
    }
    RestoreHome();
}

// Undoes what PrepareHome did to the button. It does nothing if the button was never taken or has
// gone, or if there is no home screen for the ordinary action to be bound to.
void FirstMmrRace::RestoreHome() {
    if (raceButton_.inPlay() && homeScreen()) {
        raceButton_->SetAction({homeScreen(), &UI::HomeScreen::StartMmrRaceAction});
    }
}

}  // namespace Tavro::Tutorial

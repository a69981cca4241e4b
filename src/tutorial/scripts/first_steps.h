#pragma once

#include "tutorial/tutorial_manager.h"

namespace YarroSDK {
class Environment_Transition;
}
namespace Tavro::UI {
struct ActiveScreenChanged;
class HomeScreen;
class RaceButton;
}  // namespace Tavro::UI

namespace Tavro::Tutorial {

/// A brand-new player's game starts in a training race instead of the hub. Should that race end before
/// the server has counted it, as when the link to the race server fails, the training race starts again.
class FirstLaunch final : public FeatureScript {
public:
    FirstLaunch();

    void BindEvents(GameState& gameState) override;
    void UnbindEvents() override;

private:
    void StartupEnvironmentRequest(IStartupRequest& request);
    void EnvironmentTransition(Environment_Transition& transition);

    /// Until the environment that it was answered with is ready.
    Ref<IStartupRequest> request_;
};

/// After the training race, and at every start until a car has been taken, the game goes to the choice of
/// the first car.
class SelectFirestCar final : public FeatureScript {
public:
    SelectFirestCar();

    void BindEvents(GameState& gameState) override;
    void UnbindEvents() override;

private:
    void StartupEnvironmentRequest(IStartupRequest& request);
    void EnvironmentTransition(Environment_Transition& transition);

    /// Until the environment that it was answered with is ready.
    Ref<IStartupRequest> request_;
};

/// Points at the hub's race button, and turns its next tap into the scripted first rated race.
class FirstMmrRace final : public FeatureScript {
public:
    /// Seconds on the hub before the guide speaks.
    static constexpr float kFirstShowDelay = 3;

    FirstMmrRace();

    void BindEvents(GameState& gameState) override;
    void UnbindEvents() override;
    void Remove() override;

private:
    void ScreenChanged(const UI::ActiveScreenChanged& change);
    void ShowOnHome(UI::HomeScreen& home);
    void ShowDialogue();
    void StartScriptRace();
    void RestoreRaceButton();

    Weak<UI::HomeScreen> homeScreen_;
    Weak<UI::RaceButton> raceButton_;
    bool mainShown_ = false;
    bool fromSettings_ = false;
};

}  // namespace Tavro::Tutorial

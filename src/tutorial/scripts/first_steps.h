#pragma once

#include "tutorial/scripts/hub_lesson.h"

namespace YarroSDK {
class Environment_Transition;
}
namespace Tavro::UI {
class RaceButton;
class Window;
struct WindowClosed;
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
class FirstMmrRace final : public HubLesson {
public:
    FirstMmrRace();

    void BindEvents(GameState& gameState) override;
    void UnbindEvents() override;

private:
    void WindowOpened(UI::Window& window);
    void WindowClosed(const UI::WindowClosed& closed);
    UI::Element* PrepareHome(UI::HomeScreen& home) override;
    void RestoreHome() override;
    void StartScriptRace();

    Weak<UI::RaceButton> raceButton_;
};

}  // namespace Tavro::Tutorial

#pragma once

#include <deque>
#include <string>

#include "app/app_options.h"
#include "core/process_wide.h"
#include "framework/event.h"
#include "tutorial/tutorial_manager.h"
#include "ui/environment.h"

namespace Tavro::UI::Load {
class LoadScreen;
}

namespace Tavro::App {

class InitEnv;

/// One step of start-up. It ends by calling `Complite`, once, and the next step starts a frame later.
class Initializer : public Object {
public:
    explicit Initializer(InitEnv& env) : env_(env) {}

    virtual void Start() = 0;
    /// The text in the start-up log.
    virtual std::string Describe() const = 0;

protected:
    /// Hands over in the next frame's before-update phase, even when called inside `Start`.
    void Complite();
    InitEnv& env() const { return *env_; }

private:
    Weak<InitEnv> env_;
};

/// A step that is one method of the start-up environment, and completes as soon as it has run.
class SmpleProcedureInitialazer final : public Initializer {
public:
    SmpleProcedureInitialazer(InitEnv& env, std::string name, void (InitEnv::*procedure)())
        : Initializer(env), name_(std::move(name)), procedure_(procedure) {}

    void Start() override;
    std::string Describe() const override { return name_; }

private:
    std::string name_;
    void (InitEnv::*procedure_)();
};

/// Lets the tutorial start the game in an environment of its own in place of the home environment.
class StartEnvironmentRequest final : public Object, public Event, public Tutorial::IStartupRequest {
public:
    void Override(Ref<Environment> environment, bool overrideReady) override;
    void EnvironmentReady() override;

    bool environmentOverrided() const { return static_cast<bool>(environment_); }
    const Ref<Environment>& environment() const { return environment_; }
    bool readyOverrided() const { return readyOverrided_; }

    Signal<> onEnvironmentReady;

private:
    Ref<Environment> environment_;
    bool readyOverrided_ = false;
};

/// What start-up needs to know of the world outside.
struct StartupSettings {
    ServerAddress server;
    /// Owns what start-up sets up for the whole run, such as handlers of the screen's size.
    Ref<Object> owner;
};

/// The first environment of the game. It runs the steps of start-up one after another, each in a frame of its
/// own: the interface and its atlases, the language, the catalogues and the preferences, the privacy
/// agreement, the services, the connection and the session, and last a check of the server's state. Then it
/// gives way to the home environment, which the load screen covers until its scene is ready.
class InitEnv final : public Environment {
public:
    explicit InitEnv(StartupSettings settings);

    void Remove() override;

    /// Raised at the end of start-up, while this is still the current environment.
    static inline ProcessWide<Signal<StartEnvironmentRequest&>> onStartupEnvironmentRequest = nullptr;

    const StartupSettings& settings() const { return settings_; }
    /// Null before the interface has been built.
    UI::Load::LoadScreen* loadScreen() const { return loadScreen_.get(); }
    bool finished() const { return finished_; }
    /// The step under way; null once all have run.
    Initializer* currentStep() const { return current_.get(); }

    void CheckNextInitializer(const Initializer* sender);

    // The steps that are only a procedure.
    void InitUI();
    void LoadScreenLabel();
    void CheckServerState();

private:
    void Created() override;
    void InitComplited();

    StartupSettings settings_;
    std::deque<Ref<Initializer>> initializers_;
    Ref<Initializer> current_;
    Ref<UI::Load::LoadScreen> loadScreen_;
    bool blockContinue_ = false;
    bool finished_ = false;
};

}  // namespace Tavro::App

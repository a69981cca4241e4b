/*
 * Runs the game's start-up as a queue of steps, one at a time, and then hands over to the first
 * real environment. A step's Start does or begins its work, and its Complite brings control back
 * to CheckNextInitializer, which starts the next one. Once the queue is empty, InitComplited lets
 * listeners choose the next environment and passes the load screen on to it.
 */
#include "app/init_env.h"

#include <fmt/core.h>

#include "app/session_steps.h"
#include "app/startup_steps.h"
#include "engine/log.h"
#include "framework/application.h"
#include "game/game.h"
#include "game_ui/indicators/load_screen.h"
#include "screens/common/server_state_windows.h"
#include "screens/home/home_environment.h"
#include "ui/audio/sound_manager.h"
#include "ui/gui.h"
#include "ui/text/font.h"

namespace Tavro::App {
namespace {

/// The game's faces, in the order in which they are made. The first is the default.
constexpr std::array<std::string_view, 3> kFonts{"ReformaGroteskDemi", "Roboto", "Ubuntu"};

}  // namespace

void Initializer::Complite() {
    // Going on is put off instead of done here, because CheckNextInitializer replaces current_,
    // the reference to this very step, while its Start may still be running. It also keeps steps
    // that finish at once from nesting their calls.
    Application::ExecuteBeforeUpdate({this, [this] {
                                          if (env_) {
                                              env_->CheckNextInitializer(this);
                                          }
                                      }});
}

void SmpleProcedureInitialazer::Start() {
    (env().*procedure_)();
    Complite();
}

void StartEnvironmentRequest::Override(Ref<Environment> environment, bool overrideReady) {
    // Only one listener may choose the environment; a second choice throws instead of silently
    // replacing the first.
    if (environment_) {
        throw std::logic_error("Startup environment already overrided");
    }
    environment_ = std::move(environment);
    readyOverrided_ = overrideReady;
}

void StartEnvironmentRequest::EnvironmentReady() {
    onEnvironmentReady.Raise();
}

InitEnv::InitEnv(StartupSettings settings) : settings_(std::move(settings)) {}

void InitEnv::Created() {
    Environment::Created();
    // The order matters: InitUI makes loadScreen_, which LoadScreenLabel uses, and
    // CheckServerState comes last, so its verdict is in just before InitComplited reads it.
    initializers_.push_back(Make<App_Initer>(*this));
    initializers_.push_back(Make<SmpleProcedureInitialazer>(*this, "InitUI", &InitEnv::InitUI));
    initializers_.push_back(Make<UIResources_Initer>(*this));
    initializers_.push_back(Make<Local_Initer>(*this));
    initializers_.push_back(
        Make<SmpleProcedureInitialazer>(*this, "LoadScreenLabel", &InitEnv::LoadScreenLabel));
    initializers_.push_back(Make<CharedComponent_Initer>(*this));
    initializers_.push_back(Make<Game_Initer>(*this));
    initializers_.push_back(Make<DamagedSettings_Initer>(*this));
    initializers_.push_back(Make<Agreements_Initer>(*this));
    initializers_.push_back(Make<ThirdParty_Initer>(*this));
    initializers_.push_back(Make<Connection_Initer>(*this));
    initializers_.push_back(Make<Session_Initer>(*this));
    initializers_.push_back(
        Make<SmpleProcedureInitialazer>(*this, "CheckServerState", &InitEnv::CheckServerState));
    // The first step has no predecessor, hence the null sender, which serves only the log.
    CheckNextInitializer(nullptr);
}

void InitEnv::Remove() {
    initializers_.clear();
    current_ = {};
    Environment::Remove();
}

void InitEnv::CheckNextInitializer(const Initializer* sender) {
    // The size is that of the queue before the next step leaves it, so the first call logs 13 and
    // the one after the last step logs 0.
    Engine::Log::Debug(
        fmt::format("Check next {}->{}", sender ? sender->Describe() : "null", initializers_.size()));
    if (initializers_.empty()) {
        current_ = {};
        InitComplited();
        return;
    }
    current_ = std::move(initializers_.front());
    initializers_.pop_front();
    current_->Start();
}

void InitEnv::InitUI() {
    SetGui(Make<UI::GUI>(*this));
    for (const std::string_view name : kFonts) {
        UI::Font::AddFont(name, UI::Font::CreateDistanceFeildFont({std::string(name)}));
    }
    UI::Font::SetDefault(UI::Font::Get(kFonts.front()));
    loadScreen_ = Make<UI::Load::LoadScreen>(true);
}

void InitEnv::LoadScreenLabel() {
    loadScreen_->ShowLabel();
}

void InitEnv::CheckServerState() {
    if (Game::state().serverState()->state.value() == ServerState::State::shuttingDown) {
        // The step still completes, but this flag makes InitComplited return early, so the game
        // stays in this environment with the window open.
        blockContinue_ = true;
        UI::OpenWindow<UI::Home::ServerShotingdown>();
    }
}

void InitEnv::InitComplited() {
    Engine::Log::Debug(fmt::format(" ##Request! {}", blockContinue_));
    if (blockContinue_) {
        return;
    }
    Engine::Log::Debug("StartGame");
    finished_ = true;
    loadScreen_->Cut();

    // Listeners run synchronously on this request, so any override is known before the next
    // environment is picked below. Without one, the player gets HomeEnvironment.
    const Ref<StartEnvironmentRequest> request = Make<StartEnvironmentRequest>();
    EvensManager::Execute(onStartupEnvironmentRequest, *request, "StartupEnvRequest");
    EvensManager::Execute<Tutorial::IStartupRequest&>(Tutorial::TutorialManager::onStartupEnvironmentRequest,
                                                      *request, "StartupEnvRequest");
    UI::SoundManager::ReleaseSharedListener();

    const Ref<Environment> next = request->environment() ? request->environment() : Make<HomeEnvironment>();
    PopCurrentEnvironment(this);
    PushEnvironment(next);

    // The load screen moves out of this environment and into the next one's interface, so it still
    // covers the screen while that environment gets ready. The dismiss closure holds its own
    // reference to it.
    Ref<UI::Load::LoadScreen> loadScreen = std::exchange(loadScreen_, {});
    loadScreen->AppendTo(next->gui()->rootNode());
    const auto dismiss = [loadScreen] { loadScreen->Remove(); };
    // With readyOverrided, the load screen waits for a call to the request's EnvironmentReady;
    // otherwise the next environment's onSceneReady takes it down.
    if (request->readyOverrided()) {
        request->onEnvironmentReady.Subscribe(loadScreen, dismiss);
    } else {
        next->onSceneReady.Subscribe(loadScreen, [dismiss](const Environment_SceneReady&) { dismiss(); });
    }
}

}  // namespace Tavro::App

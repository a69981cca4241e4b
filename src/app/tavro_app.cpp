/*
 * Wires the layers together through static hooks, hands the game its dialogs and pushes the first
 * environment, after which the engine's frames drive everything. The constructor fills the hooks
 * before it pushes `InitEnv`, so start-up finds them set. Teardown has two halves: the
 * destructor's body lets go of what was started here, then the members are destroyed in reverse
 * order of declaration. `runEnd_` is declared first and so ends last, after `sdk_`.
 */
#include "app/tavro_app.h"

#include "app/init_env.h"
#include "app/screen_dialogs.h"
#include "app/startup_steps.h"
#include "commands/store_commands.h"
#include "core/process_wide.h"
#include "engine/log.h"
#include "framework/dev_tools.h"
#include "game/game.h"
#include "game_ui/buttons/button_updater.h"
#include "race/race_env.h"
#include "screens/common/dialogs.h"
#include "screens/garage/styling/styling_stage.h"
#include "screens/garage/tuning/config/config_screens.h"
#include "screens/home/home_environment.h"
#include "screens/home/home_screen.h"
#include "screens/race/race_gui.h"
#include "screens/season/battle_pass_screen.h"
#include "screens/shop/shop_screen.h"
#include "tutorial/tutorial_manager.h"
#include "ui/environment.h"

namespace Tavro::App {

TavroApp::TavroApp(Engine::Runtime& runtime, ServerAddress server) : sdk_(runtime) {
    ConnectLayers();
    const Ref<ScreenDialogs> dialogs = Make<ScreenDialogs>();
    Game::SetDialogs(dialogs);
    dialogs_ = dialogs;
    // Whoever runs the game from a terminal sees what went wrong.
    DevTools::onReport.Subscribe(lifetime_, [](const Report& report) {
        if (report.level >= ReportLevel::warning) {
            const bool error = report.level >= ReportLevel::error;
            Engine::Log::Write(
                error ? Engine::Log::Level::error : Engine::Log::Level::warning,
                report.content.empty() ? report.header : report.header + ": " + report.content);
        }
    });
    Environment::PushEnvironment(
        Make<InitEnv>(StartupSettings{.server = std::move(server), .owner = lifetime_}));
}

// The tutorial's scripts are unbound first, while the framework in `sdk_` still stands.
// `lifetime_` carries the report subscription and is the owner passed to `InitEnv`. This body is
// skipped when the constructor throws; only the members already built are destroyed then.
TavroApp::~TavroApp() {
    Game_Initer::ReleaseTutorial();
    lifetime_->Remove();
    dialogs_->Remove();
    StandInStore::Shutdown();
}

TavroApp::RunEnd::~RunEnd() {
    Game::Shutdown();
    ProcessState::Reset();
}

void TavroApp::ConnectLayers() {
    Environment::makeButtonUpdater = UI::ButtonUpdater::Create;
    RaceEnv::makeGui = UI::Race::RaceGUI::Create;
    UI::Navigator::MakeHomeScreen = [] { return Ref<UI::Screen>(Make<UI::HomeScreen>()); };
    UI::Navigator::OpenExitWindow = [] { UI::OpenWindow<UI::Home::ExitWindow>(); };
    UI::Navigator::CreateConfigScreen = &UI::CreateConfigScreen;
    UI::Navigator::OpenShop = &UI::ShopScreen::Open;
    UI::Navigator::OpenSeasonPass = &UI::SeasonPass::BattlePassScreen::Open;
    // Until the game has billing, the shop sells its offers through a store that takes no money.
    Store::SetCurrent(Make<StandInStore>());
    // It is not enough that a home environment exists: it must also be the current one, otherwise
    // the stage gets null and has no garage to work on.
    UI::StylingStage::currentGarage = []() -> PlayerGarage* {
        HomeEnvironment* home = HomeEnvironment::Instance();
        return home && Environment::current() == home ? &home->playerGarage() : nullptr;
    };
}

}  // namespace Tavro::App

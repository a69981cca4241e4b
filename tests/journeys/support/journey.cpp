#include "tests/journeys/support/journey.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <thread>

#include <fmt/core.h>

#include "app/tavro_app.h"
#include "engine/input/virtual_input.h"
#include "engine/render/graphics.h"
#include "framework/localization.h"
#include "framework/net/command_manager.h"
#include "framework/net/server_api.h"
#include "game/game.h"
#include "game/player/consumables.h"
#include "game/player/player_state.h"
#include "game/player/shop_offers.h"
#include "game_ui/buttons/button_controller.h"
#include "game_ui/stack/screen_manager.h"
#include "game_ui/windows/window.h"
#include "race/client/race_client.h"
#include "race/client/race_connection.h"
#include "race/client/race_state.h"
#include "race/race_env.h"
#include "screens/home/home_environment.h"
#include "server/race/race_server.h"
#include "tests/core/support/temporary_folder.h"
#include "tests/engine/support/pictures.h"
#include "tests/journeys/support/legibility.h"
#include "tests/journeys/support/reference_pictures.h"
#include "ui/element.h"
#include "ui/environment.h"
#include "ui/gui.h"

namespace Tavro {
namespace {

/// A button runs its action this long after the finger has lifted, once its click has sounded.
constexpr double kActionDelay = 0.3;

void FindLast(UI::Element& element, std::string_view name, UI::Element*& found) {
    if (element.removed() || !element.realVisible()) {
        return;
    }
    if (element.name() == name) {
        found = &element;
    }
    for (UI::Element* child = element.firstChild(); child; child = child->nextElement()) {
        FindLast(*child, name, found);
    }
}

JourneyLook ReadLook() {
    JourneyLook look;
    if (const char* screen = std::getenv("TAVRO_JOURNEY_SCREEN"); screen && *screen) {
        int width = 0;
        int height = 0;
        char separator = 0;
        if (std::sscanf(screen, "%d%c%d", &width, &separator, &height) != 3 || separator != 'x' ||
            width <= 0 || height <= 0) {
            throw std::runtime_error(fmt::format("TAVRO_JOURNEY_SCREEN is {}, not as 1280x720", screen));
        }
        look.width = width;
        look.height = height;
    }
    if (const char* language = std::getenv("TAVRO_JOURNEY_LANGUAGE"); language && *language) {
        look.language = language;
    }
    if (look.width != 1280 || look.height != 720 || look.language != "en") {
        look.folder = fmt::format("{}x{}-{}", look.width, look.height, look.language);
    }
    return look;
}

}  // namespace

const JourneyLook& JourneyLook::Current() {
    static const JourneyLook look = ReadLook();
    return look;
}

Journey::Journey() : Journey(Server::ServerOptions{}) {}

Journey::Journey(Server::ServerOptions serverOptions)
    : WatchedTest(JourneyLook::Current().width, JourneyLook::Current().height),
      Hands(static_cast<Engine::HeadlessEngine&>(*this)),
      server_(clock(), std::move(serverOptions)) {
    // The engine started in English; a new player's game speaks the system's language.
    if (JourneyLook::Current().language != options().language) {
        options().language = JourneyLook::Current().language;
        RestartEngine();
    }
}

Journey::~Journey() {
    game_.reset();
}

void Journey::StartAs(players::Seed seed) {
    Launch(std::move(seed));
    Tap(WaitFor("acceptButton"));
    WaitForHome();
}

void Journey::Launch(std::optional<players::Seed> seed) {
    if (seed) {
        server_.SeedNextPlayer(std::move(*seed));
    }
    game_ = std::make_unique<App::TavroApp>(runtime(), ServerToPlay());
    Frame();
}

App::ServerAddress Journey::ServerToPlay() {
    return {"127.0.0.1", server_.port()};
}

void Journey::Restart() {
    Quit();
    RestartEngine();
    Launch();
}

void Journey::Quit() {
    EndGame();
    Object::EndFrame();
}

void Journey::EndGame() {
    game_.reset();
}

void Journey::Crash() {
    namespace fs = std::filesystem;
    // Only the folders' bytes survive a kill, so they are kept now and put back once the orderly ends of the
    // game, its engine and the server have run (they free the memory, and would otherwise save).
    std::vector<std::string> folders{options().dataFolder};
    if (!server_.dataFolder().empty()) {
        folders.push_back(server_.dataFolder());
    }
    const TemporaryFolder kept;
    for (std::size_t i = 0; i < folders.size(); ++i) {
        if (fs::exists(folders[i])) {
            fs::copy(folders[i], kept / std::to_string(i), fs::copy_options::recursive);
        }
    }
    Quit();
    server_.GoDown();
    StopEngine();
    Object::EndFrame();
    for (std::size_t i = 0; i < folders.size(); ++i) {
        fs::remove_all(folders[i]);
        if (fs::exists(kept / std::to_string(i))) {
            fs::copy(kept / std::to_string(i), folders[i], fs::copy_options::recursive);
        }
    }
    RestartEngine();
    server_.ComeUp();
}

void Journey::Frame() {
    Tick(Engine::Runtime::Drawing::skip);
    SettleLink();
}

void Journey::Tick(Engine::Runtime::Drawing drawing) {
    // The server catches up with the clock before the game's frame, holding all that the game sent until
    // then, and the game's frame starts with all that the server sent: so each of the driver's controls
    // reaches the same step of its race, and each answer the same frame of the game, however the socket
    // threads ran.
    clock().Advance(kFrameSeconds);
    AwaitQuiet();
    BeforeFrame();
    runtime().RunFrame(drawing);
}

void Journey::SettleLink() {
    // The game's sockets have threads of their own, which the manual clock would outrun on a busy machine. So
    // no time passes while the loopback carries anything, as if it took none. The game waits meanwhile, and
    // then takes in all that came in one frame of no length; it does so again for as long as such a frame
    // sends anything, so that what it has seen when the journey looks does not hang on the threads' timing.
    // What the server holds back on purpose has not left it, and lets time pass.
    for (;;) {
        AwaitQuiet();
        const Outbound before = SentByGame();
        Step(0);
        if (SentByGame() == before) {
            return;
        }
    }
}

void Journey::AwaitQuiet() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (;;) {
        server_.Poll();
        const Ref<ServerAPI>& link = ServerAPI::instance();
        if ((!link || server_.QuietWith(link->connection())) && RaceLinkQuiet()) {
            return;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error("The loopback never went quiet");
        }
        std::this_thread::yield();
    }
}

Journey::Outbound Journey::SentByGame() {
    Outbound sent;
    if (const Ref<ServerAPI>& link = ServerAPI::instance()) {
        sent.link = &link->connection();
        sent.attempt = link->connection().attempt();
        sent.bytes = link->connection().sentBytes();
    }
    if (const auto* race = dynamic_cast<RaceEnv*>(Environment::current()); race && race->raceClient()) {
        const RaceConnection& connection = race->raceClient()->connection();
        sent.racePort = connection.localPort();
        sent.datagrams = connection.sentCount();
    }
    return sent;
}

// Only what passed between the server and this race's own socket counts: the server may still be sending to
// a race that the game has left, as after an interrupted link, until it gives that race up.
bool Journey::RaceLinkQuiet() {
    const auto* race = dynamic_cast<RaceEnv*>(Environment::current());
    // A race server that is down sends nothing and takes nothing in.
    if (!race || !race->raceClient() || race->raceClient()->connection().removed() || !server_.up()) {
        return true;
    }
    const RaceConnection& connection = race->raceClient()->connection();
    const std::uint16_t port = connection.localPort();
    if (port == 0) {
        return true;
    }
    // A race server that came up again knows nothing of what passed before, and never will.
    if (port != racePort_) {
        racePort_ = port;
        raceServerStarts_ = server_.starts();
    }
    if (server_.starts() != raceServerStarts_) {
        return true;
    }
    const Server::RaceServer& races = server_.races();
    return connection.receivedCount() >= races.sentCount(port) &&
           races.receivedCount(port) >= connection.sentCount();
}

void Journey::WaitUntil(const std::function<bool()>& condition, std::string_view what) {
    const double deadline = clock().monotonicTime() + kPatience;
    while (!condition()) {
        if (clock().monotonicTime() > deadline) {
            FAIL() << "Waited in vain for " << what;
        }
        Frame();
    }
}

UI::Element& Journey::WaitFor(std::string_view name) {
    UI::Element* found = nullptr;
    const auto takesTouches = [&] {
        found = Find(name);
        const auto* button = dynamic_cast<const UI::Pressable*>(found);
        return found && (!button || button->controller().active);
    };
    WaitUntil(takesTouches, name);
    if (!found) {
        throw std::runtime_error("No element " + std::string(name));
    }
    return *found;
}

void Journey::Pass(double seconds) {
    const double end = clock().monotonicTime() + seconds;
    while (clock().monotonicTime() < end) {
        Frame();
    }
}

UI::Element* Journey::Find(std::string_view name) {
    UI::Element* found = nullptr;
    if (UI::GUI* gui = UI::GUI::active()) {
        FindLast(gui->rootNode(), name, found);
    }
    return found;
}

void Journey::Tap(std::string_view name) {
    UI::Element& element = WaitFor(name);
    // Windows and buttons fade in before they take touches.
    Pass(kActionDelay);
    Hands::Tap(element);
    Pass(kActionDelay);
}

void Journey::Back() {
    Engine::VirtualInput::PressKey(Engine::Key::escape);
    Pass(kActionDelay);
}

void Journey::WaitForHome() {
    WaitUntil(AtHome, "the garage");
}

void Journey::DismissTheFirstOffer() {
    if (Player().Shop->specialOffers.offers().empty()) {
        return;
    }
    WaitUntil([]() -> bool { return UI::Window::windowOpenned; }, "the first special offer");
    Back();
    WaitUntil([] { return !UI::Window::windowOpenned; }, "the special offer to close");
}

bool Journey::AtHome() {
    return Environment::current() == HomeEnvironment::Instance() && HomeEnvironment::Instance() &&
           !Find("LoadingScreen");
}

RaceEnv* Journey::Race() {
    return dynamic_cast<RaceEnv*>(Environment::current());
}

RaceClient* Journey::Client() {
    return Race() ? Race()->raceClient() : nullptr;
}

bool Journey::Driving() {
    return Client() && Client()->currentState() && Client()->currentState()->isDriving();
}

void Journey::WaitForScreen(std::string_view name) {
    WaitUntil(
        [name] {
            const UI::Screen& screen = UI::ScreenManager::instance().currentScreen();
            return screen.name() == name && screen.activated();
        },
        name);
    Pass(0.5);
}

void Journey::BackHome() {
    Back();
    WaitUntil(
        [] {
            const UI::ScreenManager& screens = UI::ScreenManager::instance();
            return screens.depth() == 0 && screens.currentScreen().activated();
        },
        "the hub");
    Pass(0.5);
}

void Journey::ExpectBalancesAsTheServer(std::string_view where) {
    WaitUntil([] { return CommandManager::instance()->commands().empty(); }, "the queue to empty");
    Pass(6);
    const Server::Player& onServer = server().player();
    const Consumables& shown = *Player().Consumables;
    EXPECT_EQ(shown.Gold.value(), onServer.gold) << where;
    EXPECT_EQ(shown.Silver.value(), onServer.silver) << where;
    EXPECT_EQ(shown.Keys.value(), onServer.keys) << where;
    EXPECT_EQ(shown.Tickets.value(), onServer.tickets) << where;
}

void Journey::ChangeLanguage(std::string_view language) {
    Tap("SettingsButton");
    Tap("common.language");
    Tap("button." + std::string(language));
    WaitUntil([language] { return Localization::prefix() == language; }, "the language");
    Back();
    WaitUntil([] { return !Find("ChooseLanguageWin"); }, "the language window to close");
    Pass(0.3);
    Back();
    WaitUntil(
        [] {
            return AtHome() && UI::ScreenManager::instance().depth() == 0 && UI::ScreenManager::AllowChange();
        },
        "the hub");
    Pass(0.5);
}

void Journey::Picture(std::string_view step) {
    Tick(Engine::Runtime::Drawing::draw);
    const JourneyLook& look = JourneyLook::Current();
    // A table of journeys keeps its pictures under its fixture's name, without the table's.
    const std::string_view fullSuite =
        testing::UnitTest::GetInstance()->current_test_info()->test_suite_name();
    const std::string suite(fullSuite.substr(fullSuite.rfind('/') + 1));
    const Engine::Image shown = Engine::Graphics::ReadScreen();
    Engine::SavePicture(shown, step, look.folder.empty() ? suite : look.folder + "/" + suite);
    // The references are taken in the usual look; another window or language is meant to differ.
    if (look.folder.empty()) {
        CheckAgainstReference(shown, suite, step);
    }
    if (UI::GUI* gui = UI::GUI::active()) {
        for (const IllegibleText& text : FindIllegibleTextsInTheGame(gui->rootNode(), shown)) {
            if (MendPending(step, text.name)) {
                continue;
            }
            ADD_FAILURE() << fmt::format("In {}, \"{}\" ({}) stands out {:.2f}:1 from beneath it, not {}:1",
                                         step, text.text, text.name, text.contrast, text.wanted);
        }
    }
    SettleLink();
}

YarroSDK::Engine::Image Journey::Drawn() {
    Tick(Engine::Runtime::Drawing::draw);
    Engine::Image image = Engine::Graphics::ReadScreen();
    SettleLink();
    return image;
}

void Journey::TearDown() {
    Quit();
    for (const std::string& text : TakeReports()) {
        ADD_FAILURE() << "Unexpected report: " << text;
    }
}

}  // namespace Tavro

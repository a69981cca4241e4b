#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/app_options.h"
#include "engine/render/image.h"
#include "tests/framework/support/framework_test.h"
#include "tests/server/support/test_server.h"
#include "tests/ui/support/hands.h"

namespace YarroSDK::UI {
class Element;
}

namespace Tavro::App {
class TavroApp;
}
namespace Tavro {
class RaceClient;
class RaceEnv;
}  // namespace Tavro

namespace Tavro {

/// The window and the language that the journeys run in. 1280x720 in English unless the environment says
/// otherwise: TAVRO_JOURNEY_SCREEN=2400x1080, TAVRO_JOURNEY_LANGUAGE=de, a language named as the game names
/// it ("pt-br"); any other name is refused. The pictures of any other look go to
/// build/screens/<width>x<height>-<language>/<Suite>/, so that each look keeps its own.
struct JourneyLook {
    int width = 1280;
    int height = 720;
    std::string language = "en";
    /// Empty for the usual look, whose pictures go straight to build/screens/<Suite>/.
    std::string folder;

    static const JourneyLook& Current();
};

/// The whole game against the real server, over loopback sockets, both stepped by the engine's manual clock.
/// A journey drives it with real touches on elements found by name, waits for what it expects and never
/// sleeps. It fails by itself on any warning or error that it did not expect, a missing sprite, text, glyph
/// or sound, a command that was undone, or an object still alive at the end.
///
///     TEST_F(StartupJourney, ContinuesTheSession) {
///         StartAs(players::Rookie());
///         Restart();
///         ExpectHome();
///     }
class Journey : public WatchedTest, public YarroSDK::UI::Hands {
public:
    /// The longest that a wait may take, in the game's time.
    static constexpr double kPatience = 30;

    Server::TestServer& server() { return server_; }
    /// The element of that name that was made last and is on screen, or null.
    static YarroSDK::UI::Element* Find(std::string_view name);

protected:
    /// The race being shown, if any, its client, and whether the cars are running.
    static RaceEnv* Race();
    static RaceClient* Client();
    static bool Driving();

    Journey();
    /// Against a server of its own making: another catalogue, say.
    explicit Journey(Server::ServerOptions options);
    ~Journey() override;

    /// Starts the game as a new player of that kind, past the privacy agreement, and waits for the garage.
    /// Fails unless the game then speaks the journey's language.
    void StartAs(players::Seed seed);
    /// Starts the game, and leaves it to the journey from the load screen on. The next new player is seeded.
    void Launch(std::optional<players::Seed> seed = {});
    /// Ends the game as the player would, and starts it again on the same files.
    void Restart();
    /// Ends the game and its engine.
    void Quit();
    /// Ends the game; the objects that it removed are freed by the next `Quit` or frame.
    void EndGame();
    /// Ends the game and the server as a kill would: the data folders are left as they are at this moment,
    /// whatever the programs would still write on their way down. Then starts the engine and the server again
    /// on those files; `Launch` starts the game.
    void Crash();

    /// Runs the game and the server until the condition holds. Fails, naming `what`, if it does not in time.
    void WaitUntil(const std::function<bool()>& condition, std::string_view what);
    /// Until an element of that name is on screen and takes touches.
    YarroSDK::UI::Element& WaitFor(std::string_view name);
    /// Lets that much of the game's time pass.
    void Pass(double seconds);

    /// Waits for the element, touches it and lets the button's action run.
    void Tap(std::string_view name);
    using YarroSDK::UI::Hands::Tap;
    /// The back key, and what follows from it within the frame after.
    void Back();

    /// Until the current screen is the one of that name and has settled, and half a second more.
    void WaitForScreen(std::string_view name);
    /// The back key, until the hub is current and has settled, and half a second more.
    void BackHome();

    /// Once the commands have gone and the server's answers have come in, the gold, silver, keys and tickets
    /// shown are the server's. `where` says which moment failed, where a journey checks at many.
    void ExpectBalancesAsTheServer(std::string_view where = {});

    /// From the hub through its settings, as the player would, and back to the hub.
    void ChangeLanguage(std::string_view language);

    /// The garage with its top bar, after the load screen has gone.
    void WaitForHome();
    static bool AtHome();
    /// A player with special offers sees the first open by itself on the hub; this waits for it and closes
    /// it, as a player who wants something else does.
    void DismissTheFirstOffer();
    /// Draws a frame and saves it as build/screens/<Suite>/<step>.png. A picture with a reference in
    /// tests/journeys/reference/<Suite>/<step>.png fails when it differs visibly from it, in the usual look.
    void Picture(std::string_view step);
    /// Draws a frame and gives it, for a journey that looks at its pixels.
    YarroSDK::Engine::Image Drawn();

    void TearDown() override;

    /// Where the game finds its server: the journey's, as another's server on loopback.
    virtual App::ServerAddress ServerToPlay();
    /// Before each frame, a touch's included, once the server has caught up with the clock.
    virtual void BeforeFrame() {}
    /// A touch's frame is one of the journey's, so that the server keeps pace with it.
    void StepFrame() override { Frame(); }

private:
    /// What the game has handed to its sockets so far.
    struct Outbound {
        const void* link = nullptr;
        int attempt = 0;
        std::uint64_t bytes = 0;
        std::uint16_t racePort = 0;
        std::uint64_t datagrams = 0;

        bool operator==(const Outbound&) const = default;
    };

    /// A tick, and then the link settled.
    void Frame();
    /// Moves the clock a frame on, lets the server catch up with it, and runs the game's frame.
    void Tick(YarroSDK::Engine::Runtime::Drawing drawing);
    /// Until nothing is on its way between the game and the server, and the game has taken in all that came.
    void SettleLink();
    /// Polls the server, without stepping the game, until each side has taken in all that the other sent.
    void AwaitQuiet();
    /// Whether the current race's datagrams have all arrived, both ways, counted at its socket's port.
    bool RaceLinkQuiet();
    static Outbound SentByGame();

    Server::TestServer server_{clock()};
    std::unique_ptr<App::TavroApp> game_;
    /// The current race's socket, and how often the server had come up when the race began.
    std::uint16_t racePort_ = 0;
    int raceServerStarts_ = 0;
};

}  // namespace Tavro

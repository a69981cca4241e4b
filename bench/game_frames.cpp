#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include "bench/support/allocations.h"
#include "engine/render/graphics.h"
#include "engine/render/ui_batcher.h"
#include "engine/scene/scene.h"
#include "game_ui/buttons/button_controller.h"
#include "game_ui/stack/screen_manager.h"
#include "race/client/race_client.h"
#include "race/race_env.h"
#include "screens/garage/tuning/tuning_screen.h"
#include "tests/core/support/temporary_folder.h"
#include "tests/journeys/support/journey.h"
#include "ui/camera_gui.h"
#include "ui/element.h"

// The whole game against its local server, as the journeys run it, at 1280x720 on the software rasteriser.
namespace Tavro {
namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

/// A journey that a benchmark drives.
class Game : public Journey {
public:
    Game() = default;
    /// With its server's world kept in a folder, so that it outlasts the server.
    explicit Game(const TemporaryFolder& world) : Journey({.dataFolder = world.path()}) {}
    /// A player of that kind, on the hub by `ToTheHub`.
    explicit Game(players::Seed player) : player_(std::move(player)) {}
    void TestBody() override {}
    ~Game() override { TearDown(); }

    /// A player with a garage full of cars and cards, on the hub with nothing open over it.
    void ToTheHub() {
        StartAs(player_);
        DismissTheFirstOffer();
        Settle();
    }

    void ToTuning() {
        ToTheHub();
        Tap("buttonTuning");
        WaitUntil([] { return UI::ScreenManager::Current<UI::TuningScreen>() && Find("SparesBlock"); },
                  "the tuning screen");
        Settle();
    }

    /// A race against a computer driver, past the start, with the throttle held down.
    void ToTheRace() {
        ToTheHub();
        Tap("RaceButton");
        WaitUntil(
            [] { return Client() && Client()->currentState() && Client()->currentState()->isDriving(); },
            "the start of the race");
        Press(MiddleOf(WaitFor("Throttke")), 1);
        Pass(0.5);
    }

    /// A whole race, held at full throttle from the start, and back to the hub from its result.
    void RaceOnce() {
        Tap("RaceButton");
        WaitUntil(
            [] { return Client() && Client()->currentState() && Client()->currentState()->isDriving(); },
            "the start of the race");
        const Vector2 throttle = MiddleOf(WaitFor("Throttke"));
        Press(throttle, 1);
        WaitFor("buttonNEXT");
        Lift(throttle, 1);
        Pass(0.3);
        Back();
        WaitForHome();
        Settle();
    }

    /// Lets the screen's opening animations end.
    void Settle() { Pass(1.5); }

    /// One frame of the game's own work: its update, and the interface's batches, which the renderer would
    /// hand to the device. The server's share is left out.
    double TimedFrame() {
        server().Poll();
        const Clock::time_point start = Clock::now();
        Step();
        const Engine::Camera& camera = UI::CameraGUI::CameraComp();
        batcher_.Build(Engine::Scene::root(), *camera.pixelView, camera.cullingMask);
        return Milliseconds(Clock::now() - start);
    }

    /// One frame as far as the rasteriser's last pixel.
    double DrawnFrame() {
        server().Poll();
        const Clock::time_point start = Clock::now();
        Draw();
        Engine::Graphics::Finish();
        return Milliseconds(Clock::now() - start);
    }

    /// The draw calls of one frame.
    double DrawCalls() {
        const std::uint64_t before = Engine::Graphics::drawCalls();
        Draw();
        return static_cast<double>(Engine::Graphics::drawCalls() - before);
    }

    /// The draw calls and the triangles of one frame.
    std::pair<double, double> DrawsAndTriangles() {
        const std::uint64_t draws = Engine::Graphics::drawCalls();
        const std::uint64_t triangles = Engine::Graphics::triangles();
        Draw();
        return {static_cast<double>(Engine::Graphics::drawCalls() - draws),
                static_cast<double>(Engine::Graphics::triangles() - triangles)};
    }

    using Journey::AtHome;
    using Journey::Back;
    using Journey::DismissTheFirstOffer;
    using Journey::Find;
    using Journey::Launch;
    using Journey::Pass;
    using Journey::Quit;
    using Journey::Tap;
    using Journey::WaitFor;
    using Journey::WaitForHome;
    using Journey::WaitUntil;

private:
    static RaceClient* Client() {
        const auto* race = dynamic_cast<RaceEnv*>(Environment::current());
        return race ? race->raceClient() : nullptr;
    }

    Engine::UiBatcher batcher_;
    players::Seed player_ = players::Veteran();
};

/// The CPU time of the whole process, all its threads together, in seconds.
double ProcessSeconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

/// The mean and the 99th percentile of the frames, in milliseconds, as counters.
void Report(benchmark::State& state, std::vector<double> frames) {
    if (frames.empty()) {
        return;
    }
    std::sort(frames.begin(), frames.end());
    double sum = 0;
    for (const double frame : frames) {
        sum += frame;
    }
    state.counters["mean_ms"] = sum / static_cast<double>(frames.size());
    state.counters["p99_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
    state.counters["max_ms"] = frames.back();
}

/// Arg 0: the game's own time in each frame, with the draw calls and triangles of one. Arg 1: the whole
/// frame, drawn.
template <void (Game::*reach)()>
void Frames(benchmark::State& state) {
    Game game;
    (game.*reach)();
    const bool drawn = state.range(0) == 1;
    // As in the game's window on the software rasteriser, which draws without multisampling.
    Engine::Graphics::SetMultisampling(1);
    // The first frames that draw compile the shaders and upload the textures.
    for (int warm = 0; warm < 10; ++warm) {
        std::tie(state.counters["draws"], state.counters["triangles"]) = game.DrawsAndTriangles();
    }
    // The device may still be carrying them out, which the first timed frame would otherwise wait for.
    Engine::Graphics::Finish();
    std::vector<double> frames;
    frames.reserve(state.max_iterations);
    const double cpuBefore = ProcessSeconds();
    {
        const AllocationCounter allocations(state);
        for ([[maybe_unused]] auto iteration : state) {
            const double milliseconds = drawn ? game.DrawnFrame() : game.TimedFrame();
            state.SetIterationTime(milliseconds / 1000);
            frames.push_back(milliseconds);
        }
    }
    // The work of all threads, which a busy machine spreads over a longer time but does not change.
    state.counters["cpu_ms"] = (ProcessSeconds() - cpuBefore) * 1000 / static_cast<double>(frames.size());
    Report(state, std::move(frames));
}

void FrameHub(benchmark::State& state) {
    Frames<&Game::ToTheHub>(state);
}
void FrameTuning(benchmark::State& state) {
    Frames<&Game::ToTuning>(state);
}
void FrameRace(benchmark::State& state) {
    Frames<&Game::ToTheRace>(state);
}

// A drag race lasts some ten seconds of the game's time, which holds 300 frames and to spare.
void FrameOptions(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("drawn")->Arg(0)->Arg(1)->Iterations(300)->UseManualTime()->Unit(
        benchmark::kMillisecond);
}

BENCHMARK(FrameHub)->Apply(FrameOptions);
BENCHMARK(FrameTuning)->Apply(FrameOptions);
BENCHMARK(FrameRace)->Apply(FrameOptions);

/// The screens that the hub opens, by the button that opens each.
constexpr std::string_view kHubButtons[] = {"buttonTuning", "buttonShop", "buttonGarage",   "buttonClans",
                                            "ArenaButton",  "pathButton", "SettingsButton", "ArchivesButton"};

/// Each screen is opened from the hub and left again. A screen is built in the frame that runs its button's
/// action, so the longest frame after the tap stands for its construction. The first opening loads what the
/// screen needs: it is the counter `first_ms`, and the others are `mean_ms`.
void ScreenOpen(benchmark::State& state) {
    Game game;
    game.ToTheHub();
    // As in the game's window on the software rasteriser: a screen over the garage takes a picture of it.
    Engine::Graphics::SetMultisampling(1);
    // The player has seen the hub drawn before tapping, so its shaders are ready.
    for (int warm = 0; warm < 10; ++warm) {
        game.DrawCalls();
    }
    const std::string_view button = kHubButtons[state.range(0)];
    state.SetLabel(std::string(button));
    const auto open = [&] {
        UI::Element& element = game.WaitFor(button);
        game.Pass(0.3);
        game.Hands::Tap(element);
        double longest = 0;
        for (int frame = 0; frame < 40; ++frame) {
            longest = std::max(longest, game.TimedFrame());
        }
        game.Pass(1);
        game.Back();
        game.WaitUntil([&] { return Game::AtHome() && game.Find(button); }, "the hub again");
        game.Settle();
        return longest;
    };
    state.counters["first_ms"] = open();
    std::vector<double> opens;
    for ([[maybe_unused]] auto iteration : state) {
        const double longest = open();
        state.SetIterationTime(longest / 1000);
        opens.push_back(longest);
    }
    Report(state, std::move(opens));
}
BENCHMARK(ScreenOpen)
    ->DenseRange(0, std::size(kHubButtons) - 1)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// The garage's first opening from the hub, with the cars' pictures not yet kept from an earlier run: with
/// the veteran's 3 cars, or with every car of the game. `first_ms` is the longest frame after the tap, and
/// the time is all the frames' until every picture of a car has come, the game's own work without the
/// server's.
void GarageOpen(benchmark::State& state) {
    Game game(state.range(0) == 3 ? players::Veteran() : players::Veteran().WithEverything());
    game.ToTheHub();
    Engine::Graphics::SetMultisampling(1);
    for (int warm = 0; warm < 10; ++warm) {
        game.DrawCalls();
    }
    const std::uint64_t drawsBefore = Engine::Graphics::drawCalls();
    double longest = 0;
    double total = 0;
    {
        const AllocationCounter allocations(state);
        for ([[maybe_unused]] auto iteration : state) {
            UI::Element& button = game.WaitFor("buttonGarage");
            game.Pass(0.3);
            game.Hands::Tap(button);
            for (int frame = 0; frame < 60; ++frame) {
                const double milliseconds = game.TimedFrame();
                longest = std::max(longest, milliseconds);
                total += milliseconds;
            }
            state.SetIterationTime(total / 1000);
        }
    }
    state.counters["first_ms"] = longest;
    state.counters["draws"] = static_cast<double>(Engine::Graphics::drawCalls() - drawsBefore);
}
BENCHMARK(GarageOpen)
    ->ArgName("cars")
    ->Arg(3)
    ->Arg(34)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// A returning player: from the start of the local server and the engine, on the files of an earlier run, to
/// the hub taking touches, each frame drawn as in the game's window. The counter `game_s` is the game's own
/// clock, which a player's screen paces at 60 frames a second; `frames` counts them.
void StartToHub(benchmark::State& state) {
    const TemporaryFolder world;
    Game game(world);
    game.ToTheHub();
    for ([[maybe_unused]] auto iteration : state) {
        game.Quit();
        game.server().GoDown();
        const double gameStart = game.clock().monotonicTime();
        const Clock::time_point start = Clock::now();
        game.server().ComeUp();
        game.RestartEngine();
        Engine::Graphics::SetMultisampling(1);
        game.Launch();
        int frames = 0;
        const auto usable = [] {
            const auto* race = dynamic_cast<const UI::Pressable*>(Game::Find("RaceButton"));
            return Game::AtHome() && race && race->controller().active;
        };
        while (!usable() && game.clock().monotonicTime() - gameStart < Journey::kPatience) {
            game.DrawnFrame();
            ++frames;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        state.counters["game_s"] = game.clock().monotonicTime() - gameStart;
        state.counters["frames"] = frames;
        game.DismissTheFirstOffer();
        game.Settle();
    }
}
/// The screens that sit still: the hub, and the shop and the settings, which are flat.
constexpr std::string_view kIdleScreens[] = {"hub", "buttonShop", "SettingsButton"};

/// A screen left alone, its frames paced at 60 a second on the wall's clock as in the game's window. Arg 0
/// picks the screen. Arg 1: 0 draws every frame, 1 only those whose picture changes, as the window does. The
/// counter `cores` is the process's CPU seconds for each second, its rasteriser's threads and its server's
/// included; `drawn` is the share of the frames that were drawn.
void IdleHub(benchmark::State& state) {
    Game game;
    game.ToTheHub();
    const std::string_view screen = kIdleScreens[state.range(0)];
    if (state.range(0) > 0) {
        game.Tap(screen);
        game.Settle();
    }
    state.SetLabel(std::string(screen));
    const Engine::Runtime::Drawing drawing =
        state.range(1) == 0 ? Engine::Runtime::Drawing::draw : Engine::Runtime::Drawing::changes;
    Engine::Graphics::SetMultisampling(1);
    for (int warm = 0; warm < 10; ++warm) {
        game.DrawCalls();
    }
    constexpr auto kFrame = std::chrono::microseconds(16667);
    constexpr int kFrames = 240;
    const AllocationCounter allocations(state);
    for ([[maybe_unused]] auto iteration : state) {
        const std::uint64_t drawsBefore = Engine::Graphics::drawCalls();
        int drawn = 0;
        const double cpuBefore = ProcessSeconds();
        const Clock::time_point start = Clock::now();
        Clock::time_point next = start;
        for (int frame = 0; frame < kFrames; ++frame) {
            game.server().Poll();
            game.clock().Advance(Journey::kFrameSeconds);
            const std::uint64_t before = Engine::Graphics::drawCalls();
            game.runtime().RunFrame(drawing);
            drawn += Engine::Graphics::drawCalls() != before ? 1 : 0;
            next = std::max(next + kFrame, Clock::now());
            std::this_thread::sleep_until(next);
        }
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(wall);
        state.counters["cores"] = (ProcessSeconds() - cpuBefore) / wall;
        state.counters["draws"] =
            static_cast<double>(Engine::Graphics::drawCalls() - drawsBefore) / static_cast<double>(kFrames);
        state.counters["drawn"] = static_cast<double>(drawn) / kFrames;
    }
}
BENCHMARK(IdleHub)
    ->ArgNames({"screen", "changes"})
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

BENCHMARK(StartToHub)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The game's resident memory, in megabytes.
double ResidentMegabytes() {
    // The kernel gives the sizes in pages: the whole, then what is resident.
    std::ifstream statm("/proc/self/statm");
    double size = 0;
    double resident = 0;
    statm >> size >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// Fifty races, each followed by a tour of the hub's screens. The counters are the memory after the fifth
/// round and after the last, and its growth between them.
void Soak(benchmark::State& state) {
    constexpr int kRounds = 50;
    for ([[maybe_unused]] auto iteration : state) {
        Game game;
        game.ToTheHub();
        double afterFifth = 0;
        for (int round = 1; round <= kRounds; ++round) {
            game.RaceOnce();
            for (const std::string_view button : kHubButtons) {
                game.Tap(button);
                game.Pass(1);
                game.Back();
                game.WaitUntil([&] { return Game::AtHome() && game.Find(button); }, "the hub again");
                game.Settle();
            }
            if (round == 5) {
                afterFifth = ResidentMegabytes();
            }
        }
        const double last = ResidentMegabytes();
        state.counters["after_5_mb"] = afterFifth;
        state.counters["after_50_mb"] = last;
        state.counters["growth_mb"] = last - afterFifth;
    }
}
BENCHMARK(Soak)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Tavro

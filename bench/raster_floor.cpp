#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>
#include <time.h>

#include "bench/support/allocations.h"
#include "engine/render/graphics.h"
#include "tests/ui/support/stage.h"
#include "ui/sprites/textured_rect.h"

// What the software rasteriser does at the least for a frame of the game: two layers that cover the screen,
// textured and blended, at 1280x720, with the threads that LP_NUM_THREADS gives it. The frames of the race
// and of the hub are measured against this.
namespace YarroSDK::UI {
namespace {

void RasterFloor(benchmark::State& state) {
    Engine::HeadlessEngine engine(1280, 720);
    const Stage stage(engine);
    const Atlas& atlas = Stage::Sprites();
    stage.screen().Add<TexturedRect>({"under", "size:100%;color:#FFFFFFC0;"}, atlas["quarters"]);
    stage.screen().Add<TexturedRect>({"over", "size:100%;color:#FFFFFF80;z-index:1;"}, atlas["disc"]);
    engine.StepFrames(2);
    const std::uint64_t drawsBefore = Engine::Graphics::drawCalls();
    const std::uint64_t trianglesBefore = Engine::Graphics::triangles();
    engine.Draw();
    state.counters["draws"] = static_cast<double>(Engine::Graphics::drawCalls() - drawsBefore);
    state.counters["triangles"] = static_cast<double>(Engine::Graphics::triangles() - trianglesBefore);
    for (int warm = 0; warm < 10; ++warm) {
        engine.Draw();
    }
    Engine::Graphics::Finish();
    std::vector<double> frames;
    timespec cpuBefore{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpuBefore);
    {
        const AllocationCounter allocations(state);
        for ([[maybe_unused]] auto iteration : state) {
            const auto start = std::chrono::steady_clock::now();
            engine.Draw();
            Engine::Graphics::Finish();
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            state.SetIterationTime(seconds);
            frames.push_back(seconds * 1000);
        }
    }
    timespec cpuAfter{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpuAfter);
    // The work of all threads, which a busy machine spreads over a longer time but does not change.
    state.counters["cpu_ms"] = (static_cast<double>(cpuAfter.tv_sec - cpuBefore.tv_sec) * 1e3 +
                                static_cast<double>(cpuAfter.tv_nsec - cpuBefore.tv_nsec) * 1e-6) /
                               static_cast<double>(frames.size());
    std::sort(frames.begin(), frames.end());
    double sum = 0;
    for (const double frame : frames) {
        sum += frame;
    }
    state.counters["mean_ms"] = sum / static_cast<double>(frames.size());
    state.counters["p99_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
}
BENCHMARK(RasterFloor)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace YarroSDK::UI

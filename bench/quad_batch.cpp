#include <benchmark/benchmark.h>

#include "bench/support/allocations.h"
#include "engine/render/graphics.h"
#include "engine/render/ui_batcher.h"
#include "engine/scene/node.h"
#include "engine/scene/renderer.h"
#include "engine/scene/scene.h"
#include "tests/engine/support/drawing_test.h"

namespace YarroSDK::Engine {
namespace {

constexpr PixelView kView{{0, 0}, {1280, 720}};

/// The whole frame, as far as the rasteriser's last pixel.
void QuadBatch(benchmark::State& state) {
    const HeadlessEngine engine;
    AddQuadField(kView);
    Make<Node>("camera")->AddComponent<Camera>()->pixelView = kView;
    Graphics::DrawFrame();

    const std::uint64_t drawsBefore = Graphics::drawCalls();
    {
        const AllocationCounter allocations(state);
        // The analyzer counts the loop's variable, which the library's iterator needs, as a store never read.
        for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
            Graphics::DrawFrame();
            Graphics::Finish();
        }
    }
    state.counters["draws"] = {static_cast<double>(Graphics::drawCalls() - drawsBefore),
                               benchmark::Counter::kAvgIterations};
}
BENCHMARK(QuadBatch)->Unit(benchmark::kMicrosecond)->UseRealTime();

/// Only the game's own share: culling, sorting and batching.
void QuadBatchBuild(benchmark::State& state) {
    const HeadlessEngine engine;
    AddQuadField(kView);
    UiBatcher batcher;
    batcher.Build(Scene::root(), kView, ~0u);
    state.counters["draws"] = static_cast<double>(batcher.batchCount());

    const AllocationCounter allocations(state);
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
        batcher.Build(Scene::root(), kView, ~0u);
    }
}
BENCHMARK(QuadBatchBuild)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace YarroSDK::Engine

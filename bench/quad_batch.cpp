#include <benchmark/benchmark.h>

#include "bench/support/allocations.h"
#include "engine/render/graphics.h"
#include "engine/render/ui_batcher.h"
#include "engine/scene/node.h"
#include "engine/scene/renderer.h"
#include "engine/scene/scene.h"
#include "tests/engine/support/engine_test.h"

namespace YarroSDK::Engine {
namespace {

constexpr PixelView kView{{0, 0}, {1280, 720}};

/// 2,000 quads of one texture, each with its own node, mesh, material, colour and clip.
void AddQuads() {
    constexpr int kColumns = 50;
    constexpr int kRows = 40;
    const Vector2 cell = kView.size / Vector2(kColumns, kRows);
    const Ref<Texture> texture = Make<Texture>(Image(64, 64, kWhite));
    Random random(1);
    for (int index = 0; index < kColumns * kRows; ++index) {
        const Vector2 corner = cell * Vector2(index % kColumns, index / kColumns);
        const Ref<Mesh> mesh = Make<Mesh>();
        mesh->Edit().AddQuad({}, cell);
        const Ref<Material> material = Make<Material>("YarroSDK/GUI/SharedNormal");
        material->SetMainTexture(texture);
        material->SetColor({random.Value(), random.Value(), random.Value(), 1});
        material->SetVector(Property::kCrop, {-corner, corner + cell * random.Range(0.5f, 1.0f)});

        const Ref<Node> node = Make<Node>("quad");
        node->SetLocalPosition({corner, static_cast<float>(random.Range(0, 30)) * 0.1f});
        node->AddComponent<MeshRenderer>(mesh, material);
    }
}

/// The whole frame, as far as the rasteriser's last pixel.
void QuadBatch(benchmark::State& state) {
    const HeadlessEngine engine;
    AddQuads();
    Make<Node>("camera")->AddComponent<Camera>()->pixelView = kView;
    Graphics::DrawFrame();

    const std::uint64_t drawsBefore = Graphics::drawCalls();
    {
        const AllocationCounter allocations(state);
        for (auto _ : state) {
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
    AddQuads();
    UiBatcher batcher;
    batcher.Build(Scene::root(), kView, ~0u);
    state.counters["draws"] = static_cast<double>(batcher.batchCount());

    const AllocationCounter allocations(state);
    for (auto _ : state) {
        batcher.Build(Scene::root(), kView, ~0u);
    }
}
BENCHMARK(QuadBatchBuild)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace YarroSDK::Engine

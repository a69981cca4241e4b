#include <benchmark/benchmark.h>
#include <malloc.h>

#include "bench/support/allocations.h"
#include "engine/render/ui_batcher.h"
#include "engine/scene/scene.h"
#include "tests/ui/support/stage.h"
#include "ui/camera_gui.h"
#include "ui/sprites/sliced_images.h"
#include "ui/sprites/textured_rect.h"
#include "ui/text/label.h"
#include "ui/widgets/scrolling_zone.h"

// A scrolling list whose rows have 35 elements each: 5 rects, 12 sprites, 9 panels and 9 labels.
namespace YarroSDK::UI {
namespace {

constexpr float kRowHeight = 0.1f;

void AddCell(Element& row, const Atlas& atlas, int column) {
    const Ref<Rect> cell = row.Add<Rect>({"cell", "m:0sh;size:20%,90%;"});
    cell->Left(Percent(18 + 20.5f * static_cast<float>(column)));
    const Ref<Panel> back =
        cell->Add<Panel>({"back", "size:100%;color:#012936;"}, ScreenHeight(0.008f), atlas["plate"], 16);
    back->Add<Panel>({"bar", "b:0.005sh;l:5%;size:60%,0.02sh;"}, ScreenHeight(0.005f), atlas["plate"], 16);
    back->Add<TexturedRect>({"icon", "l:0.005sh;t:0.005sh;"}, atlas["disc"]);
    back->Add<TexturedRect>({"rim", "l:0.005sh;t:0.005sh;z-index:2;"}, atlas["ring"]);
    back->Add<TexturedRect>({"badge", "r:0sh;b:0sh;size:0.02sh;"}, atlas["quarters"]);
    back->Add<Label>({"title", "l:0.07sh;size:70%,50%;"}, ScreenHeight(0.025f))->SetText("Turbo");
    back->Add<Label>({"value", "r:0.01sh;size:30%,50%;"}, ScreenHeight(0.025f), TextAlign::right)
        ->SetText("1250");
}

Ref<Element> AddList(Element& screen, std::int64_t rows) {
    const Atlas& atlas = Stage::Sprites();
    const Ref<Element> list = screen.Add<ScrollingZoneVertical>({"list", "size:100%;"});
    for (int index = 0; index < rows; ++index) {
        const Ref<Rect> row = list->Add<Rect>({"row", "w:100%;h:0.1sh;"});
        row->Top(ScreenHeight(kRowHeight * static_cast<float>(index)));
        row->Add<Panel>({"plate", "size:100%;pc:0.002#sh;color:#3F6298;"}, ScreenHeight(0.008f),
                        atlas["plate"], 16);
        row->Add<Label>({"name", "l:0.02sh;size:17%,100%;z-index:2;"}, ScreenHeight(0.035f))
            ->SetText("Nightshift");
        for (int column = 0; column < 4; ++column) {
            AddCell(*row, atlas, column);
        }
    }
    return list;
}

/// The elements of a list of that many rows, the list itself among them.
double ElementsOf(std::int64_t rows) {
    constexpr int kElementsInRow = 35;
    return static_cast<double>(rows * kElementsInRow + 1);
}

/// The heap's bytes in use, in blocks taken from the allocator as well as in those it maps for large ones,
/// counting of the objects' shared chunks only the blocks that objects and their counts hold. Both are kept
/// for the next objects, so a list that fills what an earlier one left weighs as much as the first.
double HeapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    const Object::Memory objects = Object::memory();
    return static_cast<double>(heap.uordblks + heap.hblkhd) - static_cast<double>(objects.bytesInChunks) +
           static_cast<double>(objects.bytesInUse);
}

/// The list, laid out and at rest.
struct ListOnStage {
    explicit ListOnStage(const benchmark::State& state) {
        const double before = HeapInUse();
        list = AddList(stage.screen(), state.range(0));
        engine.StepFrames(60);
        bytesPerElement = (HeapInUse() - before) / ElementsOf(state.range(0));
    }

    Engine::HeadlessEngine engine{1920, 1080};
    Stage stage{engine};
    Ref<Element> list;
    /// What the first build of the list left on the heap, with what the frames since have added.
    double bytesPerElement = 0;
};

/// The draw calls that the frame's interface takes.
double CountDraws() {
    const Engine::Camera& camera = CameraGUI::CameraComp();
    Engine::UiBatcher batcher;
    batcher.Build(Engine::Scene::root(), *camera.pixelView, camera.cullingMask);
    return static_cast<double>(batcher.batchCount());
}

// After the first round every scene object and material comes from the pools.
void UiBuild(benchmark::State& state) {
    ListOnStage scene(state);
    state.counters["draws"] = CountDraws();
    state.counters["bytesPerElement"] = scene.bytesPerElement;
    scene.list->Remove();
    const AllocationCounter allocations(state);
    for ([[maybe_unused]] auto iteration : state) {
        scene.list = AddList(scene.stage.screen(), state.range(0));
        scene.stage.gui().Update();
        Element::Release(scene.list);
        Object::EndFrame();
    }
}

void UiIdle(benchmark::State& state) {
    const ListOnStage scene(state);
    const AllocationCounter allocations(state);
    for ([[maybe_unused]] auto iteration : state) {
        scene.stage.gui().Update();
    }
}

void UiSubmit(benchmark::State& state) {
    const ListOnStage scene(state);
    const Engine::Camera& camera = CameraGUI::CameraComp();
    Engine::UiBatcher batcher;
    const auto submit = [&] { batcher.Build(Engine::Scene::root(), *camera.pixelView, camera.cullingMask); };
    submit();
    state.counters["draws"] = static_cast<double>(batcher.batchCount());

    const AllocationCounter allocations(state);
    for ([[maybe_unused]] auto iteration : state) {
        submit();
    }
}

void UiRelayoutOne(benchmark::State& state) {
    const ListOnStage scene(state);
    Element& row = *scene.list->firstChild()->nextElement();
    bool tall = false;
    const AllocationCounter allocations(state);
    for ([[maybe_unused]] auto iteration : state) {
        tall = !tall;
        row.Height(ScreenHeight(tall ? kRowHeight * 1.2f : kRowHeight));
        scene.stage.gui().ForcedRebuildElement(scene.stage.gui().rootNode());
        // The row's labels lay their text out again here.
        row.Update();
    }
}

// One frame of a finger scrolling the list: back and forth over half a screen, a step of 0.03 sh a frame.
void ListScroll(benchmark::State& state) {
    ListOnStage scene(state);
    auto& zone = static_cast<ScrollingZoneVertical&>(*scene.list);
    zone.SetScrollingZoneSize(kRowHeight * static_cast<float>(state.range(0)) * GUI::screenHeight());
    const float step = 0.03f * GUI::screenHeight();
    const float turn = 0.5f * GUI::screenHeight();
    float offset = 0;
    float direction = 1;
    const auto scroll = [&] {
        offset += direction * step;
        if (offset > turn || offset < 0) {
            direction = -direction;
        }
        zone.SetScrolling(offset);
        scene.stage.gui().Update();
        Object::EndFrame();
    };
    for (int warm = 0; warm < 60; ++warm) {
        scroll();
    }
    state.counters["draws"] = CountDraws();

    const AllocationCounter allocations(state);
    for ([[maybe_unused]] auto iteration : state) {
        scroll();
    }
}

void ListSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);
}

// Every element updates in every idle frame; a scroll moves and updates only the rows in the list's sight.
void ScrollSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(UiBuild)->Apply(ListSizes);
BENCHMARK(UiIdle)->Apply(ListSizes)->Apply(ScrollSizes);
BENCHMARK(UiSubmit)->Apply(ListSizes);
BENCHMARK(UiRelayoutOne)->Apply(ListSizes);
BENCHMARK(ListScroll)->Apply(ScrollSizes);

}  // namespace
}  // namespace YarroSDK::UI

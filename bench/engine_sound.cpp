#include "race/effects/engine_sound.h"

#include <benchmark/benchmark.h>

#include "bench/support/allocations.h"
#include "engine/audio/mixer.h"
#include "engine/runtime.h"
#include "engine/scene/node.h"
#include "framework/application.h"
#include "race/client/car_physic_view.h"
#include "rules/figures/specifications.h"
#include "tests/engine/support/engine_test.h"
#include "tests/rules/support/catalogues.h"

namespace Tavro {
namespace {

constexpr float kFrame = 1.0f / 60;

/// One car's engine note over a frame, with the engine sweeping through every band and back, off and on the
/// throttle, so that bands change and burbles fire. The mixer runs between frames, unmeasured.
void EngineSoundUpdate(benchmark::State& state) {
    Engine::HeadlessEngine engine;
    Application::InitApplication();
    const Ref<Object> mainLoop = Make<Object>();
    engine.runtime().onUpdate.Subscribe(mainLoop, &Application::UpdateCycle);
    const CarPrefab& car = *Testing::GameCars().GetPrefab(CarPrefabID::newPremCar);
    const Ref<CarPhysicView> view =
        Make<CarPhysicView>(0, Specifications(Testing::GameCards(), car, Testing::DeckOf({}, 1)));
    const Ref<Engine::Node> holder = Make<Engine::Node>("EffectSystem");
    const Ref<EngineSound> sound = Make<EngineSound>(*holder);
    engine.StepFrames(3);
    sound->BindPhysic(*view);
    sound->SetEnabled(true);

    int frame = 0;
    const auto update = [&] {
        const int phase = frame++ % 480;
        const int rpm = 1000 + 28 * (phase < 240 ? phase : 480 - phase);
        view->Update(
            {.rpm = static_cast<std::int16_t>(rpm), .activeGear = 3, .throttleEnabled = phase % 90 < 60});
        sound->Update(kFrame);
    };
    // Lets finished burbles go, as each frame of the game does.
    const auto mix = [] { Engine::Mixer::instance().Update(kFrame); };
    for (int i = 0; i < 10 * 480; ++i) {
        update();
        mix();
    }
    {
        AllocationCounter allocations(state);
        for ([[maybe_unused]] auto iteration : state) {
            update();
            allocations.Exclude(mix);
        }
    }
    state.counters["playing"] = sound->lowSource().isPlaying() ? 1 : 0;
    sound->Remove();
    holder->Remove();
    Application::Shutdown();
}

BENCHMARK(EngineSoundUpdate)->Name("EngineSound")->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace Tavro

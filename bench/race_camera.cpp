#include <benchmark/benchmark.h>

#include "bench/support/allocations.h"
#include "race/cameras/car_fallow_cc.h"
#include "race/cameras/effect_camera.h"
#include "race/client/car_physic_view.h"
#include "race/client/race_state.h"
#include "rules/figures/specifications.h"
#include "tests/engine/support/engine_test.h"
#include "tests/rules/support/catalogues.h"

namespace Tavro::UI::Camera::Race {
namespace {

constexpr float kQuarterMile = 402.33f;

/// A frame of the follow camera in the middle of a race: both cars moving, the player a little behind, the
/// camera shaking with the speed. The engine's own frame is not measured.
void RaceCamera(benchmark::State& state) {
    YarroSDK::Engine::HeadlessEngine engine;
    const auto camera = Make<Camera::RaceCamera>();
    const auto player =
        Make<CarPhysicView>(0, Specifications(Testing::GameCards(), {}, Testing::DeckOf({}, 1)));
    const auto opponent =
        Make<CarPhysicView>(1, Specifications(Testing::GameCards(), {}, Testing::DeckOf({}, 1)));
    const auto starting = Make<State_Starting>();
    starting->ApplySnapshot({.stateID = RaceStateID::starting}, 0);
    const auto driving = Make<RaceState>(RaceStateID::dragProcess);
    Signal<RaceState&> onStateChanged;
    {
        const auto follow = Make<CarFallowCC>(FollowedRace{.player = *player,
                                                           .opponent = opponent.get(),
                                                           .trackLength = kQuarterMile,
                                                           .currentState = starting.get(),
                                                           .onStateChanged = onStateChanged});
        follow->SetCamera(camera);

        float position = 20;
        const auto frame = [&] {
            engine.Step();
            position += 0.5f;
            player->Update({.position = position, .velocity = 30, .activeGear = 3});
            opponent->Update({.position = position + 4, .velocity = 30, .activeGear = 3});
        };
        onStateChanged.Raise(*driving);
        for (int warm = 0; warm < 120; ++warm) {
            frame();
            follow->Update();
        }

        AllocationCounter allocations(state);
        for ([[maybe_unused]] auto iteration : state) {
            state.PauseTiming();
            allocations.Exclude(frame);
            state.ResumeTiming();
            follow->Update();
            // The race ends long before the benchmark does: keep the cars on the track.
            if (position > kQuarterMile - 100) {
                position = 20;
            }
        }
    }
    camera->Remove();
}

BENCHMARK(RaceCamera);

}  // namespace
}  // namespace Tavro::UI::Camera::Race

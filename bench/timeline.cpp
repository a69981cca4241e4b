#include "race/client/timeline.h"

#include <benchmark/benchmark.h>

#include "bench/support/allocations.h"

namespace Tavro {
namespace {

/// A frame of playback during a race: the key frame and the cars that came with it, and the playback. The
/// race server sends a key frame every other step, a little less often than the game draws.
void Timeline(benchmark::State& state) {
    Tavro::Timeline timeline;
    StateFrame frame{.stateID = RaceStateID::dragProcess};
    PhysicsSnapshot cars;
    cars.carA.events = {{1, PhysicEventType::goodStart}, {2, PhysicEventType::perfectShift}};
    const auto addKeyframe = [&] {
        frame.step += 2;
        frame.stateTime += 2 * kRaceStep;
        cars.carA.position += 0.5f;
        cars.carA.velocity = 25;
        timeline.AddKeyframe(frame);
        timeline.AddPhysicSnapshot(cars);
    };
    for (int warm = 0; warm < 40; ++warm) {
        addKeyframe();
        timeline.Update(1.0f / 60);
    }
    const AllocationCounter allocations(state);
    for ([[maybe_unused]] auto iteration : state) {
        addKeyframe();
        benchmark::DoNotOptimize(timeline.Update(1.0f / 60));
    }
}

BENCHMARK(Timeline);

}  // namespace
}  // namespace Tavro

#include <benchmark/benchmark.h>

#include "bench/support/allocations.h"
#include "server/race/race_server.h"
#include "tests/rules/support/catalogues.h"

namespace Tavro::Server {
namespace {

/// A quarter mile of two stock cars, the slowest there is, from their decks to the result.
void RaceSimulation(benchmark::State& state) {
    const Entrant entrant{CarPrefabID::Mazda3, Testing::DeckOf({}, 1), 0.5f};
    const RaceSetup setup{.entrants = {entrant, entrant}};
    const CarCatalogue& cars = Testing::GameCars();
    const AllocationCounter allocations(state);
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(SimulateRace(Testing::GameCards(), cars, setup));
    }
}

BENCHMARK(RaceSimulation)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Tavro::Server

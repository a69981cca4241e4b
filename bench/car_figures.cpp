#include <benchmark/benchmark.h>

#include "bench/support/allocations.h"
#include "rules/figures/specifications.h"
#include "tests/rules/support/catalogues.h"

namespace Tavro {
namespace {

/// The figures, shift zones and stat line of a deck with all sixteen cards.
void CarFigures(benchmark::State& state) {
    const CardCatalogue& cards = Testing::GameCards();
    const CarPrefab& car = *Testing::GameCars().GetPrefab(CarPrefabID::newPremCar);
    const DeckSnapshot deck = Testing::BestDeck();
    const AllocationCounter allocations(state);
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(Specifications(cards, car, deck).GetSimpleState());
    }
}

BENCHMARK(CarFigures)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Tavro

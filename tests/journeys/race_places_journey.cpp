#include <fmt/core.h>

#include "race/client/race_client.h"
#include "tests/journeys/support/journey.h"

namespace Tavro {
namespace {

struct ArenaCase {
    int arena;
    /// Inside the arena, which has a place of its own.
    int rating;
};

// Each place as the race's camera sees it, just after the start and at speed, so that a change to how the
// world is drawn can be judged against these pictures; the hub of that arena comes first.
class RacePlacesJourney : public Journey, public testing::WithParamInterface<ArenaCase> {};

TEST_P(RacePlacesJourney, RaceIn) {
    const auto [arena, rating] = GetParam();
    StartAs(players::Veteran().WithRating(rating));
    DismissTheFirstOffer();
    Pass(1.5);
    Picture(fmt::format("hub-{}", arena));
    Tap("RaceButton");
    WaitUntil([] { return Driving(); }, "the start of the race");
    const Vector2 throttle = MiddleOf(WaitFor("Throttke"));
    Press(throttle, 1);
    Pass(0.5);
    Picture(fmt::format("arena-{}-start", arena));
    Pass(2);
    Picture(fmt::format("arena-{}-speed", arena));
    Lift(throttle, 1);
}

INSTANTIATE_TEST_SUITE_P(EachArena, RacePlacesJourney,
                         testing::Values(ArenaCase{1, 50}, ArenaCase{2, 200}, ArenaCase{3, 500},
                                         ArenaCase{4, 900}, ArenaCase{5, 1300}),
                         [](const testing::TestParamInfo<ArenaCase>& info) {
                             return fmt::format("Arena{}", info.param.arena);
                         });

}  // namespace
}  // namespace Tavro

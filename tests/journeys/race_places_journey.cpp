#include <fmt/core.h>

#include "race/client/race_client.h"
#include "tests/journeys/support/journey.h"

namespace Tavro {
namespace {

// Each place as the race's camera sees it, just after the start and at speed, so that a change to how the
// world is drawn can be judged against these pictures; the hub of that arena comes first.
class RacePlacesJourney : public Journey {
protected:
    void RaceIn(int arena, int rating) {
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
};

// A rating inside each arena that has a place of its own.
TEST_F(RacePlacesJourney, Arena1) {
    RaceIn(1, 50);
}
TEST_F(RacePlacesJourney, Arena2) {
    RaceIn(2, 200);
}
TEST_F(RacePlacesJourney, Arena3) {
    RaceIn(3, 500);
}
TEST_F(RacePlacesJourney, Arena4) {
    RaceIn(4, 900);
}
TEST_F(RacePlacesJourney, Arena5) {
    RaceIn(5, 1300);
}

}  // namespace
}  // namespace Tavro

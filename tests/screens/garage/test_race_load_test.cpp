#include <gtest/gtest.h>

#include "screens/garage/tuning/tuning_screen.h"

namespace Tavro::UI {
namespace {

// A race whose countdown the game never saw, as after a stalled link, must still lift the load screen.
TEST(TestRaceLoadScreen, GoesFromTheCountdownOnAndNotBefore) {
    for (const RaceStateID state : {RaceStateID::undef, RaceStateID::waitPlayers, RaceStateID::prepare}) {
        EXPECT_FALSE(LiftsLoadScreen(state)) << EnumName(state);
    }
    for (const RaceStateID state : {RaceStateID::starting, RaceStateID::dragProcess, RaceStateID::finisging,
                                    RaceStateID::ended_testing, RaceStateID::expired}) {
        EXPECT_TRUE(LiftsLoadScreen(state)) << EnumName(state);
    }
}

}  // namespace
}  // namespace Tavro::UI

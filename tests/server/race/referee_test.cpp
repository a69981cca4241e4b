#include "server/race/referee.h"

#include <gtest/gtest.h>

#include "rules/race/state_frame.h"

namespace Tavro::Server {
namespace {

TEST(TimingBox, KeepsTheHighestSpeedAndTimesTheFinishWithinItsStep) {
    TimingBox box(100);
    struct Step {
        float position;
        float velocity;
    };
    // The car lifts off before the line: the top speed came earlier.
    const Step steps[] = {{10, 20}, {30, 40}, {60, 35}, {90, 30}, {110, 20}, {130, 50}};
    float time = 0;
    for (const Step& step : steps) {
        time += kRaceStep;
        box.Measure({.position = step.position, .velocity = step.velocity}, time);
    }
    const RacerOutcome& record = box.record();
    EXPECT_TRUE(box.finished());
    EXPECT_FLOAT_EQ(record.topSpeed, 40);
    EXPECT_FLOAT_EQ(record.result.finishSpeed, 25) << "halfway between the last two steps' speeds";
    EXPECT_NEAR(record.result.finishTime, 4.5f * kRaceStep, 1e-6f);
    EXPECT_FLOAT_EQ(record.distance, 100);

    // Still gaining at the line: its speed there is the top one, not the speed the step ends at past it.
    TimingBox gaining(100);
    gaining.Measure({.position = 90, .velocity = 30}, kRaceStep);
    gaining.Measure({.position = 110, .velocity = 50}, 2 * kRaceStep);
    EXPECT_FLOAT_EQ(gaining.record().topSpeed, 40);
}

}  // namespace
}  // namespace Tavro::Server

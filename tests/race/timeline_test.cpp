#include "race/client/timeline.h"

#include <cmath>

#include <gtest/gtest.h>

namespace Tavro {
namespace {

StateFrame Key(int step, RaceStateID state = RaceStateID::dragProcess) {
    return {.step = step, .stateID = state, .stateTime = static_cast<float>(step) * kRaceStep};
}

PhysicsSnapshot CarAt(float position, float velocity = 0) {
    PhysicsSnapshot cars;
    cars.carA.position = position;
    cars.carA.velocity = velocity;
    return cars;
}

float PlayedPosition(Timeline& timeline, float dT) {
    const std::optional<Playback> playback = timeline.Update(dT);
    return playback && playback->physics ? playback->physics->carA.position : NAN;
}

TEST(Timeline, PlaysATenthBehindAndExtrapolatesFromThePlaybackTime) {
    Timeline timeline;
    EXPECT_FALSE(timeline.Update(5));  // The link takes its time; the clock waits for the first key frame.
    timeline.AddKeyframe(Key(100));
    timeline.AddPhysicSnapshot(CarAt(10, 20));
    EXPECT_FALSE(timeline.Update(0));
    EXPECT_FLOAT_EQ(timeline.playbackTime(), 0.9f);

    // Alone, the key frame is extrapolated by the seconds since it, not by a factor.
    EXPECT_NEAR(PlayedPosition(timeline, 0.15f), 10 + 20 * 0.05f, 1e-4);

    timeline.AddKeyframe(Key(110));
    timeline.AddPhysicSnapshot(CarAt(12, 20));
    EXPECT_NEAR(PlayedPosition(timeline, 0), 10 + 2 * 0.5f, 1e-4);  // 1.05 s, halfway from 1.0 to 1.1.
    // Past the newest, along the last interval.
    EXPECT_NEAR(PlayedPosition(timeline, 0.1f), 13, 1e-3);
}

TEST(Timeline, AFastLinkStillPlaysATenthBehind) {
    // The race's second step comes at once on a quick link; a clock that started at 0 would run 0.08 s ahead
    // of the others for the whole race.
    Timeline timeline;
    timeline.AddKeyframe(Key(2));
    timeline.AddPhysicSnapshot(CarAt(0));
    EXPECT_FALSE(timeline.Update(0.02f));
    EXPECT_FLOAT_EQ(timeline.playbackTime(), -0.08f);
    for (int step = 4; step <= 100; step += 2) {
        timeline.AddKeyframe(Key(step));
        timeline.AddPhysicSnapshot(CarAt(static_cast<float>(step)));
        timeline.Update(0.02f);
    }
    EXPECT_NEAR(timeline.playbackTime(), 0.9f, 1e-4);
    EXPECT_NEAR(PlayedPosition(timeline, 0), 90, 1e-2);
}

TEST(Timeline, ADroppedOrRepeatedKeyFrameMovesNoCar) {
    Timeline timeline;
    timeline.AddKeyframe(Key(100));
    timeline.AddPhysicSnapshot(CarAt(10));
    timeline.AddKeyframe(Key(102));
    timeline.AddPhysicSnapshot(CarAt(11));
    // Older than all that are kept: dropped, and the physics that follows it with it.
    timeline.AddKeyframe(Key(90));
    timeline.AddPhysicSnapshot(CarAt(500));
    // A repeat is kept once, so no interval is empty.
    timeline.AddKeyframe(Key(102));
    timeline.AddPhysicSnapshot(CarAt(11));
    timeline.AddKeyframe(Key(101));
    timeline.AddPhysicSnapshot(CarAt(10.5f));

    EXPECT_FALSE(timeline.Update(0));
    EXPECT_NEAR(PlayedPosition(timeline, 0.085f), 10.25f, 1e-3);
    EXPECT_NEAR(PlayedPosition(timeline, 0.01f), 10.75f, 1e-3);
    const float beyond = PlayedPosition(timeline, 1);
    EXPECT_TRUE(std::isfinite(beyond));
    EXPECT_GT(beyond, 11);
}

TEST(Timeline, PastAKeyFrameWhosePhysicsWasLostTheCarsRunOnBySeconds) {
    Timeline timeline;
    timeline.AddKeyframe(Key(100));
    timeline.AddPhysicSnapshot(CarAt(10, 20));
    timeline.AddKeyframe(Key(110));
    timeline.Update(0);
    // 0.05 s after the first key frame, which is halfway to the second: a factor taken for seconds would
    // move the car ten times too far.
    EXPECT_NEAR(PlayedPosition(timeline, 0.05f), 10 + 20 * 0.05f, 1e-4);
    EXPECT_NEAR(PlayedPosition(timeline, 0.1f), 10 + 20 * 0.15f, 1e-4);
}

TEST(Timeline, AcrossAChangeOfStateTheNewestIsExtrapolatedAlone) {
    Timeline timeline;
    timeline.AddKeyframe(Key(100, RaceStateID::starting));
    timeline.AddPhysicSnapshot(CarAt(0));
    timeline.AddKeyframe(Key(102));
    timeline.AddPhysicSnapshot(CarAt(1, 10));
    timeline.Update(0);
    const std::optional<Playback> playback = timeline.Update(0.2f);
    ASSERT_TRUE(playback);
    EXPECT_EQ(playback->state.stateID, RaceStateID::dragProcess);
    EXPECT_NEAR(playback->physics->carA.position, 1 + 10 * 0.1f, 1e-3);
    EXPECT_NEAR(playback->state.stateTime, 1.02f + 0.1f, 1e-4);
}

}  // namespace
}  // namespace Tavro

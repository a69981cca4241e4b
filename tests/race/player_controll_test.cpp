#include "race/client/player_controll.h"

#include <gmock/gmock.h>

#include "rules/race/buffer_writer.h"

namespace Tavro {
namespace {

using testing::ElementsAre;

std::vector<std::uint8_t> Sent(const PlayerControll& controls, int serverVersion) {
    BufferWriter writer;
    controls.GetSendData().Write(writer, serverVersion);
    return {writer.bytes().begin(), writer.bytes().end()};
}

TEST(PlayerControll, OnlyAChangeOfNitroMakesANewVersionButEveryThrottlePressDoes) {
    PlayerControll controls;
    EXPECT_FALSE(controls.needSynch());

    controls.EnableNitro();
    controls.EnableNitro();
    EXPECT_EQ(controls.GetSendData().version, 1);
    controls.DisableNitro();
    controls.DisableNitro();
    EXPECT_EQ(controls.GetSendData().version, 2);

    // The throttle's buttons are sent on every press and release, changed or not.
    controls.DisableThrottle();
    controls.EnableThrottle();
    controls.EnableThrottle();
    controls.SetThrottle(255);
    EXPECT_EQ(controls.GetSendData().version, 6);
    EXPECT_EQ(controls.throttleValue(), 255);
}

TEST(PlayerControll, ResendsUntilTheServerHasAppliedTheLatestVersion) {
    PlayerControll controls;
    controls.SetThrottle(128);
    controls.ShiftUp();
    controls.ShiftUp();
    // Both shifts go in one record, with the throttle last for a server that reads it.
    EXPECT_THAT(Sent(controls, 33), ElementsAre(3, 0, 0, 0, 3, 128));
    EXPECT_THAT(Sent(controls, 32), ElementsAre(3, 0, 1, 0, 3));

    controls.SetServerVersion(2);
    EXPECT_TRUE(controls.needSynch()) << "an older version was applied";
    controls.SetServerVersion(3);
    EXPECT_FALSE(controls.needSynch());

    // Past the highest version the count starts again from the lowest, and is still matched exactly.
    controls.SetServerVersion(32767);
    while (controls.GetSendData().version != 32767) {
        controls.DisableThrottle();
    }
    EXPECT_FALSE(controls.needSynch());
    controls.EnableThrottle();
    EXPECT_EQ(controls.GetSendData().version, -32768);
    EXPECT_TRUE(controls.needSynch());
    controls.SetServerVersion(-32768);
    EXPECT_FALSE(controls.needSynch());
}

}  // namespace
}  // namespace Tavro

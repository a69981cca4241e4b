/*
 * Checks the services that talk to the device: notifications, platform sign-in, vibration and the
 * gyroscope offset. Every test follows the same path: it sets up the local device service, calls
 * the manager under test, lets time pass where the result needs it, and reads back what the device
 * was told. The device settings have to be in place before the manager's Init in the vibration
 * power and gyroscope tests, where the result depends on them. The clock moves through Step and
 * RunFor, so waits of seconds or minutes are exact.
 */
#include <climits>

#include <gmock/gmock.h>

#include "engine/services/local_services.h"
#include "framework/application.h"
#include "framework/services/community.h"
#include "framework/services/gyro_offset_controller.h"
#include "framework/services/notification_manager.h"
#include "framework/services/vibration_manager.h"
#include "rules/account_id.h"
#include "tests/framework/support/framework_test.h"

namespace YarroSDK {
namespace {

using namespace Device;
using namespace Notifications;
using Effect = Engine::LocalVibration::Effect;

class DeviceServicesTest : public FrameworkTest {
protected:
    Engine::LocalServices& device = Engine::Services::local();
};

// Due 60 seconds after it is scheduled, which the test compares with the wall clock.
struct Reminder final : PushNotification {
    Reminder() : PushNotification("player.needToReturn", 60, NotificationImportance::high) {}
    std::string title() const override { return "Come back"; }
    std::string text() const override { return {}; }
    std::string smallIcon() const override { return {}; }
    std::string largeIcon() const override { return {}; }
};

TEST_F(DeviceServicesTest, GainingFocusClearsNotificationsAndTellsWhichOpenedTheGame) {
    std::vector<std::string> opened;
    NotificationManager::onPushNotificationOpened.Subscribe(
        owner, [&](const NotificationOpened& event) { opened.push_back(event.intentData); });
    device.notifications.openingIntent = "chest.ready";
    NotificationManager::Prepare(std::array{1800});
    // The second call must change nothing: there is still one channel, and the pools made from
    // 1800 remain, the last of them open up to INT_MAX.
    NotificationManager::Prepare({});
    EXPECT_EQ(device.notifications.channels.size(), 1U);
    EXPECT_EQ(NotificationManager::Instance().pools().at(1).Threshold, INT_MAX);
    EXPECT_TRUE(opened.empty());
    Step();
    EXPECT_THAT(opened, testing::ElementsAre("chest.ready"));

    NotificationManager::SheduleNotification(*Make<Reminder>());
    // This first gain of focus leaves the reminder scheduled. It is cleared by the one that
    // follows a loss of focus.
    Application::SetFocusState(true);
    Application::SetFocusState(false);
    EXPECT_EQ(device.notifications.scheduled.at(0).fireTime, clock().wallTime() + 60);
    Application::SetFocusState(true);
    EXPECT_TRUE(device.notifications.scheduled.empty());

    device.notifications.fail = true;
    NotificationManager::SheduleNotification(*Make<Reminder>());
    ExpectReport("Push exception send");
    ExpectReport("Come back");
}

TEST_F(DeviceServicesTest, SignInAsksThePlatformUntilItSucceeds) {
    Community::CommunityManager::Init();
    Community::GameServices& services = Community::CommunityManager::gameServices();
    std::string outcomes;
    const auto connect = [&] {
        services.Connect({owner, [&] { outcomes += '+'; }}, {owner, [&] { outcomes += '-'; }});
    };

    device.signIn.answer = Engine::SignInStatus::canceled;
    connect();
    Step();
    EXPECT_FALSE(services.isConnected.value() || services.isAuthorized.value());
    device.signIn.answer = Engine::SignInStatus::success;
    connect();
    Step();
    // Already connected, so the success callback runs without a frame and the platform is not
    // asked a third time.
    connect();
    EXPECT_EQ(outcomes, "-++");
    EXPECT_EQ(device.signIn.authenticateCount, 2);
    EXPECT_TRUE(services.isAuthorized.value());

    std::string code;
    services.RequestServerSideAccess({owner, [&](const std::string& answer) { code = answer; }});
    Step();
    EXPECT_EQ(services.userId(), AccountIdOf(code));
    // The access code must stay out of the log.
    EXPECT_FALSE(log().Contains(code));

    services.Connect({owner, [] { throw std::runtime_error("boom"); }}, {});
    ExpectReport("boom");
}

TEST_F(DeviceServicesTest, PowerIsPlayedAsTheDeviceCan) {
    using enum PowerControllFallback;
    struct Case {
        int level;
        bool amplitudeControl;
        std::uint8_t power;
        PowerControllFallback fallback;
        Effect effect;
    };
    // Timings start with a wait, so {0, 400} vibrates at once for 400 ms. Without amplitude
    // control, weaker power is played as pulses of 100 ms: 215 gives 80 on and 20 off, 250 gives
    // 90 and 10. At level 25 amplitude control goes unused even where the device reports it. At
    // level 26 with that control, 200 is passed on as it is, while 0 becomes 127.
    const Case cases[] = {
        {26, true, 200, pulsWidthModulation, {{0, 400}, 200}},
        {26, true, 0, maxPower, {{0, 400}, 127}},
        {26, false, 200, maxPower, {{0, 400}}},
        {26, false, 215, pulsWidthModulation, {{0, 80, 20, 80, 20, 80, 20}, 255, true}},
        {26, false, 250, pulsWidthModulation, {{0, 90, 10, 90, 10, 90, 10}, 255, true}},
        {25, true, 38, pulsWidthModulation, {{0, 20, 80, 20, 80, 20, 80}, 255, true}},
        {25, true, 248, pulsWidthModulation, {{0, 400}}},
    };
    for (const Case& each : cases) {
        device.vibration.level = each.level;
        device.vibration.amplitudeControl = each.amplitudeControl;
        // Run for each case, after the level and the control have been set.
        VibrationManager::Init();
        VibrationManager::Vibrate(400, each.power, false, each.fallback);
        EXPECT_EQ(device.vibration.playing, each.effect) << "power " << int{each.power};
        VibrationManager::Remove();
    }
}

TEST_F(DeviceServicesTest, RepeatingVibrationEndsByItsOwnTimerOrBySwitchingOff) {
    constexpr std::int64_t kSkid[] = {0, 30, 20};
    VibrationManager::SetEnabled(true);
    VibrationManager::VibratePattern(kSkid, 1000, false);
    // Replaces the pattern above. The end of the first one, after 1 second, must not stop this
    // one, which still plays at 6.9 seconds and has ended at 7.1.
    VibrationManager::VibratePattern(kSkid, 7000, false);
    RunFor(6.9);
    EXPECT_TRUE(device.vibration.playing);
    RunFor(0.2);
    EXPECT_FALSE(device.vibration.playing);

    VibrationManager::VibratePattern(kSkid, 7000, false);
    VibrationManager::SetEnabled(false);
    VibrationManager::VibratePattern(kSkid, 7000, true);
    EXPECT_FALSE(device.vibration.playing);
}

TEST_F(DeviceServicesTest, TiltMovesTheOffsetAndStillnessBringsItBack) {
    device.gyroscope.present = true;
    GyroOffsetController::Init();
    // A rate of 1 about the second axis moves x by 0.85 in half a second. At the same pace the
    // rate of -3 would take y to -2.55, but it stops at -1.
    device.gyroscope.rotationRate = {-3, 1, 0};
    RunFor(0.5);
    const Vector2 tilted = GyroOffsetController::offset();
    EXPECT_NEAR(tilted.x, 0.85, 0.001);
    EXPECT_EQ(tilted.y, -1);

    device.gyroscope.rotationRate = {};
    // The offset stays exactly where it was for the first 3.9 seconds of stillness.
    RunFor(3.9);
    EXPECT_EQ(GyroOffsetController::offset(), tilted);
    RunFor(120);
    // The return ends a short way from the centre, at a distance of 0.01, and not at zero.
    EXPECT_NEAR(std::hypot(GyroOffsetController::offset().x, GyroOffsetController::offset().y), 0.01, 0.0001);
}

}  // namespace
}  // namespace YarroSDK

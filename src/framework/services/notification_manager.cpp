/*
 * Connects the game to the platform's notifications. Prepare builds the one manager, which sets up
 * its pools, registers the channel and then treats the start as a gain of focus. Each gain of
 * focus picks up the intent that opened the game, if there is one, and clears the notifications.
 * Platform calls for the channel and for sending are protected, so their failures end in the log.
 */
#include "framework/services/notification_manager.h"

#include <limits>

#include <fmt/core.h>

#include "engine/log.h"
#include "engine/services/services.h"
#include "engine/time.h"
#include "framework/application.h"
#include "framework/fault.h"

namespace YarroSDK::Notifications {
namespace {

using Engine::Services;

Ref<NotificationManager> instance;

// An empty fault means that the step succeeded, and nothing is written.
void LogFailure(std::string_view step, const std::optional<Fault>& fault) {
    if (fault) {
        Engine::Log::Error(fmt::format("Push exception {} {}  {}", step, fault->message, fault->stackTrace));
    }
}

}  // namespace

void NotificationManager::Prepare(std::span<const int> poolsThresholds) {
    if (!instance) {
        instance = Make<NotificationManager>(poolsThresholds);
    }
}

void NotificationManager::Shutdown() {
    if (instance) {
        std::exchange(instance, nullptr)->Remove();
    }
    // The signals are static and outlive the manager, so listeners must be dropped here or they
    // would still be subscribed after the next Prepare.
    onNotifictionRequest.Clear();
    onPushNotificationOpened.Clear();
}

NotificationManager& NotificationManager::Instance() {
    return *instance;
}

NotificationManager::NotificationManager(std::span<const int> poolsThresholds) {
    for (const int threshold : poolsThresholds) {
        pools_.push_back({threshold});
    }
    // Thresholds of 60 and 3600 thus give three pools. The last limit is the largest int, so no
    // fire time can exceed it; with no thresholds it is the only pool.
    pools_.push_back({std::numeric_limits<int>::max()});

    const Engine::NotificationChannel channel{std::string(CHANEL_ID), std::string(CHANEL_NAME),
                                              "Generic notifications", NotificationImportance::high};
    LogFailure("init", Protect([&] { Services::notifications().RegisterChannel(channel); }));

    Application::onFocusChanged.Subscribe(this, &NotificationManager::FocusChanged);
    // focused_ starts as false, so this counts as a change and handles the intent that launched
    // the game.
    FocusChanged(true);
}

void NotificationManager::SheduleNotification(const PushNotification& notification) {
    // The notification's own texts are read inside the protected call too, so an exception from
    // them is logged and not passed to the caller.
    const auto send = [&] {
        const Engine::Notification message{.channelId = std::string(CHANEL_ID),
                                           .title = notification.title(),
                                           .text = notification.text(),
                                           .smallIcon = notification.smallIcon(),
                                           .largeIcon = notification.largeIcon(),
                                           .fireTime = Engine::Time::utcNow() + notification.fireTime,
                                           .intentData = notification.GetIntentData()};
        Engine::Log::Warning(fmt::format("{} {:.0f}", message.title, message.fireTime));
        Services::notifications().Send(message);
    };
    LogFailure("send", Protect(send));
}

void NotificationManager::FocusChanged(bool focused) {
    // The new state is stored in every case, but only a change from unfocused to focused acts; a
    // repeated report of focus does nothing.
    if (!std::exchange(focused_, focused) && focused) {
        Focused();
    }
}

void NotificationManager::Focused() {
    if (const std::optional<std::string> intent = Services::notifications().TakeOpeningIntent()) {
        // Put off because Focused also runs inside the constructor, when instance is not yet set
        // and Instance() could not be used by a listener.
        Application::ExecuteAfterUpdate(
            {this, [intentData = *intent] { PushNotificationOpened(intentData); }});
    }
    Services::notifications().CancelAll();
}

void NotificationManager::PushNotificationOpened(const std::string& intentData) {
    EvensManager::Execute(onPushNotificationOpened, NotificationOpened{{}, intentData},
                          "Notification Opened");
}

}  // namespace YarroSDK::Notifications

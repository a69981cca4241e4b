/*
 * Records channels and notifications in memory, and while `fail` is set refuses both with an
 * exception before anything is stored.
 */
#include "engine/services/notification_service.h"

#include <stdexcept>
#include <utility>

namespace YarroSDK::Engine {

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    ThrowIfFailing();
    channels.push_back(channel);
}

void LocalNotifications::Send(const Notification& notification) {
    ThrowIfFailing();
    scheduled.push_back(notification);
}

std::optional<std::string> LocalNotifications::TakeOpeningIntent() {
    // Reading the intent also clears it, so one opening is handled once; later calls return empty
    // until the field is set again.
    return std::exchange(openingIntent, std::nullopt);
}

void LocalNotifications::ThrowIfFailing() const {
    if (fail) {
        throw std::runtime_error("Notifications are not allowed");
    }
}

}  // namespace YarroSDK::Engine

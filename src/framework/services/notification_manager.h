#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/services/notification_service.h"
#include "framework/event.h"

namespace YarroSDK::Notifications {

using Engine::NotificationImportance;

/// A notification that a part of the game would like shown. Its texts are asked for when it is scheduled.
class PushNotification : public Object {
public:
    PushNotification(std::string type, int fireTime, NotificationImportance importance)
        : type(std::move(type)), fireTime(fireTime), importance(importance) {}

    virtual std::string title() const = 0;
    virtual std::string text() const = 0;
    virtual std::string smallIcon() const = 0;
    virtual std::string largeIcon() const = 0;

    const std::string& GetIntentData() const { return type; }

    std::string type;
    /// Seconds from the moment of scheduling.
    int fireTime;
    NotificationImportance importance;
};

/// Collects the notifications that the game's components want.
struct NotificationRequest : Event {
    void Add(Ref<PushNotification> notification) { notifications.push_back(std::move(notification)); }

    std::vector<Ref<PushNotification>> notifications;
};

struct NotificationOpened : Event {
    std::string intentData;
};

struct NotificationsPool {
    /// Seconds.
    int Threshold = 0;
    std::vector<Ref<PushNotification>> notifications;
};

/// Registers the game's channel, clears the game's notifications whenever it gains focus, and tells through
/// which one the player opened it.
class NotificationManager final : public Object {
public:
    static constexpr std::string_view CHANEL_ID = "mainChanel";
    static constexpr std::string_view CHANEL_NAME = "Main Chanel";

    /// Counts as gaining focus. A second call does nothing.
    static void Prepare(std::span<const int> poolsThresholds);
    static void Shutdown();
    /// Throws before Prepare.
    static NotificationManager& Instance();

    /// For Prepare.
    explicit NotificationManager(std::span<const int> poolsThresholds);

    /// A refusal by the platform is only logged.
    static void SheduleNotification(const PushNotification& notification);
    /// One for each threshold, and a last one without a limit.
    const std::vector<NotificationsPool>& pools() const { return pools_; }

    static inline Signal<NotificationRequest&> onNotifictionRequest;
    static inline Signal<const NotificationOpened&> onPushNotificationOpened;

private:
    void FocusChanged(bool focused);
    void Focused();
    static void PushNotificationOpened(const std::string& intentData);

    std::vector<NotificationsPool> pools_;
    bool focused_ = false;
};

}  // namespace YarroSDK::Notifications

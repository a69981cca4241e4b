#pragma once

#include <optional>
#include <string>
#include <vector>

namespace YarroSDK::Engine {

enum class NotificationImportance { none = 0, low = 2, normal = 3, high = 4 };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::normal;
};

struct Notification {
    std::string channelId;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    /// Seconds since 1970, UTC.
    double fireTime = 0;
    std::string intentData;
};

/// The platform's local notifications. Registering and sending throw when the platform refuses.
class NotificationService {
public:
    virtual ~NotificationService() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Send(const Notification& notification) = 0;
    /// Both the scheduled and the shown ones.
    virtual void CancelAll() = 0;
    /// The intent data of the notification through which the player opened the game, if there was one.
    virtual std::optional<std::string> TakeOpeningIntent() = 0;
};

/// Keeps the schedule and shows nothing.
class LocalNotifications final : public NotificationService {
public:
    bool fail = false;
    std::optional<std::string> openingIntent;
    std::vector<NotificationChannel> channels;
    std::vector<Notification> scheduled;

    void RegisterChannel(const NotificationChannel& channel) override;
    void Send(const Notification& notification) override;
    void CancelAll() override { scheduled.clear(); }
    std::optional<std::string> TakeOpeningIntent() override;

private:
    void ThrowIfFailing() const;
};

}  // namespace YarroSDK::Engine

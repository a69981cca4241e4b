#pragma once

#include <string>

#include "framework/services/notification_manager.h"

namespace Tavro {

class PlayerState;

struct ReminderKind {
    /// What comes back when the player opens it.
    const char* type;
    /// The middle of its two text keys.
    const char* texts;
    Notifications::NotificationImportance importance = Notifications::NotificationImportance::normal;
};

namespace Reminders {

using enum Notifications::NotificationImportance;

constexpr ReminderKind kGoneForSomeDays{"player.needToReturn", "goneForSomeDays"};
constexpr ReminderKind kChampionPathNerve{"championPath.winsLeft", "pathofchampion.nerve"};
constexpr ReminderKind kRatingNerve{"rating.somemore", "rating.nerve", high};
constexpr ReminderKind kChestWillOpened{"personalChest.opened", "chest.opened"};
constexpr ReminderKind kChestsIdle{"personalChest.idle", "chest.idle"};
constexpr ReminderKind kChestOpened{"personalChest.opened", "chest.opened", high};
constexpr ReminderKind kClanComeback{"playerClan.comeback", "clan.comeback"};
constexpr ReminderKind kNewDailyOffers{"shopOffers.daily.new", "shop.daily.new"};
constexpr ReminderKind kFreeDailyOffer{"shopOffers.daily.free", "shop.daily.free"};
constexpr ReminderKind kNewQuestsAvailable{"quests.new.available", "quests.new"};
constexpr ReminderKind kQuestsCycleExpire{"quests.expire", "quests.expire"};
constexpr ReminderKind kNewQuestsCycle{"quests.new.cycle", "quests.new"};
constexpr ReminderKind kSeasonEndIn{"season.endIn", "season.endIn"};
constexpr ReminderKind kSeasonEndSoon{"season.endSoon", "season.endSoon"};
constexpr ReminderKind kSeasonEnded{"season.ended", "season.ended"};

}  // namespace Reminders

/// A local notification that calls the player back.
class Reminder final : public Notifications::PushNotification {
public:
    /// `figure` is for the texts that name one: the rating needed, the time left.
    Reminder(const ReminderKind& kind, int delay, std::string figure = {});

    std::string title() const override;
    std::string text() const override;
    std::string smallIcon() const override { return {}; }
    std::string largeIcon() const override { return {}; }

private:
    const char* texts_;
    std::string figure_;
};

/// From now on, adds the reminders that fit the player's state to every request for local notifications.
void AnswerNotificationRequests(PlayerState& player);

}  // namespace Tavro

#include "game/player/player_notifications.h"

#include <algorithm>

#include <fmt/core.h>

#include "commands/meta/season.h"
#include "core/random.h"
#include "engine/runtime.h"
#include "framework/application.h"
#include "framework/localization.h"
#include "framework/services/notification_manager.h"
#include "game/player/career.h"
#include "game/player/chests.h"
#include "game/player/player_state.h"
#include "game/player/season_progress.h"
#include "game/player/shop_offers.h"
#include "game/saturated.h"

namespace Tavro {
namespace {

using Notifications::NotificationImportance;
using Notifications::NotificationRequest;

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;
/// The path of champion beckons when its next stage is this near.
constexpr int kFewWins = 5;

struct ReminderKind {
    const char* type;
    /// The middle of its two text keys.
    const char* texts;
    NotificationImportance importance = NotificationImportance::normal;
};

constexpr ReminderKind kGoneForSomeDays{"player.needToReturn", "goneForSomeDays"};
constexpr ReminderKind kChampionPathNerve{"championPath.winsLeft", "pathofchampion.nerve"};
constexpr ReminderKind kChestWillOpened{"personalChest.opened", "chest.opened"};
constexpr ReminderKind kChestsIdle{"personalChest.idle", "chest.idle"};
constexpr ReminderKind kChestOpened{"personalChest.opened", "chest.opened", NotificationImportance::high};
constexpr ReminderKind kClanComeback{"playerClan.comeback", "clan.comeback"};
constexpr ReminderKind kNewDailyOffers{"shopOffers.daily.new", "shop.daily.new"};
constexpr ReminderKind kSeasonEnded{"season.ended", "season.ended"};

class Reminder final : public Notifications::PushNotification {
public:
    Reminder(const ReminderKind& kind, int delay)
        : PushNotification(kind.type, delay, kind.importance), texts_(kind.texts) {}

    std::string title() const override { return Text("title"); }
    std::string text() const override { return Text("text"); }
    std::string smallIcon() const override { return {}; }
    std::string largeIcon() const override { return {}; }

private:
    std::string Text(std::string_view part) const {
        return Localization::GetString(fmt::format("notification.{}.{}", texts_, part));
    }

    const char* texts_;
};

int SecondsUntil(int serverTime, int extra = 0) {
    return Saturated(std::int64_t{serverTime} - Application::serverTime() + extra);
}

bool IsNearPathStage(const PathOfChampoinData& path) {
    const auto next = std::ranges::find_if(
        path.Stages(), [&](const auto& data) { return data->Stage.Threshold > path.Scores; });
    return next != path.Stages().end()
               ? SaturatedDifference((*next)->Stage.Threshold, path.Scores) <= kFewWins
               : !path.Stages().empty();
}

void AddReminders(const PlayerState& player, NotificationRequest& request) {
    const auto add = [&](const ReminderKind& kind, int delay) { request.Add(Make<Reminder>(kind, delay)); };
    Random& random = Engine::Rng();

    add(kGoneForSomeDays, random.Range(3 * kDay, 5 * kDay));
    if (const Season& season = Season::Get(player.Season->seasonID); !season.complited) {
        add(kSeasonEnded, SecondsUntil(season.expireTime, 3 * kHour));
    }
    if (const ChestSlot* opening = player.Chests->Find(BoxSlotState::opening)) {
        add(kChestWillOpened, SecondsUntil(opening->ComplitionTime(), 10));
    }
    if (player.Chests->Find(BoxSlotState::idle)) {
        add(kChestsIdle, random.Range(10 * kMinute, kHour));
    }
    if (player.Chests->Find(BoxSlotState::ready)) {
        add(kChestOpened, random.Range(10 * kMinute, kHour));
    }
    if (IsNearPathStage(*player.Career->PathData)) {
        add(kChampionPathNerve, random.Range(kHour, 3 * kHour));
    }
    add(kClanComeback, kDay);
    add(kNewDailyOffers, SecondsUntil(player.Shop->dailyOffers.cycle.value()->expire));
}

}  // namespace

void AnswerNotificationRequests(PlayerState& player) {
    Notifications::NotificationManager::onNotifictionRequest.Subscribe(
        &player, [&player](NotificationRequest& request) { AddReminders(player, request); });
}

}  // namespace Tavro

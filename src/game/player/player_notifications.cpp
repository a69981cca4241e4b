/*
 * Answers each request for local notifications with reminders picked from the player's present
 * state. Every reminder carries a delay in seconds counted from now, either drawn at random from a
 * range or derived from a server time. Its title and text are looked up by key only when they are
 * asked for.
 */
#include "game/player/player_notifications.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/random.h"
#include "engine/runtime.h"
#include "framework/application.h"
#include "framework/localization.h"
#include "game/meta/season.h"
#include "game/player/career.h"
#include "game/player/chests.h"
#include "game/player/player_state.h"
#include "game/player/season_progress.h"
#include "game/player/shop_offers.h"
#include "rules/saturated.h"

namespace Tavro {
namespace {

using Notifications::NotificationRequest;

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;
/// The path of champion beckons when its next stage is this near.
constexpr int kFewWins = 5;

// Widened to 64 bits so that the subtraction can't overflow, then clamped to int. With a server
// time of 400, SecondsUntil(1000, 10) gives 610; a moment already past gives a negative number.
int SecondsUntil(int serverTime, int extra = 0) {
    return Saturated(std::int64_t{serverTime} - Application::serverTime() + extra);
}

bool IsNearPathStage(const PathOfChampoinData& path) {
    // Takes the first threshold above the score as the next stage, so the stages have to ascend.
    // With thresholds 10 and 30, a score of 27 is near (3 wins) and 24 is not (6). Past the last
    // threshold the answer is true, and without stages it is false.
    const auto next = std::ranges::find_if(
        path.Stages(), [&](const auto& data) { return data->Stage.Threshold > path.Scores; });
    return next != path.Stages().end()
               ? SaturatedDifference((*next)->Stage.Threshold, path.Scores) <= kFewWins
               : !path.Stages().empty();
}

/// Chests open one at a time, but should the server say otherwise, the last of them is the one to wait for.
const ChestSlot* LastOpening(const Chests& chests) {
    const auto found = std::find_if(chests.slots.rbegin(), chests.slots.rend(), [](const auto& slot) {
        return slot->State.value() == BoxSlotState::opening;
    });
    return found != chests.slots.rend() ? found->get() : nullptr;
}

void AddReminders(const PlayerState& player, NotificationRequest& request) {
    const auto add = [&](const ReminderKind& kind, int delay) { request.Add(Make<Reminder>(kind, delay)); };
    Random& random = Engine::Rng();

    add(Reminders::kGoneForSomeDays, random.Range(3 * kDay, 5 * kDay));
    if (const Season& season = Season::Get(player.Season->seasonID); !season.complited) {
        // Falls three hours after the season's expiry, not at the moment itself.
        add(Reminders::kSeasonEnded, SecondsUntil(season.expireTime, 3 * kHour));
    }
    if (const ChestSlot* opening = LastOpening(*player.Chests)) {
        add(Reminders::kChestWillOpened, SecondsUntil(opening->ComplitionTime(), 10));
    }
    if (player.Chests->Find(BoxSlotState::idle)) {
        add(Reminders::kChestsIdle, random.Range(10 * kMinute, kHour));
    }
    if (player.Chests->Find(BoxSlotState::ready)) {
        // Same type and texts as kChestWillOpened above, but of high importance, and timed at
        // random because there is no completion left to wait for.
        add(Reminders::kChestOpened, random.Range(10 * kMinute, kHour));
    }
    if (IsNearPathStage(*player.Career->PathData)) {
        add(Reminders::kChampionPathNerve, random.Range(kHour, 3 * kHour));
    }
    add(Reminders::kClanComeback, kDay);
    add(Reminders::kNewDailyOffers, SecondsUntil(player.Shop->dailyOffers.cycle.value()->expire));
}

}  // namespace

// Keeps the pointer to the key, not a copy, so the string in `kind` must outlive the reminder. The
// literals in Reminders do.
Reminder::Reminder(const ReminderKind& kind, int delay, std::string figure)
    : PushNotification(kind.type, delay, kind.importance), texts_(kind.texts), figure_(std::move(figure)) {}

// The key "chest.idle" becomes "notification.chest.idle.title".
std::string Reminder::title() const {
    return Localization::GetString(fmt::format("notification.{}.title", texts_));
}

std::string Reminder::text() const {
    return Localization::GetFormatetString(fmt::format("notification.{}.text", texts_), figure_);
}

// The handler refers to the player directly, so it may run only while the player exists. The state
// is read at each request, not here.
void AnswerNotificationRequests(PlayerState& player) {
    Notifications::NotificationManager::onNotifictionRequest.Subscribe(
        &player, [&player](NotificationRequest& request) { AddReminders(player, request); });
}

}  // namespace Tavro

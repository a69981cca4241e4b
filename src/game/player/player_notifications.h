#pragma once

namespace Tavro {

class PlayerState;

/// From now on, adds the reminders that fit the player's state to every request for local notifications.
void AnswerNotificationRequests(PlayerState& player);

}  // namespace Tavro

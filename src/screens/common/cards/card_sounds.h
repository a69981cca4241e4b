#pragma once

namespace Tavro::UI {

/// A spare card is taken and put; one of the deck is set and removed.
enum class CardSound { take, put, set, remove, upgrade, upgradeProgress, switchSection };

void PlayCardSound(CardSound sound);

}  // namespace Tavro::UI

#pragma once

#include "game/player/player_state_component.h"

namespace Tavro {

enum class Currency { silver, gold, keys, tickets };

/// The four balances. Adding never checks; reducing stops at 0 and reports an overdraft.
class Consumables final : public PlayerStateComponent {
public:
    using Balance = Observable<int, Consumables>;

    void Parse(const Json& source) override;

    const Balance& Get(Currency currency) const;
    void Add(Currency currency, int delta);
    void Reduce(Currency currency, int delta);

    Balance Silver{"silver"};
    Balance Gold{"gold"};
    Balance Keys{"cons_keys"};
    Balance Tickets{"cons_tickets"};

    /// The model is about to add this amount for something that the player tapped: the cue for coins to fly.
    Signal<Currency, int> onCoinsComing;
};

}  // namespace Tavro

#pragma once

#include "core/object.h"
#include "core/process_wide.h"
#include "framework/observable_value.h"
#include "rules/cards/card_prefab.h"

namespace Tavro {

/// Bits.
enum class CardDataFlags { none = 0, newCard = 1, updated = 2 };

/// The player's stock of one card. Every card that can be granted has one, at level 0 until it is owned.
class PlayerOwnedCard final : public Object {
public:
    explicit PlayerOwnedCard(const Json& source);

    /// The price of the next level.
    UpgradeCost upgradeCost() const;
    /// Owned, but not looked at yet.
    bool isNew() const;
    /// Registers the upgrade if the player has the copies and the silver for it.
    void TryUpgrade();

    // For commands and rewards.

    /// A card at level 0 becomes owned, and new.
    void IncremenrCount(int delta);
    /// Takes back becoming owned.
    void Close();
    /// Gives the silver that the upgrade costs.
    int UpgradeAction();
    void CorrectValues(int pastLevel, int pastCount);
    void CorrectValues(int pastCount);
    void Lookup();

    const CardID id;
    /// Null for a card that the catalogue lacks, which `CardsStorage` only lists.
    const CardPrefab* const prefab;

    /// Spare copies.
    Observable<int, PlayerOwnedCard> cardsCount;
    Observable<int, PlayerOwnedCard> level;
    /// Silver plays no part in this.
    Observable<bool, PlayerOwnedCard> readyToUpgrade;
    Observable<CardDataFlags, PlayerOwnedCard> flags;

    /// A card's level has changed.
    static inline ProcessWide<Signal<PlayerOwnedCard&>> onAnyCardUpdated = nullptr;
    /// A card has become new, or has ceased to be.
    static inline ProcessWide<Signal<PlayerOwnedCard&>> onAnyCardOpened = nullptr;

private:
    void CheckReady();
    void SetNew(bool isNew);
};

}  // namespace Tavro

/*
 * Keeps the count, level and flags of one card, and derives from them whether it can be upgraded.
 * Every method that changes the count or level ends its changes with CheckReady, since
 * readyToUpgrade is stored, not computed on reading. TryUpgrade only passes the wish on to the
 * game's requests; UpgradeAction is what changes the values.
 */
#include "game/player/player_owned_card.h"

#include <algorithm>

#include <fmt/core.h>

#include "catalogues/cards.h"
#include "core/json.h"
#include "game/game.h"
#include "game/model_requests.h"
#include "game/player/consumables.h"
#include "game/player/player_state.h"
#include "rules/saturated.h"

namespace Tavro {
namespace {

constexpr UpgradeCost kUnknownCardCost{99999, 999999};
constexpr int kNewBit = static_cast<int>(CardDataFlags::newCard);

std::string ObservableName(CardID id, std::string_view part) {
    return fmt::format("card_{}_{}", static_cast<int>(id), part);
}

}  // namespace

// A card with copies but level 0 starts at level 1. This reads cardsCount, so that member must
// stay declared before `level`.
PlayerOwnedCard::PlayerOwnedCard(const Json& source)
    : id(source.GetEnum<CardID>("id")),
      prefab(Cards::GetPrefab(id)),
      cardsCount(ObservableName(id, "count"), source.GetInt("count")),
      level(ObservableName(id, "level"), std::max(source.GetInt("level"), cardsCount > 0 ? 1 : 0)),
      readyToUpgrade(ObservableName(id, "ready")),
      flags(ObservableName(id, "flags"), source.GetEnum<CardDataFlags>("flags")) {
    CheckReady();
}

UpgradeCost PlayerOwnedCard::upgradeCost() const {
    return prefab ? prefab->upgradeTable.CostAt(level) : kUnknownCardCost;
}

bool PlayerOwnedCard::isNew() const {
    return (static_cast<int>(flags.value()) & kNewBit) != 0;
}

void PlayerOwnedCard::TryUpgrade() {
    if (readyToUpgrade && Player().Consumables->Silver >= upgradeCost().silverCount) {
        Game::requests().UpgradeCard(*this);
    }
}

// The level is set before SetNew, so listeners to onAnyCardOpened already see an owned card.
void PlayerOwnedCard::IncremenrCount(int delta) {
    cardsCount.SetValue(SaturatedSum(cardsCount, delta));
    if (level == 0) {
        level.SetValue(1);
        SetNew(true);
    }
    CheckReady();
}

void PlayerOwnedCard::Close() {
    level.SetValue(0);
    SetNew(false);
    CheckReady();
}

int PlayerOwnedCard::UpgradeAction() {
    // Taken before the level rises, because the cost depends on the level. If the upgrade costs 10
    // copies, 14 copies leave 4.
    const UpgradeCost cost = upgradeCost();
    level.SetValue(SaturatedSum(level, 1));
    cardsCount.SetValue(std::max(0, SaturatedDifference(cardsCount, cost.cardCount)));
    CheckReady();
    EvensManager::Execute(onAnyCardUpdated, *this, "cardUpdated");
    return cost.silverCount;
}

void PlayerOwnedCard::CorrectValues(int pastLevel, int pastCount) {
    // Compared before the level is overwritten. A change of count alone raises no
    // onAnyCardUpdated.
    const bool levelChanges = pastLevel != level;
    cardsCount.SetValue(pastCount);
    level.SetValue(pastLevel);
    CheckReady();
    if (levelChanges) {
        EvensManager::Execute(onAnyCardUpdated, *this, "cardUpdated");
    }
}

void PlayerOwnedCard::CorrectValues(int pastCount) {
    CorrectValues(level, pastCount);
}

void PlayerOwnedCard::Lookup() {
    // SetNew signals on every call, so this check keeps a card already seen from being announced
    // again.
    if (isNew()) {
        SetNew(false);
    }
}

void PlayerOwnedCard::CheckReady() {
    // The order matters: without a prefab there is no table to read, and at the top level no cost
    // is looked up.
    readyToUpgrade.SetValue(prefab && level < prefab->upgradeTable.maxLevel &&
                            cardsCount >= upgradeCost().cardCount);
}

void PlayerOwnedCard::SetNew(bool isNew) {
    const int bits = static_cast<int>(flags.value());
    // Changes this one bit and keeps the others: flags of 3 become 2 when the card is no longer
    // new.
    flags.SetValue(static_cast<CardDataFlags>(isNew ? bits | kNewBit : bits & ~kNewBit));
    EvensManager::Execute(onAnyCardOpened, *this, "cardOpened");
}

}  // namespace Tavro

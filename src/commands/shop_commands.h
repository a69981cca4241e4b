/*
 * Declares the shop's commands, which hand their method and arguments to GameCommand and override
 * its steps where they have something to predict, confirm or undo.
 */
#pragma once

#include "commands/game_command.h"
#include "game/meta/shop.h"
#include "rules/protocol/methods.h"

namespace Tavro {

class DailyOffer;

/// Pays for an offer of the current day and takes its cards or coins.
class TakeDailyOffer final : public GameCommand {
public:
    TakeDailyOffer(DailyOffer& offer, bool byAds);

private:
    void Apply() override;
    void Confirm(const Json& result, CommandManager& commander) override;
    void Revert() override;

    // Keeps the offer alive after Apply, as Confirm and Revert still use it.
    Ref<DailyOffer> offer_;
    bool byAds_;
};

class ExchangeSilver final : public GameCommand {
public:
    explicit ExchangeSilver(SilverLot lot);

private:
    void Apply() override;
    void Confirm(const Json& result, CommandManager& commander) override;

    // Held by value, so Apply and Confirm work with the same amounts.
    SilverLot lot_;
};

class UpdateDailyOffers final : public GameCommand {
public:
    UpdateDailyOffers() : GameCommand(Protocol::Methods::ShopUpdateDailyOffers, {{"cycle", 0}}) {}

private:
    void Confirm(const Json& result, CommandManager& commander) override;
};

// Overrides no step, so nothing here reads its answer.
class CheckExpiredSpecialOffers final : public GameCommand {
public:
    CheckExpiredSpecialOffers() : GameCommand(Protocol::Methods::ShopCheckExpiredSpecial) {}
};

}  // namespace Tavro

/*
 * Keeps the currency balances through one table that links each currency to its member, its JSON
 * key and its report texts. `Parse` walks the table, while the other methods look up their row by
 * the enum's value.
 */
#include "game/player/consumables.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "core/json.h"
#include "framework/services/metrics_controller.h"
#include "rules/saturated.h"

namespace Tavro {
namespace {

struct CurrencyRow {
    // A pointer to member, so the table can be constant and serve whichever object it is applied
    // to.
    Consumables::Balance Consumables::*balance;
    std::string_view key;
    // The rest are the words of its overdraft reports.
    std::string_view inMessage;
    std::string_view title;
    std::string_view check;
};

// The rows must follow the order of `Currency`, since `RowOf` uses its value as the index: `gold`
// is 1 and finds the second row.
constexpr std::array<CurrencyRow, 4> kCurrencies{{
    {&Consumables::Silver, "silver", "silver", "Silver", "silerCheck"},
    {&Consumables::Gold, "gold", "gold", "Gold", "goldCheck"},
    {&Consumables::Keys, "keys", "keys", "Keys", "keysCheck"},
    {&Consumables::Tickets, "tickets", "Tickets", "Tickets", "TicketsCheck"},
}};

const CurrencyRow& RowOf(Currency currency) {
    return kCurrencies.at(static_cast<std::size_t>(currency));
}

}  // namespace

void Consumables::Parse(const Json& source) {
    for (const CurrencyRow& row : kCurrencies) {
        (this->*row.balance).SetValue(source.GetInt(row.key));
    }
}

const Consumables::Balance& Consumables::Get(Currency currency) const {
    return this->*RowOf(currency).balance;
}

void Consumables::Add(Currency currency, int delta) {
    Balance& balance = this->*RowOf(currency).balance;
    balance.SetValue(SaturatedSum(balance, delta));
}

void Consumables::Reduce(Currency currency, int delta) {
    const CurrencyRow& row = RowOf(currency);
    Balance& balance = this->*row.balance;
    // An overdraft is only reported, not refused: taking 50 from 30 logs an error and an event,
    // then leaves 0.
    if (balance < delta) {
        MetricsController::LogError(
            "PlayerState",
            fmt::format("Consumables error reduce {}: delta bigger than old{}", row.inMessage, row.title),
            fmt::format("Reduce{}", row.title));
        MetricsController::LogCustomEvent(CustomEventsNames::issue, {"consumables", row.check});
    }
    balance.SetValue(std::max(0, SaturatedDifference(balance, delta)));
}

}  // namespace Tavro

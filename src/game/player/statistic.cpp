/*
 * Fills the player's statistics from JSON and then follows single changes that the server reports.
 * Two tables tie each metric's id and JSON key to the member that holds it. Parse goes through
 * them by key and MetricChanged by id, so a new metric needs a row in one of them to be read at
 * all.
 */
#include "game/player/statistic.h"

#include <array>
#include <stdexcept>

#include "catalogues/thousandths.h"
#include "core/json.h"
#include "core/numbers.h"
#include "game/server_events.h"
#include "rules/meta/player_ids.h"
#include "rules/protocol/progress_events.h"

namespace Tavro {
namespace {

template <class Value>
struct Metric {
    StatisticMetric id;
    std::string_view key;
    Value Statistic::*value;
};

constexpr std::array<Metric<Statistic::Counter>, 7> kCounters{{
    {StatisticMetric::winsCount, "wins", &Statistic::winsCount},
    {StatisticMetric::raceCount, "races", &Statistic::raceCount},
    {StatisticMetric::chestOpened, "chests", &Statistic::chestOpened},
    {StatisticMetric::questComplited, "quests", &Statistic::quetsCompleted},
    {StatisticMetric::offerBought, "offers", &Statistic::shopOffers},
    {StatisticMetric::cardUpdateCount, "cardUpdateCount", &Statistic::cardUpdatesCount},
    {StatisticMetric::carsCount, "carsCount", &Statistic::carsCount},
}};

constexpr std::array<Metric<Statistic::Record>, 3> kRecords{{
    {StatisticMetric::bestTime_Quarter, "bestTimeQ", &Statistic::bestTimeQuarter},
    {StatisticMetric::bestTime_Mile, "bestTimeM", &Statistic::bestTimeMile},
    {StatisticMetric::bestSpeed, "bestSpeed", &Statistic::bestSpeed},
}};

// The event carries its value as text for both kinds of metric, so the caller picks the number
// type. Text that does not parse throws before the observable is touched.
template <class Number>
Number ChangedValue(const Protocol::StatisticChanged& changed) {
    const std::string& text = changed.value;
    if (const std::optional<Number> number = ParseNumber<Number>(text)) {
        return *number;
    }
    throw std::invalid_argument("A statistic is no number: " + text);
}

}  // namespace

Statistic::Statistic() {
    OnServerEvent(Protocol::StatisticChanged::kName, {this, &Statistic::MetricChanged});
}

void Statistic::Parse(const Json& source) {
    for (const auto& counter : kCounters) {
        (this->*counter.value).SetValue(source.GetInt(counter.key));
    }
    for (const auto& record : kRecords) {
        (this->*record.value).SetValue(FromThousandths(source.GetInt(record.key)));
    }
}

void Statistic::MetricChanged(const Json& params) {
    const auto changed = Protocol::StatisticChanged::Read(params);
    const StatisticMetric id = changed.metric;
    // An id that is in neither table is ignored.
    for (const auto& counter : kCounters) {
        if (counter.id == id) {
            (this->*counter.value).SetValue(ChangedValue<int>(changed));
        }
    }
    // Records travel as thousandths, here possibly with a fraction, and are rounded to a whole one
    // first: `12345.6` becomes 12346 and then 12.346. Parse reads whole thousandths, so both ways
    // end at the same precision.
    for (const auto& record : kRecords) {
        if (record.id == id) {
            (this->*record.value)
                .SetValue(FromThousandths(AddHalfAndTruncate(ChangedValue<double>(changed))));
        }
    }
}

}  // namespace Tavro

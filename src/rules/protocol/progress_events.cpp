/*
 * Maps the player's progress events to short wire keys and back. The events carry new values
 * rather than differences, so the reader can put them in place of what it holds.
 */
#include "rules/protocol/progress_events.h"

#include "core/json.h"

namespace Tavro::Protocol {

Json RatingChanged::Write() const {
    return Json::Map{{"r", rating}, {"a", arena}};
}

RatingChanged RatingChanged::Read(const Json& params) {
    return {.rating = params.GetInt("r"), .arena = params.GetInt("a")};
}

Json FlagChanged::Write() const {
    return Json::Map{{"scp", scope}, {"flg", mask}};
}

// The mask is the scope's whole set and has to replace the old one. When a mask goes from 5 to 4,
// merging the two with OR would leave bit 0 set.
FlagChanged FlagChanged::Read(const Json& params) {
    return {.scope = params.GetEnum<PlayerFlagScope>("scp"), .mask = params.GetUInt64("flg")};
}

Json StatisticChanged::Write() const {
    return Json::Map{{"m", metric}, {"v", value}};
}

// The value stays a text here, and turning it into a number is left to whoever uses it.
StatisticChanged StatisticChanged::Read(const Json& params) {
    return {.metric = params.GetEnum<StatisticMetric>("m"), .value = params.GetString("v")};
}

Json PathScoreChanged::Write() const {
    return Json::Map{{"scr", score}};
}

PathScoreChanged PathScoreChanged::Read(const Json& params) {
    return {.score = params.GetInt("scr")};
}

Json SeriesProgressChanged::Write() const {
    return Json::Map{{"sid", series}, {"prg", passed}};
}

SeriesProgressChanged SeriesProgressChanged::Read(const Json& params) {
    return {.series = params.GetInt("sid"), .passed = params.GetInt("prg")};
}

Json QuestProgressChanged::Write() const {
    return Json::Map{{"s", slot}, {"t", task}, {"p", progress}};
}

// A missing "t" reads as 0, which is `QuestTaskID::undef`.
QuestProgressChanged QuestProgressChanged::Read(const Json& params) {
    return {
        .slot = params.GetInt("s"), .task = params.GetEnum<QuestTaskID>("t"), .progress = params.GetInt("p")};
}

// The slot goes out as it is, counted from 0, while the quest event's "s" counts from 1.
Json ChestPlaced::Write() const {
    return Json::Map{{"s", slot}, {"c", type}, {"a", arena}};
}

ChestPlaced ChestPlaced::Read(const Json& params) {
    return {.slot = params.GetInt("s"), .type = params.GetEnum<ChestType>("c"), .arena = params.GetInt("a")};
}

}  // namespace Tavro::Protocol

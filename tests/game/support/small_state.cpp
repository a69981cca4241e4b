/*
 * Builds the answer with which a test game is loaded. Three texts hold the handwritten parts: the
 * catalogues, the player and the player's cards. `SmallFullState` parses them, adds the real car
 * and card catalogues and sets the few values that depend on the time. Many numbers in the texts
 * are tied to each other and to the tests that use the state, so a change to one can move a player
 * across a threshold in another.
 */
#include "tests/game/support/small_state.h"

#include <stdexcept>

#include "game/player/daily_offers.h"
#include "tests/rules/support/catalogues.h"

namespace Tavro {
namespace {

// The season and the cars have no complete data here: the season's end and the car catalogue are
// added in `SmallFullState`. The identifiers must agree with the player's text, as season 4 does,
// because the player's progress is read against these stages. The arenas join without gaps, at 400
// and at 800.
constexpr std::string_view kCatalogues = R"({
"server": {"version": 32, "state": 2},
"chestPrefab": {"list": [
  {"type": 10, "time": [3600, 7200], "slv": {"_i": 4, "min": 2, "max": 4}},
  {"type": 11, "time": [6000], "car": {"_i": 2, "sp": 0.05, "mp": 0.3, "ma": 10}},
  {"type": 50, "rType": 11, "cst": {"_i": 3, "cnt": 38}}]},
"season": {"current": {"id": 4, "stages": [
  {"threshold": 10, "base": {"type": 1, "amount": 100}, "pass": {"type": 2, "amount": 15}},
  {"threshold": 20, "base": {"type": 4, "car": 2}, "pass": {"type": 5, "car": 1, "vid": 1}},
  {"threshold": 30, "base": {"type": 3, "chest": {"type": 10}, "count": 2}, "pass": {"type": 4, "car": 1}}]}},
"shop": {"silver": {"basic": [{"id": 1, "icon": "silver1", "count": 300, "price": 20}]}},
"carsCol": {"grg": [{"_t": 10, "_i": 1, "carClass": 1, "minArena": 1, "cost": 3,
                     "_list": [{"cid": 1, "wht": 1}, {"cid": 2, "wht": 1}, {"cid": 9, "wht": 1}]}]},
"arenas": {"list": [{"index": 1, "max": 400}, {"index": 2, "min": 400, "max": 800},
                    {"index": 3, "min": 800, "max": 1200}]},
"achiv": {"list": [
  {"id": 1, "stg": [{"_t": 1, "cnt": 10, "_s": 50, "_g": 5}, {"_t": 1, "scnt": 10, "cnt": 50, "_s": 90}]},
  {"id": 12},
  {"id": 6, "stg": [{"_t": 2, "sTime": 16000, "time": 12500, "_g": 9}]}]},
"career": {
  "path": {"stages": [{"id": 0, "th": 5, "rwd": {"_t": 10, "count": 1}},
                      {"id": 1, "th": 10, "rwd": {"_t": 11, "count": 25}},
                      {"id": 2, "th": 20, "rwd": {"_t": 16, "chest": 11, "count": 1}}]},
  "ladder": {"stages": [{"id": 1, "th": 100, "rwd": {"_t": 13, "cid": 4, "count": 2}},
                        {"id": 2, "th": 200, "rwd": {"_t": 14, "cid": 1}},
                        {"id": 3, "th": 300, "rwd": {"_t": 14, "cid": 2}},
                        {"id": 4, "th": 600, "rwd": {"_t": 12, "count": 70}}]},
  "series": {"list": [{"info": {"id": 1}, "stages": [
    {"id": 1, "race": {"_t": 1, "_m": 3, "_l": 1, "_hideThm": 1}},
    {"id": 2, "race": {"_t": 4, "_s": 2, "target": {"_id": 53, "ts": 26.8224}, "hcp": {"_id": 81}}},
    {"id": 3, "race": {"_t": 2, "hcp": {"_id": 81}}}]}]}}
})";

// The values sit just beside the thresholds. Rating 450 lies in arena 2, from 400 to 800. Season
// progress 25 is past the stages at 10 and 20 but short of 30, and quest box progress 12 is past
// 10 but short of 20. Experience 90 is ten short of the 100 in the level table, so the 15 from the
// first quest, which is complete at 3 of 3, would carry it to 105. The third quest slot has no
// task, and its "cd" is the largest 32-bit signed number, so it does not run out during a test.
constexpr std::string_view kPlayer = R"({
"uid": 7,
"common": {"name": "Ada", "rating": 450, "arena": 2, "maxArena": 2},
"consumables": {"silver": 1500, "gold": 100, "keys": 5, "tickets": 2},
"leveling": {"expa": 90, "level": 1, "levelTable": [0, 100, 250, 500]},
"flg": {"f": 1031},
"achiv": {"list": [0, 0, 0]},
"career": {"champs": {"lst": [31]}, "path": {"scr": 12, "tkd": 1}, "rtLadder": {},
           "series": {"lst": [{"i": 1, "p": 1}]}},
"quests": {
  "questBox": {"progress": 12, "stages": [{"count": 10, "chest": {"type": 10}},
      {"count": 20, "chest": {"type": 10}},
                                          {"count": 30, "chest": {"type": 11}}]},
  "slots": [{"task": {"id": 1, "target": 3, "progress": 3, "silver": 40, "expa": 15}},
            {"task": {"id": 70, "target": 5, "progress": 1, "silver": 10, "expa": 5, "fParam": 1.25}},
            {"cd": 2147483647}]},
"chests": {"slots": [{"state": 1, "chest": {"type": 10}}, {"state": 1, "chest": {"type": 11, "arena": 1}},
                     {"state": 2, "chest": {"type": 10}}]},
"collect": {"pnt": {"opn": [0, 2]}, "dsc": {}},
"cars": {"active": 1, "owned": [
  {"id": 1, "opn": 1, "var": [{"i": 0, "op": 1, "pb": 8, "pw": 65, "df": 4, "dr": 4}, {"i": 1}]},
  {"id": 2, "var": [{"i": 0}, {"i": 1}]},
  {"id": 3, "opn": 1, "var": [{"i": 0, "op": 1}, {"i": 1, "op": 1}]}]},
"season": {"seasonID": 4, "progress": 25},
"clan": {"totalDonation": 6},
"stats": {"wins": 30, "races": 41, "bestSpeed": 45300},
"mbox": {"lastRead": 5, "list": [{"type": 1, "id": 4, "cid": 9}, {"type": 1, "id": 6, "cid": 9}]},
"shop": {"special": {}, "daily": {"offers": [
  {"_t": 1, "_cc": 1, "count": 60}, {"_t": 2, "_cc": 2, "_ca": 50, "count": 4},
  {"_t": 4, "_cc": 3, "_ca": 10, "card": 4, "count": 3}, {"_t": 2, "_cc": 3, "_ca": 5, "count": 8}]}}
})";

// These members join the card catalogue under the player's "cards". The first deck uses cards 3
// and 110, and both must stay in the owned list; the other two decks are empty. Card 4 has neither
// level nor count, which covers an entry with values left out.
constexpr std::string_view kOwnCards = R"({
"owned": {"list": [{"id": 3, "level": 1, "count": 3}, {"id": 4}, {"id": 61, "level": 1, "flags": 1},
                   {"id": 110, "level": 1}, {"id": 40, "level": 1, "count": 4}]},
"decks": {"list": [{"engine": 3, "eq_1": 110}, {}, {}]},
"config": {"list": [{"id": 61, "prs": 10}]}
})";

}  // namespace

// The parser reports an error through a string. Throwing here stops the test at the faulty text,
// where an ignored error would only show later as values missing from the state.
Json J(std::string_view text) {
    std::string error;
    Json parsed = Json::Parse(text, &error);
    if (!error.empty()) {
        throw std::invalid_argument(error);
    }
    return parsed;
}

Json SmallFullState(int now) {
    // Seven cycles ahead is far beyond what a test lets pass, so neither the season nor the quests
    // end while it runs.
    constexpr int kWeek = 7 * CYCLE_LENGH;
    Json state = J(kCatalogues);
    state["cars"] = Testing::CatalogueJson("cars");
    state["season"]["current"]["expire"] = now + kWeek;

    // The assignment gives back the member inside `state`, so the reference edits the answer
    // itself and not a copy of it.
    Json& player = state["playerState"] = J(kPlayer);
    player["cards"] = Testing::CatalogueJson("cards");
    // The owned cards, decks and card configs are put beside the catalogue's own members. The
    // merge of a standard map skips a key that is already present, so the names in the two texts
    // must not coincide. The parsed temporary lives until the end of this statement, which is long
    // enough for its members to be moved.
    player["cards"].EditMembers().merge(J(kOwnCards).EditMembers());
    player["quests"]["expired"] = now + kWeek;
    // The offers carry the cycle after the current one, so that they do not fall due even if the
    // test starts shortly before a cycle ends.
    player["shop"]["daily"]["cycle"] = DailyOffers::GetCycleFromTime(now) + 1;
    return state;
}

}  // namespace Tavro

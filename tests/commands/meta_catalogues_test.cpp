/*
 * Feeds small JSON catalogues and server answers to their readers and checks the values, the
 * defaults and the reported faults. Career, achievement and shop data go into shared stores that
 * static accessors return, so a ParseInitData call here replaces what the constructor loaded. Clan
 * pages, searches and leaderboards come through commands instead, with a handler that copies the
 * result out once the answer is confirmed. A fault is normally reported while the rest is still
 * read, and ExpectReport and TakeReports collect those reports.
 */
#include <gmock/gmock.h>

#include "catalogues/achivement.h"
#include "commands/clans/clan_commands.h"
#include "commands/meta/leaderboard.h"
#include "game/clans/chat_message.h"
#include "game/clans/clan_data.h"
#include "game/clans/region.h"
#include "game/meta/career_data.h"
#include "game/meta/shop.h"
#include "race/match/match_data.h"
#include "race/match/match_kinds.h"
#include "tests/game/support/game_test.h"

namespace Tavro {
namespace {

using testing::ElementsAre;

class MetaCatalogue : public GameTest {
protected:
    MetaCatalogue() { Load(); }

    // Gives the ids in the order listed, repeats included, whereas GetStage looks a stage up by
    // its id.
    static std::vector<int> StageIDs(const StageTrack& track) {
        std::vector<int> ids;
        for (const TrackStage& stage : track.Stages) {
            ids.push_back(stage.Id);
        }
        return ids;
    }

    /// Of the first series listed.
    static const SeriesStage& FirstSeriesStage(std::size_t index) {
        return CareerData::SeriesManager().Series.at(0).Stages.at(index);
    }
};

TEST_F(MetaCatalogue, ACareerTrackFindsItsStagesByIDAndAnswersNothingForAGap) {
    CareerData::ParseInitData(J(R"({
        "path": {"stages": [{"id": 0, "th": 5, "rwd": {"_t": 12, "count": 1}}, {"id": 1, "th": 10, "rwd": {"_t": 99}},
            {"id": 5, "th": 50, "rwd": {"_t": 11, "count": 3}}, {"id": 2, "th": 20, "rwd": {"_t": 10, "count": 1}},
            {"id": 5, "th": 55, "rwd": {"_t": 10, "count": 2}}]},
        "ladder": {"stages": []}, "series": {"list": 4}})"));
    // The reward of stage 1 is dropped with a report, while the stage itself stays on the track
    // without one.
    ExpectReport("career path stage 1: \"rwd\" is a reward of a kind that cannot be kept, 99");
    const StageTrack& path = CareerData::PathOfChampoin();
    EXPECT_THAT(StageIDs(path), ElementsAre(0, 1, 5, 2, 5));
    // The ids 3 and 4 are missing between stages, 6 lies past the highest and -1 below the lowest.
    // They all have to give null, not a neighbouring stage.
    for (const int gap : {3, 4, 6, -1}) {
        EXPECT_EQ(path.GetStage(gap), nullptr) << gap;
    }
    // Two stages have the id 5. Both stay in the list, but the lookup gives the later one, with
    // threshold 55 and not 50.
    EXPECT_EQ(path.GetStage(5)->Threshold, 55);
    EXPECT_TRUE(path.GetStage(0));
    EXPECT_FALSE(path.GetStage(1)->Reward);
    EXPECT_EQ(path.Stages[2].Reward.value().type(), RewardType::Gold);

    EXPECT_EQ(CareerData::RatingLadder().GetStage(0), nullptr);
    // The "list" of the series is a number, which leaves no series at all, not even those loaded
    // before.
    for (const int id : {0, 1, 255}) {
        EXPECT_EQ(CareerData::SeriesManager().Get(id), nullptr);
    }
}

TEST_F(MetaCatalogue, ASeriesStageReadsItsRaceAndTellsItsGoal) {
    CareerData::ParseInitData(J(R"({"series": {"list": [
        {"info": {"id": 4}, "stages": [
            {"id": 1, "race": {"_t": 1, "_s": 2, "_hideThm": 2, "_h": 3, "_l": 4, "_m": 9}},
            {"id": 2, "race": {"_t": 5}},
            {"id": 3, "race": {"_t": 2, "hcp": {"_id": 53, "ts": 26.8224}, "_hideThm": 1}},
            {"id": 4, "race": {"_t": 3, "target": {"_id": 53, "ts": 26.8224}, "_hideThm": 1}},
            {"id": 5, "race": {"_t": 4, "target": {"_id": 53, "ts": 26.8224}, "_hideThm": 1}},
            {"id": 6, "race": {"_t": 4, "hcp": {"_id": 81}}}]},
        {"info": {"id": 4}, "stages": [{"id": 1, "race": {"_t": 3, "target": {"_id": 53, "ts": 26.8224}}}]}]}})"));
    // The faults of this catalogue are reported, as FullState.EachFaultIsReported shows.
    TakeReports();

    const SeriesRaceHandler& plain = FirstSeriesStage(0).RaceHandler.value();
    // Both "_s" and "_hideThm" are 2 in this stage, yet the race is solo and nothing is hidden.
    // The stages that do hide give 1.
    EXPECT_TRUE(plain.IsSoloRace);
    EXPECT_FALSE(plain.hideThm);
    EXPECT_EQ(plain.hintIndex, 3);
    EXPECT_EQ(plain.raceInfo, (RaceInfo{RaceType::drag, RaceLength::eighth, MapID{9}}));
    EXPECT_EQ(plain.WinCondition(), "Finish first");
    EXPECT_FALSE(FirstSeriesStage(1).RaceHandler);

    std::vector<std::string> goals;
    // Index 0 is left out, its goal being checked above. The target of 26.8224 is in metres per
    // second, and 26.8224 / 0.44704 = 60.0 mph. The line about shift zones comes with a "_t" of 3
    // but not of 4, although both of those stages set "_hideThm" to 1.
    for (std::size_t index = 1; index < 6; ++index) {
        goals.push_back(FirstSeriesStage(index).WinCondition());
    }
    // A handicap that is no handicap, or a goal that is no goal, cannot be told.
    EXPECT_THAT(goals, ElementsAre("???", "???", "Reach 60.0 mph\nNo shift zones", "Reach 60.0 mph", "???"));

    // The match is solo from the moment it is made, before any push has said that there is no
    // rival.
    const Ref<MatchData> match = CreateMatch(plain);
    EXPECT_TRUE(match->SoloRace);
    EXPECT_FALSE(match->hideThm);
    match->Remove();

    // A later series of one id takes its place; both stay listed.
    EXPECT_EQ(CareerData::SeriesManager().Series.size(), 2);
    EXPECT_EQ(CareerData::SeriesManager().Get(4)->Stages.at(0).RaceHandler.value().StageType,
              SeriesStageType::Target);

    // Inside a series a repeated stage id throws, unlike on the career path, where the later stage
    // simply answers for the id.
    EXPECT_THROW(CareerData::ParseInitData(J(R"({"series": {"list": [{"info": {"id": 1},
                     "stages": [{"id": 1}, {"id": 1}]}]}})")),
                 std::runtime_error);
    TakeReports();
}

TEST_F(MetaCatalogue, AchievementsKeepAPlaceForWhatTheyDoNotKnow) {
    // Positions matter in this list: entries that cannot be used leave an empty place behind, so
    // the later ones keep their index. The ids 12, 0 and "six" give such places, while 6 is known
    // and merely has no stages.
    Achivements::Achivement::ParseInitData(J(R"({"list": [
        {"id": 7, "stg": [{"_t": 1, "cnt": 50, "scnt": 10, "_s": 100, "_g": 2}, {"_t": 3},
                          {"_t": 2, "time": 12500, "sTime": 16000}, "broken"]},
        {"id": 12, "stg": [{"_t": 1}]}, {"id": 0}, {"id": "six"}, {"id": 6}]})"));
    ExpectReport("achievements entry 0 stage 2: \"_t\" compares a time where the achievement counts");
    ExpectReport("achievements entry 0 stage 3: is no map");
    ExpectReport("achievements entry 3: \"id\" is not a whole number");
    const auto& bindings = Achivements::Achivement::bindings();
    ASSERT_EQ(bindings.size(), 5);
    EXPECT_FALSE(bindings[1] || bindings[2] || bindings[3]);
    EXPECT_TRUE(bindings[4]->stages.empty());

    const Achivements::Achivement& donator = bindings[0].value();
    EXPECT_EQ(donator.title(), "Team Player");
    ASSERT_EQ(donator.stages.size(), 4);
    // Stages follow the same rule: the unknown "_t" of 3 and the text "broken" leave empty places
    // between and after the good ones.
    EXPECT_FALSE(donator.stages[1] || donator.stages[3]);
    const Achivements::Stage& counter = donator.stages[0].value();
    EXPECT_EQ(std::tuple(counter.silver, counter.gold,
                         std::get<Achivements::CounterStage>(counter.goal).startCount),
              std::tuple(100, 2, 10));
    EXPECT_EQ(counter.targetDesc(), "Give 50 cards to your clan");
    // This stage was reported for comparing a time, yet it is still read. The data is in
    // thousandths of a second: 12500 becomes 12.5.
    const auto& time = std::get<Achivements::TimeLowStage>(donator.stages[2]->goal);
    EXPECT_EQ(std::pair(time.targetTime, time.startTime), std::pair(12.5f, 16.0f));

    // The references taken above point into the list that is replaced here, so none of them may be
    // used from this line on.
    Achivements::Achivement::ParseInitData(J("{}"));
    EXPECT_TRUE(Achivements::Achivement::bindings().empty());
}

TEST_F(MetaCatalogue, TheShopKeepsEveryPackInOrder) {
    Shop::ParseInitData(J(R"({"silver": {"basic": [{"id": 1, "icon": "silver.xs", "count": 300, "price": 20},
        {"id": 2, "count": 700}, {"id": 3}, {"id": 4}]}})"));
    const std::vector<SilverLot>& lots = Shop::silverManager().basicLots;
    // Lots with nothing but an id are kept too and fill the rest with defaults, such as the empty
    // icon.
    ASSERT_EQ(lots.size(), 4);
    EXPECT_EQ(std::tuple(lots[0].icon, lots[0].silverCount, lots[0].goldPrice),
              std::tuple("silver.xs", 300, 20));
    EXPECT_EQ(lots[1].icon, "");
    EXPECT_EQ(lots[3].id, 4);

    // Data without "silver" is reported and empties the shop; the earlier lots are not kept.
    Shop::ParseInitData(J("{}"));
    ExpectReport("shop: \"silver\" is missing");
    EXPECT_TRUE(Shop::silverManager().basicLots.empty());
}

TEST_F(MetaCatalogue, ClanValuesReadTheirDefaultsAndLargeIDs) {
    // The id alone decides: 0 means no clan, even when a name is given.
    EXPECT_TRUE(ClanTitleInfo::Parse(J(R"({"id": 0, "name": "Owls"})")).isEmpty());
    // Too large for a signed 64-bit number, and a double would round it up to 2 to the power of
    // 64, so the id has to be read as an unsigned integer.
    EXPECT_EQ(ClanTitleInfo::Parse(J(R"({"id": 18446744073709551000})")).clanID, 18446744073709551000U);
    // This id is 2 to the power of 63, plus 1. A signed read would overflow and a double would
    // lose the final 1.
    const PlayerClanData other = PlayerClanData::Parse(J(R"({"id": 9223372036854775809, "role": 14})"));
    EXPECT_EQ(std::pair(other.clanID, other.role), std::pair(9223372036854775809U, ClanRole::viceHead));

    std::vector<std::string> regions;
    // The last number names no region. It is kept as it is, so its name is just the digits, and it
    // is reported.
    for (const int loc : {206, 5, 20, 215, 999}) {
        regions.push_back(EnumName(ClanFullData(Json::Map{{"loc", loc}}, 0).region));
    }
    EXPECT_THAT(regions, ElementsAre("UnitedStates", "NorthAmerica", "Afghanistan", "Zimbabwe", "999"));
    ExpectReport("clan: \"loc\" is 999, which this game does not know");

    std::optional<ClanFullData> page;
    // The handler can be set after Send because the answer comes only with Confirm. It copies the
    // page, which is then checked outside the handler.
    Send<GetClanInfo>(3)->onDataReady = {owner, [&](const ClanFullData& ready) { page = ready; }};
    // The money is above 4294967295, the most that 32 bits can hold, so it needs a 64-bit field.
    Confirm(R"({"clanInfo": {"id": 3, "name": "Larks", "money": 5000000000, "rt": 300, "privacy": 2,
        "particepants": []}})");
    ASSERT_TRUE(page);
    EXPECT_EQ(std::tuple(page->name, page->money, page->ratingThreshold, page->privacy, page->topPlace),
              std::tuple("Larks", 5000000000, 300, ClanPrivacy::closed, -1));
    EXPECT_TRUE(page->participants.empty());
    const ParticipantDesc joined{ShortPlayerDesc{4}};
    EXPECT_EQ(std::pair(joined.role, joined.weekDonation), std::pair(ClanRole::newbie, 0));
    ShortPlayerDesc renamed{4};
    // SetName changes the object and hands back a separate value, and the two later calls change
    // only that value. The result therefore has all the fields, while the object itself gains just
    // the name.
    EXPECT_EQ(renamed.SetName("Ilya").SetClanName("Larks").SetRating(1200),
              (ShortPlayerDesc{.uid = 4, .name = "Ilya", .rating = 1200, .clanName = "Larks"}));
    EXPECT_EQ(renamed, (ShortPlayerDesc{.uid = 4, .name = "Ilya"})) << "only the first call changes it";

    std::optional<ClanSearchResult> found;
    Send<SearchClan>("")->onComplited = {owner, [&](const ClanSearchResult& result) { found = result; }};
    // The 4 is no map, but it still takes a place in the result, so two clans are found.
    Confirm(R"({"clans": [{"id": 3, "partCount": 12, "privacy": 3}, 4]})");
    ASSERT_TRUE(found && found->success);
    EXPECT_EQ(found->clans.size(), 2);
    EXPECT_EQ(std::pair(found->clans[0].partCount, found->clans[0].privacy),
              std::pair(12, ClanPrivacy::hidden));
    Send<SearchClan>("x")->onComplited = {owner, [&](const ClanSearchResult& result) { found = result; }};
    // An empty answer has no list of clans and counts as a failed search, not as a search that
    // found nothing.
    Confirm();
    EXPECT_FALSE(found->success);
}

TEST_F(MetaCatalogue, ALeaderboardScoresThePlayersOwnValue) {
    // The score is the speed above 20 in thousandths, never below zero: (45.3 - 20) * 1000 =
    // 25300. The 0.4 left by 20.0004 is dropped.
    const std::vector<std::pair<float, int>> speeds{{45.3f, 25300}, {20, 0}, {12, 0}, {20.0004f, 0}};
    for (const auto& [speed, score] : speeds) {
        EXPECT_EQ(SpeedRecord{.speed = speed}.GetRequestScore(), score) << speed;
    }
    // For times less is better, so the score is what remains up to 20 seconds: (20 - 11.5) * 1000
    // = 8500. A time of 0 gives the full 20000, and 20 or more gives 0.
    const std::vector<std::pair<float, int>> times{{11.5f, 8500}, {0, 20000}, {20, 0}, {31, 0}};
    for (const auto& [time, score] : times) {
        EXPECT_EQ(TimeRecord{.time = time}.GetRequestScore(), score) << time;
    }

    // The length starts at -1, a value the answer does not give, so a handler that never ran would
    // be noticed.
    BoardDesc<TimeRecord> board{.length = -1};
    Send<LoadLeaderboard_PlayerQuarter>()->onBoardReady = {
        owner, [&](const BoardDesc<TimeRecord>& ready) { board = ready; }};
    Json answer = J(R"({"board": {"count": 100}})");
    for (int record = 0; record < 50; ++record) {
        answer["board"]["records"].Append(Json::Map{{"uid", record}, {"t", 11480 + record}});
    }
    const Json sent = ConfirmAll({answer});
    // The score sent with the request is that of a time of 0: (20 - 0) * 1000.
    EXPECT_EQ(std::pair(sent.GetInt("board"), sent.GetInt("score")), std::pair(12, 20000));
    // The length is the server's count of the whole board, not the number of records sent, which
    // is 50.
    EXPECT_EQ(board.length, 100);
    ASSERT_EQ(board.records.size(), 50);
    EXPECT_EQ(board.records[0].time, 11.48f);
    // The answer has no "current", which reads as place 0.
    EXPECT_EQ(board.currentRecord.place, 0);
    EXPECT_EQ(board.currentRecord.record.desc.name, "Ada") << "an unplaced player's row keeps the name";

    BoardDesc<RatingBoardRecord> rating;
    Send<LoadLeaderboard_PlayerByRating>()->onBoardReady = {
        owner, [&](const BoardDesc<RatingBoardRecord>& ready) { rating = ready; }};
    Confirm(R"({"board": {"count": 7, "records": [{}, {}, {}, {}, {}, {}, {"uid": 7, "r": 999}]},
        "current": {"place": 7}})");
    // The list keeps the server's 999 for the player, while the player's own row below shows the
    // 450 known locally. From "current" comes only the place.
    EXPECT_EQ(rating.records.at(6).rating, 999);
    EXPECT_EQ(rating.currentRecord.place, 7);
    EXPECT_EQ(rating.currentRecord.record.rating, 450);
    EXPECT_EQ(rating.currentRecord.record.desc.name, "Ada");

    BoardDesc<ClanBoardRecord> clans;
    Send<LoadLeaderboard_ClanByRating>()->onBoardReady = {
        owner, [&](const BoardDesc<ClanBoardRecord>& ready) { clans = ready; }};
    // The clan board reads its own keys, "ci" and "cn", and the score sent here is -1 instead of a
    // rating.
    EXPECT_EQ(Confirm(R"({"board": {"records": [{"ci": 18446744073709551615, "cn": "Owls", "r": 3}]}})")
                  .GetInt("score"),
              -1);
    EXPECT_EQ(clans.records.at(0).desc, (ClanTitleInfo{UINT64_MAX, "Owls"}));
}

TEST_F(MetaCatalogue, EachFaultOfAnAnswerOrAClanValueIsReportedAndTheRestIsRead) {
    struct Fault {
        // Chooses the branch in the loop below: "board", "clan", or anything else for a chat
        // message.
        const char* reader;
        const char* value;
        /// Null for a value that is no fault, and so must not be reported.
        const char* report;
    };
    // The expected texts are matched as parts of a report, so some rows give only its end. A new
    // role may come as a name, which is why "viceHead" passes near the end of the list while
    // "boss" is reported.
    const std::vector<Fault> faults{
        {"board", "{}", "leaderboard 10: \"board\" is missing"},
        {"board", R"({"board": {"records": [4, {"uid": 3}]}})", "leaderboard 10 board record 0: is no map"},
        {"board", R"({"board": {"records": [{"r": "top"}]}})", "board record 0: \"r\" is not a whole number"},
        {"board", R"({"board": {"count": 2.5}})", "leaderboard 10 board: \"count\" is not a whole number"},
        {"board", R"({"board": {"records": []}, "current": 3})", "leaderboard 10: \"current\" is no map"},
        {"clan", R"({"privacy": 7})", "clan: \"privacy\" is no privacy"},
        {"clan", R"({"id": -5})", "clan: \"id\" is not an unsigned whole number"},
        {"clan", R"({"name": 12})", "clan: \"name\" is not a text"},
        {"clan", R"({"particepants": [{"role": 3}]})",
         "clan member: \"role\" is 3, which this game does not know"},
        {"clan", R"({"particepants": {}})", "clan: \"particepants\" is no list"},
        {"message", R"({"id": 5, "type": 99})", "clan chat message 5: \"type\" is no kind of message"},
        {"message", R"({"id": 5, "type": 15})", "clan chat message 5: \"newRole\" is missing"},
        {"message", R"({"id": 5, "type": 15, "newRole": "boss"})", "\"newRole\" is not a whole number"},
        {"message", R"({"id": 5, "type": 2, "r": {"card": 9999}})", "message 5 request: \"card\" is no card"},
        {"message", R"({"id": 5, "type": 2, "r": {"dntr": [7]}})", "request donor 0: is no map"},
        {"message", R"({"id": "x", "type": 1})", "clan chat message x: \"id\" is not a whole number"},
        {"message", R"({"id": 5, "type": 1, "a": []})", "clan chat message 5: \"a\" is no map"},
        // Missing values read as their defaults, and the chat leaves out what it does not show.
        {"board", R"({"board": {"records": [{}]}})", nullptr},
        {"clan", "{}", nullptr},
        {"message", R"({"type": 12})", nullptr},
        {"message", R"({"type": 14})", nullptr},
        {"message", R"({"id": 5, "type": 15, "newRole": "viceHead"})", nullptr},
        {"message", R"({"id": 5, "type": 1})", nullptr},
    };
    // TakeReports empties the list as it reads it, so a row sees its own reports and not those of
    // the row before.
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.value);
        const std::string reader = fault.reader;
        if (reader == "board") {
            bool ready = false;
            // A board is read only as the answer to a command. The handler has to be called even
            // when the answer is faulty, or whoever asked for the board would go on waiting.
            Send<LoadLeaderboard_PlayerByRating>()->onBoardReady = {
                owner, [&](const BoardDesc<RatingBoardRecord>&) { ready = true; }};
            Confirm(fault.value);
            EXPECT_TRUE(ready);
        } else if (reader == "clan") {
            // A faulty value may cost its own field but must not throw, and the same holds for the
            // chat message below.
            EXPECT_NO_THROW(ClanFullData(J(fault.value), ClanFullData::kNoPlace));
        } else {
            EXPECT_NO_THROW(Message::Parse(J(fault.value)));
        }
        if (fault.report) {
            // Other reports may come along with the expected one, as it only has to be among them.
            EXPECT_THAT(TakeReports(), testing::Contains(testing::HasSubstr(fault.report)));
        } else {
            // Only reports about bad server data are ruled out here; a report of another kind
            // would not fail the row.
            EXPECT_THAT(TakeReports(),
                        testing::Not(testing::Contains(testing::HasSubstr("Bad server data"))));
        }
    }
}

}  // namespace

}  // namespace Tavro

/*
 * Passes sample protocol events through their own JSON writer and reader and checks that nothing
 * changes on the way. RoundTrip turns an event into a pair of texts and one loop compares the
 * pairs, so covering another event takes one more entry in the list. Because texts are compared,
 * the events themselves need no equality operator.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/json.h"
#include "rules/protocol/championship_events.h"
#include "rules/protocol/ending_events.h"
#include "rules/protocol/grant_events.h"
#include "rules/protocol/progress_events.h"
#include "rules/protocol/race_events.h"

namespace Tavro {
namespace {

struct Written {
    // Kept so that a failed comparison can say which event it was: by the time of the loop the
    // event types are gone and only texts are left.
    std::string name;
    std::string sent;
    std::string readBack;
};

// What the server writes, and what the game reads of it written again: a key that the two spell apart leaves
// a field at its default, and the texts differ.
template <class Event>
Written RoundTrip(const Event& event) {
    // Read is given the Json value and not its encoded text, so Encode serves the comparison alone
    // and parsing plays no part in the result.
    return {Event::kName, event.Write().Encode(), Event::Read(event.Write()).Write().Encode()};
}

TEST(ProtocolEvents, TheGameReadsEveryFieldThatTheServerWrites) {
    const Json rewards = Json::List{Json::Map{{"t", 1}, {"cnt", 5}}};
    // A field sent at its default would read back the same even when its key was lost, so the
    // samples use other values where a loss has to show. Large numbers test the width:
    // 0x1'0000'0002 would come back as 2 if cut to 32 bits, and a mask with its highest and lowest
    // bits set has no exact double. ClaimMatched and CardsDonated come twice, the second time with
    // some fields left out.
    const std::vector<Written> events{
        RoundTrip(Protocol::RatingChanged{.rating = 1234, .arena = 3}),
        RoundTrip(Protocol::FlagChanged{.scope = PlayerFlagScope{2}, .mask = 0x8000'0000'0000'0001}),
        RoundTrip(Protocol::StatisticChanged{.metric = StatisticMetric{4}, .value = "10.125"}),
        RoundTrip(Protocol::PathScoreChanged{.score = 7}),
        RoundTrip(Protocol::SeriesProgressChanged{.series = 12, .passed = 3}),
        RoundTrip(Protocol::QuestProgressChanged{.slot = 2, .task = QuestTaskID{5}, .progress = 9}),
        RoundTrip(Protocol::ChestPlaced{.slot = 3, .type = ChestType{2}, .arena = 4}),
        RoundTrip(Protocol::ChampionshipForcedEnded{.championship = 0x1'0000'0002}),
        RoundTrip(Protocol::ShutdownAnnounced{.time = 1766966400}),
        RoundTrip(Protocol::ClaimMatched{.claim = 41,
                                         .opponentIndex = 1,
                                         .opponent = Json::Map{{"id", 42}},
                                         .components = Json::Map{{"x", 1}}}),
        RoundTrip(Protocol::ClaimMatched{.claim = 41, .components = Json::Map{{"comps", Json::List{}}}}),
        RoundTrip(Protocol::MatchStarted{
            .claim = 41, .match = 17, .session = 65535, .address = "127.0.0.1;::;6001"}),
        RoundTrip(
            Protocol::ChampionshipEntryUpdated{.championship = 0x1'0000'0002, .entry = Json::Map{{"tc", 2}}}),
        RoundTrip(Protocol::ChampionshipEntrantCount{.pool = 1, .championship = 0x1'0000'0002, .count = 30}),
        RoundTrip(Protocol::ChampionshipEnded{.rewards = Json::Map{{"place1", rewards}}}),
        RoundTrip(Protocol::RewardsGranted{.rewards = rewards}),
        RoundTrip(Protocol::CardsDonated{.card = CardID{3}, .count = 2, .request = 8, .received = 6}),
        RoundTrip(Protocol::CardsDonated{.card = CardID{3}, .count = 2}),
        RoundTrip(Protocol::NotificationAdded{.notification = Json::Map{{"t", 1}}}),
        RoundTrip(Protocol::SpecialOfferAdded{.offer = Json::Map{{"oid", 10}}}),
        RoundTrip(Protocol::SpecialOfferBought{.offer = SpecialOfferID::arena_3, .counts = Json::List{1, 0}}),
    };
    for (const auto& [name, sent, readBack] : events) {
        EXPECT_EQ(readBack, sent) << name;
    }
}

}  // namespace
}  // namespace Tavro

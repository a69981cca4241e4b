/*
 * Runs player commands through a test server's answers and checks what each does to the player.
 * Sending a command changes the player at once, by prediction; a confirmation then sets the
 * server's figures, and a refusal takes the prediction back. The table of cases goes through two
 * parameterized tests, one that refuses the command and one that confirms it with another command
 * queued behind it. The tests after them cover what a single command in the queue can't show:
 * amounts that add up, an undo after a correction, and figures that stop at a cap.
 */
#include <functional>

#include <gmock/gmock.h>

#include "catalogues/cards.h"
#include "commands/car_commands.h"
#include "commands/card_commands.h"
#include "commands/career_commands.h"
#include "commands/championship_commands.h"
#include "commands/chest_commands.h"
#include "commands/clans/chat_commands.h"
#include "commands/clans/clan_commands.h"
#include "commands/meta/championship.h"
#include "commands/quest_commands.h"
#include "commands/season_commands.h"
#include "commands/shop_commands.h"
#include "framework/application.h"
#include "game/instructions.h"
#include "game/meta/car_collection.h"
#include "game/player/cars_collection.h"
#include "game/player/chests.h"
#include "game/player/personal_quests.h"
#include "game/player/player_achivements.h"
#include "game/player/player_cards.h"
#include "game/player/player_state.h"
#include "game/player/season_progress.h"
#include "game/player/shop_offers.h"
#include "race/match/match_kinds.h"
#include "rules/race/race_result.h"
#include "tests/game/support/game_test.h"

namespace Tavro {
namespace {

// Reaches a slot by its position in the loaded player's list, which is the number that travels as
// "slot". Player() must have been loaded first, and an index past the end throws from `at` instead
// of touching another slot.
ChestSlot& Slot(std::size_t index) {
    return *Player().Chests->slots.at(index);
}

// Stages count from zero here and on the wire alike: Stage(2) is sent as "stage": 2. A stage has a
// baseReward and a passReward, which the wire tells apart by isPass 0 and 1.
const SeasonStage& Stage(std::size_t index) {
    return Season::current().stages.at(index);
}

// The index is the place in the cycle's list, while the wire carries the offer's own index, which
// is one higher in these cases: TakeOffer(0) is expected to send offerIndex 1. The false travels
// as byAds 0.
void TakeOffer(std::size_t index) {
    Player().Shop->dailyOffers.cycle.value()->offers().at(index)->TryTake(false);
}

// Asks for a pressure of 60, which the Configure case expects on the wire as prs 60. Its answer
// says 55, so a player description that still shows 60 after the confirmation means the server's
// configuration was ignored.
void Inflate() {
    CardConfig config = *Player().Cards->configs.Get(CardID::tires_standart);
    config.As<TireConfig>()->SetPressure(60);
    Send<ConfigurateCard>(config);
}

// Answers request 5 with one card, having read the chat up to 8: the last two arguments travel as
// cnt 1 and lastReaded 8. Two cases share it because they differ only in the answer, one accepting
// the donation with real_don 1 and the other turning it down with real_don 0.
void Donate() {
    Send<DonateCard>(*Make<CardRequestData>(J(R"({"id": 5, "card": 40, "tcnt": 10, "cnt": 3})")), 1, 8);
}

// One command and all that is expected of it. The members are filled by position, so their order
// matters to every row of the table. The refusal test uses only `send`; the confirmation test uses
// the rest too.
struct Case {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // characters that GoogleTest accepts in a name, such as letters and digits.
    const char* name;
    // A function, because the table is built before any test has loaded a player. Whatever the
    // command needs, such as a slot or a season stage, is looked up only when this runs, and it
    // runs anew in each of the two tests.
    std::function<void()> send;
    /// The command as it travels, without its id and time.
    const char* wire;
    /// An answer that differs from the prediction in every figure that the command checks.
    const char* answer = "{}";
    /// Where the figures stand after it.
    std::vector<std::pair<Figure, int>> figures;
    /// A part of the player's description after it.
    const char* outcome = "{}";
};

using enum Figure;

// The player begins with 1500 silver, 100 gold, 5 keys and 2 tickets.
const std::vector<Case> kCases{
    {"ChangeDeck",
     [] { Send<ChangeActiveDeck>(2); },
     R"({"name": "deck.setActive", "deckId": 2})",
     "{}",
     {},
     R"({"deck": [2]})"},
    {"PlaceCard",
     [] { Send<PlaceCardToDeck>(DeckSlot::tires, Cards::GetPrefab(CardID::tires_standart)); },
     R"({"name": "deck.placeCard", "deckId": 0, "slot": 6, "card": 61})",
     "{}",
     {},
     R"({"deck": [0, [1, 3], [6, 61], [101, 110]]})"},
    {"ClearSlot",
     [] { Deck::ClearSlot(DeckSlot::engine); },
     R"({"name": "deck.placeCard", "deckId": 0, "slot": 1, "card": 0})",
     "{}",
     {},
     R"({"deck": [0, [101, 110]]})"},
    {"Upgrade",
     [] { Player().Cards->storage.GetCard(CardID::engine_l4)->TryUpgrade(); },
     R"({"name": "card.upgrade", "card": 3})",
     R"({"actualSilver": 1400, "actualLevel": 3, "actualCount": 0})",
     {{silver, 1400}},
     R"({"cards": [[3, 0, 0, false]]})"},
    {"Configure",
     Inflate,
     R"({"name": "card.config", "cfg": {"id": 61, "prs": 60}})",
     R"({"actual": {"id": 61, "prs": 55}})",
     {},
     R"({"configs": [{"id": 61, "prs": 55}]})"},
    {"ActiveCar",
     [] { Send<SetActiveCar>(CarPrefabID::Mazda3); },
     R"({"name": "playerCars.setActive", "carID": 3})",
     R"({"actualCar": 2})",
     {},
     R"({"activeCar": 2})"},
    {"ActiveVariant",
     [] { Send<SetActiveVariant>(CarPrefabID::VwGolfGT6, 1); },
     R"({"name": "playerCars.setActiveVariant", "carID": 1, "varID": 1})",
     R"({"actVar": 0})",
     {},
     R"({"cars": [[true, 0]]})"},
    {"Discs",
     [] { Send<SetDiscs>(CarPrefabID::VwGolfGT6, 0, 5, 6); },
     R"({"name": "playerCars.setDiscs", "carID": 1, "varID": 0, "fDiscID": 5, "rDiscID": 6})",
     "{}",
     {},
     R"({"variants": [[true, {"df": 5, "dr": 6}]]})"},
    {"Paints",
     [] { Send<SetPaints>(CarPrefabID::VwGolfGT6, 0, PaintID{2}, PaintID{3}); },
     R"({"name": "playerCars.setPaints", "carID": 1, "varID": 0, "bPaintID": 2, "wPaintID": 3})",
     "{}",
     {},
     R"({"variants": [[true, {"pb": 2, "pw": 3}]]})"},
    {"WheelPaint",
     [] { Send<SetPaint>(CarPrefabID::VwGolfGT6, 0, PaintID{2}, true); },
     R"({"name": "playerCars.setPaint", "carID": 1, "varID": 0, "paintID": 2, "whl": 1})",
     "{}",
     {},
     R"({"variants": [[true, {"pb": 8, "pw": 2}]]})"},
    {"Collection",
     [] { Send<OpenGarageCollection>(*GarageCollections::All().at(0)); },
     R"({"name": "cars.openGarageCollection", "cid": 1})",
     R"({"carID": 2, "aKeys": 1})",
     {{keys, 1}},
     R"({"cars": [[true], [true]]})"},
    {"BeginOpening",
     [] { Send<BeginOpening>(Slot(0)); },
     R"({"name": "chests.personal.begin", "slot": 0})",
     R"({"complitionTime": 2000000000})",
     {},
     R"({"chests": [[3, 2000000000], [4]]})"},
    {"ForcedOpen",
     [] { Send<ForcedOpen>(Slot(1)); },
     R"({"name": "chests.personal.forsedOpen", "slot": 1})",
     R"({"resultGold": 77})",
     {{gold, 77}},
     R"({"chests": [[1], [2]]})"},
    {"AdsOpen",
     [] { Send<AdsOpen>(Slot(0)); },
     R"({"name": "chests.personal.openByAds", "slot": 0})",
     "{}",
     {},
     R"({"chests": [[2]]})"},
    {"TakeOpened",
     [] { Send<TakeOpened>(Slot(2), nullptr, true); },
     R"({"name": "chests.personal.take", "slot": 2, "byAds": 1})",
     R"({"chests": [{"content": {"list": [{"_t": 12, "c": 30}]}},
         {"content": {"list": [{"_t": 11, "c": 4}]}}]})",
     {{silver, 1530}, {gold, 104}},
     R"({"chests": [[1], [1], [0, 0, 0]]})"},
    {"BuyChest",
     [] { Send<BuyChest>(ChestDescription(ChestType::shop_small, 0)); },
     R"({"name": "shop.buyChest", "chestID": 50})",
     R"({"afterBuy": 55, "content": {"list": [{"_t": 11, "c": 2}]}})",
     {{gold, 57}}},
    {"FreeOffer",
     [] { TakeOffer(0); },
     R"({"name": "shop.takeDailyOffer", "offerIndex": 1, "byAds": 0})",
     R"({"actAfterCost": 1, "actCount": 1570})",
     {{silver, 1570}, {gold, 100}},
     R"({"offers": [true, false]})"},
    {"GoldForSilver",
     [] { TakeOffer(1); },
     R"({"name": "shop.takeDailyOffer", "offerIndex": 2, "byAds": 0})",
     R"({"actAfterCost": 1440, "actCount": 109})",
     {{silver, 1440}, {gold, 109}}},
    {"FirstCopiesOfACard",
     [] { TakeOffer(2); },
     R"({"name": "shop.takeDailyOffer", "offerIndex": 3, "byAds": 0})",
     R"({"actAfterCost": 91, "actCount": 1})",
     {{gold, 91}},
     R"({"cards": [[], [1, 1, 1]]})"},
    {"GoldForGold",
     [] { TakeOffer(3); },
     R"({"name": "shop.takeDailyOffer", "offerIndex": 4, "byAds": 0})",
     R"({"actAfterCost": 85, "actCount": 93})",
     {{gold, 93}}},
    {"Exchange",
     [] { Send<ExchangeSilver>(Shop::silverManager().basicLots.at(0)); },
     R"({"name": "shop.exchangeSilver", "lotID": 1})",
     R"({"actualSilver": 1810, "actualGold": 79})",
     {{silver, 1810}, {gold, 79}}},
    {"SeasonSilver",
     [] { Send<TakeCurrencyReward>(Stage(0).baseReward); },
     R"({"name": "season.reward.take", "stage": 0, "isPass": 0})",
     R"({"actualSilver": 1590})",
     {{silver, 1590}},
     R"({"season": [25, 1, [true, false]]})"},
    {"SeasonGold",
     [] { Send<TakeCurrencyReward>(Stage(0).passReward); },
     R"({"name": "season.reward.take", "stage": 0, "isPass": 1})",
     R"({"actualGold": 120})",
     {{gold, 120}},
     R"({"season": [25, 2, [false, true]]})"},
    {"SeasonCar",
     [] { Send<TakeCarReward>(Stage(1).baseReward); },
     R"({"name": "season.reward.take", "stage": 1, "isPass": 0})",
     "{}",
     {},
     R"({"cars": [[true], [true]], "variants": [[], [], [true]]})"},
    {"SeasonCarOwnedBefore", [] { Send<TakeCarReward>(Stage(2).passReward); },
     R"({"name": "season.reward.take", "stage": 2, "isPass": 1})"},
    {"SeasonSkin",
     [] { Send<TakeCarSkinReward>(Stage(1).passReward); },
     R"({"name": "season.reward.take", "stage": 1, "isPass": 1})",
     "{}",
     {},
     R"({"variants": [[], [true]]})"},
    {"SeasonChests",
     [] { Send<TakeChestsReward>(Stage(2).baseReward); },
     R"({"name": "season.reward.take", "stage": 2, "isPass": 0})",
     R"({"chests": [{"list": [{"_t": 10, "c": 1}]}, {"list": [{"_t": 10, "c": 2}]}]})",
     {{keys, 8}}},
    {"LastReward",
     [] { Send<TakeLastReward>(); },
     R"({"name": "career.takeLastReward"})",
     R"({"actualSilver": 1533})",
     {{silver, 1533}},
     R"({"lastReward": 0})"},
    {"PathGold",
     [] { Send<TakePathOfChampoinReward>(1); },
     R"({"name": "career.pathChamp.take", "sid": 1})",
     R"({"aGld": 130})",
     {{gold, 130}},
     R"({"tracks": [0, 3]})"},
    {"LadderCard",
     [] { Send<TakeRatingLadderReward>(1); },
     R"({"name": "career.rladder.take", "sid": 1})",
     R"({"aCnt": 5})",
     {},
     R"({"cards": [[], [1, 5, 1, true]], "tracks": [1, 2]})"},
    {"LadderCarOwnedBefore", [] { Send<TakeRatingLadderReward>(2); },
     R"({"name": "career.rladder.take", "sid": 2})"},
    {"LadderCar",
     [] { Send<TakeRatingLadderReward>(3); },
     R"({"name": "career.rladder.take", "sid": 3})",
     "{}",
     {},
     R"({"cars": [[true], [true]]})"},
    {"Achivement",
     [] { Send<TakeAchivementReward>(*Player().Achivements->achivementData().at(0)); },
     R"({"name": "achivement.takeReward", "aid": 1})",
     R"({"aSlv": 1555, "aGld": 103, "aStg": 2})",
     {{silver, 1555}, {gold, 103}},
     R"({"achivements": [[2, false, true]]})"},
    {"CompleteTask",
     [] { Player().QuestManager->GetSlot(1)->TryComplite(); },
     R"({"name": "quest.compliteTask", "slot": 1})",
     R"({"actualSilver": 1541, "actualExpa": 95, "actualBox": 20, "actSeason": 41, "nextCD": 2000000000})",
     {{silver, 1541}, {expa, 95}, {questBox, 20}, {seasonProgress, 41}},
     R"({"level": [1], "quests": [0, 20, [1, false]]})"},
    {"SkipTask", [] { Player().QuestManager->GetSlot(2)->TrySkip(); }, R"({"name": "quest.skip", "slot": 2})",
     R"({"newTask": {"id": 2, "target": 2}})"},
    {"TestRace",
     [] {
         // The match sends its own command, so there is no Send here. The wire shows how the
         // enumerators travel: RaceLength::mile as 3 and RaceType::dragPro as 2.
         Make<TestCarMatch>(RaceInfo{RaceType::dragPro, RaceLength::mile})->SendRegisterRequest();
     },
     R"({"name": "race.test.create", "length": 3, "type": 2})",
     R"({"claim": {"id": 3}, "aSlv": 1480})",
     {{silver, 1480}}},
    {"Participate",
     [] {
         // The championship's id is the largest unsigned 64-bit number, so an id that passed
         // through a signed or a floating-point type on its way to the wire would no longer match.
         // The second argument of Create travels as the pool. The answer reports success 0 along
         // with the 2 tickets that the player began with.
         Send<ParticipateDrag>(
             *Championship::Create(J(R"({"_ctp": 1, "_id": 18446744073709551615, "_tcost": 1})"), 2),
             CarPrefabID::Mazda3);
     },
     R"({"name": "champs.participate", "cid": 18446744073709551615, "pool": 2, "cfg": {"car": 3}})",
     R"({"success": 0, "aTickets": 2})",
     {{tickets, 2}}},
    {"CreateClanTurnedDown",
     [] {
         // The server turns this down inside an ordinary answer, not through a refusal. That
         // answer has an error and no silver figure, so the command has to give back what it
         // predicted by itself: silver must stand at 1500 again and the clan at [0, 0].
         Send<CreateClan>(ClanConfig{"Owls", "At night", ClanPrivacy::closed, 200});
     },
     R"({"name": "clans.admin.createNew", "config": {"name": "Owls", "info": "At night", "privacy": 2,
         "rt": 200}})",
     R"({"error": 11})",
     {{silver, 1500}},
     R"({"clan": [0, 0]})"},
    {"RequestCard",
     [] { Send<RequestCard>(8, CardID::engine_l4); },
     R"({"name": "clans.chat.cardRequest", "lastReaded": 8, "card": 3})",
     R"({"nextRequest": 99})",
     {},
     R"({"clan": [0, 0, 99]})"},
    {"Donate",
     Donate,
     R"({"name": "clans.chat.cardDonate", "lastReaded": 8, "rid": 5, "cnt": 1})",
     R"({"real_don": 1, "actMoney": 1560, "actExpa": 100, "actDonTot": 7, "actCC": 3})",
     {{silver, 1560}, {expa, 100}, {totalDonation, 7}},
     R"({"level": [2], "cards": [[], [], [], [], [1, 3]]})"},
    {"DonationTurnedDown",
     Donate,
     R"({"name": "clans.chat.cardDonate", "lastReaded": 8, "rid": 5, "cnt": 1})",
     R"({"real_don": 0})",
     {{silver, 1500}, {expa, 90}}},
};

/// Whether `whole` has all that `part` has: a map's members, and the start of a list.
bool Includes(const Json& whole, const Json& part) {
    // Plain values end the recursion and must be equal, so a figure in an outcome is compared
    // exactly, never loosely.
    if (!part.IsMap() && !part.IsList()) {
        return whole == part;
    }
    // Advances with the items of `part`, which are visited from the first on, so each is held
    // against the item at the same place in `whole`. Items that `whole` has beyond those are not
    // looked at.
    int index = 0;
    // An empty map or list in `part` demands nothing, which lets a case step over what it doesn't
    // care about: in "cards": [[], [1, 1, 1]] the first card may be anything and the second must
    // begin with 1, 1, 1. For the same reason the default outcome {} fits every player.
    return std::ranges::all_of(
               part.members(),
               [&](const auto& member) { return Includes(whole[member.first], member.second); }) &&
           std::ranges::all_of(part.items(),
                               [&](const Json& item) { return Includes(whole.GetObject(index++), item); });
}

/// Stands in the queue behind another command, and predicts that nothing more changes.
class Follower final : public GameCommand {
public:
    Follower() : GameCommand("follow", CommandType::deferred) {}

private:
    // Holds every figure that a case lists. A figure added to a case but not here would still be
    // compared with the server's value, but nobody would notice if its correction failed to reach
    // the commands waiting in the queue.
    static constexpr std::array kFigures{silver, gold,     keys,           tickets,
                                         expa,   questBox, seasonProgress, totalDonation};

    // A move by zero changes no value, but it enters each figure in this command's prediction, so
    // that Confirm has something to check.
    void Apply() override {
        for (const Figure figure : kFigures) {
            predicted.Move(figure, 0);
        }
    }

    // The server agrees with the model, so only a prediction that missed its correction moves anything.
    void Confirm(const Json& /*result*/, CommandManager& commander) override {
        // Take ForcedOpen, which costs 20 gold: this command is sent while gold stands at 80, and
        // then the answer to ForcedOpen says 77. If that correction reached the player but not the
        // prediction made here, the check would find 80 against 77 and move gold once more, away
        // from the 77 that the test expects.
        for (const Figure figure : kFigures) {
            predicted.Check(figure, ValueOf(figure), commander);
        }
    }
};

class PredictingCommand : public GameTest, public testing::WithParamInterface<Case> {
protected:
    // The player has to be loaded before his career can be given a reward. The 30 silver are there
    // for the LastReward case, where they would bring 1500 to 1530, and its answer of 1533 differs
    // from that on purpose.
    PredictingCommand() {
        Load();
        Player().Career->SetLastRaceReward({.isWinner = true, .silver = 30});
    }
};

TEST_P(PredictingCommand, ChangesThePlayerAtOnceAndARefusalTakesAllOfItBack) {
    // The description is taken as text, so the comparison after the refusal covers everything that
    // it mentions and not only the figures.
    const std::string before = DescribePlayer();
    GetParam().send();
    // Without this, a command that predicts nothing at all would pass, since an unchanged player
    // also equals the one before.
    EXPECT_NE(DescribePlayer(), before);
    Refuse();
    EXPECT_EQ(DescribePlayer(), before);
}

TEST_P(PredictingCommand, EndsAtTheServersValuesAndCorrectsTheQueue) {
    GetParam().send();
    // Must be sent before any answer arrives: only a command that is already waiting can show
    // whether the correction runs through the queue.
    Send<Follower>();
    // The answers are given in the order of sending, the case's first and then an empty one for
    // the Follower. What comes back is the case's own command as it was sent.
    Json sent = ConfirmAll({J(GetParam().answer), J("{}")});

    // These differ from run to run or depend on the loaded data, so they are taken out before the
    // comparison with the wire text.
    for (const char* varying : {"id", "executeTime", "cycleIndex"}) {
        sent.Erase(varying);
    }
    // The expected text is parsed and encoded again, so the spaces, line breaks and order of names
    // in the table's literals don't matter.
    EXPECT_EQ(sent.Encode(), J(GetParam().wire).Encode());
    for (const auto& [figure, value] : GetParam().figures) {
        EXPECT_EQ(ValueOf(figure), value) << "figure " << static_cast<int>(figure);
    }
    EXPECT_TRUE(Includes(J(DescribePlayer()), J(GetParam().outcome))) << J(DescribePlayer()).Encode();
    // Both commands must have left the queue. One that stayed would mean that its answer was not
    // taken as final.
    EXPECT_THAT(Queued(), testing::IsEmpty());
}

// The suite has no prefix, so a test is called by the fixture, the test and the case's name alone,
// as in a filter that ends in /ChangeDeck.
INSTANTIATE_TEST_SUITE_P(, PredictingCommand, testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

using Prediction = GameTest;

// No answer arrives here, so the predictions pile up: the chest takes gold from 100 to 60 and the
// forced opening from 60 to 40. The clan and the donation together bring silver from 1500 to 550.
TEST_F(Prediction, CommandsMoveTheirOwnAmounts) {
    Load();
    Send<BuyChest>(ChestDescription(ChestType::shop_small, 0));
    EXPECT_EQ(ValueOf(gold), 60);
    Send<ForcedOpen>(Slot(1));
    EXPECT_EQ(ValueOf(gold), 40);
    Send<CreateClan>(ClanConfig{});
    Donate();
    EXPECT_EQ(ValueOf(silver), 550);
    Player().QuestManager->GetSlot(2)->TrySkip();
    // Dividing and multiplying by 60 in whole numbers drops the part beyond the last multiple of
    // 60: a time of 125 counts as 120, and the next skip is then due at 43320.
    EXPECT_EQ(Player().QuestManager->nextSkipTime, Application::serverTime() / 60 * 60 + 43200);
}

TEST_F(Prediction, AnUndoLeavesAnEarlierCorrectionInEffect) {
    Load();
    Send<TakeCurrencyReward>(Stage(0).baseReward);
    Send<TakeAchivementReward>(*Player().Achivements->achivementData().at(0));
    // Answers the older of the two commands. The 50 silver predicted by the achievement stay on
    // top of the corrected figure: 1590 and 50 make 1640.
    Confirm(R"({"actualSilver": 1590})");
    EXPECT_EQ(ValueOf(silver), 1640);
    // Refuses the achievement, which must take back its 50 and no more. Restoring the silver
    // remembered from before it was sent would lose the server's correction.
    Refuse();
    EXPECT_EQ(ValueOf(silver), 1590);
}

TEST_F(Prediction, AnUndoTakesBackOnlyWhatTheCapsLetIn) {
    // The stored player has to be edited before Load reads it; a change made afterwards would not
    // reach the player under test.
    playerJson()["quests"]["questBox"]["progress"] = 28;
    playerJson()["season"]["progress"] = 155;
    Load();
    Player().QuestManager->GetSlot(1)->TryComplite();
    EXPECT_EQ(ValueOf(questBox), 30);
    EXPECT_EQ(ValueOf(seasonProgress), 160);
    // The box had room for 2 points and the season for 5, so exactly these must go. Taking back
    // the task's full reward would leave both below where they began.
    Refuse();
    EXPECT_EQ(ValueOf(questBox), 28);
    EXPECT_EQ(ValueOf(seasonProgress), 155);
}

// With both figures already full, the task adds nothing, and the undo must know that: 30 and 160
// have to survive the prediction and the refusal alike.
TEST_F(Prediction, AnUndoAtTheCapsTakesNothingBack) {
    playerJson()["quests"]["questBox"]["progress"] = 30;
    playerJson()["season"]["progress"] = 160;
    Load();
    Player().QuestManager->GetSlot(1)->TryComplite();
    EXPECT_EQ(ValueOf(questBox), 30);
    EXPECT_EQ(ValueOf(seasonProgress), 160);
    Refuse();
    EXPECT_EQ(ValueOf(questBox), 30);
    EXPECT_EQ(ValueOf(seasonProgress), 160);
}

TEST_F(Prediction, AnEndedSeasonEarnsNoPoints) {
    playerJson()["season"]["seasonID"] = 3;
    Load();
    Player().QuestManager->GetSlot(1)->TryComplite();
    // The same task that adds points in the tests of the caps leaves the starting 25 alone when
    // the player's progress belongs to another season.
    EXPECT_EQ(ValueOf(seasonProgress), 25);
}

}  // namespace

}  // namespace Tavro

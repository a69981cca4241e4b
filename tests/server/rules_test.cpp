/*
 * Runs game commands and settled races against an in-process server and checks that rule-breaking
 * requests are refused and rewards are paid once. Each test first seeds a player and signs the
 * client up. It then sends commands through that client or settles races directly in the world.
 * Results are read from the command answers, the stored player and the events pushed to the
 * client. Time comes from a manual clock, so waits of hours pass at once and limits can be tested
 * to the second. Events stay queued until taken, so a test has to take them in step with what it
 * does.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "server/matches/match.h"
#include "server/store/records.h"
#include "server/world/championships.h"
#include "server/world/garage.h"
#include "server/world/progress.h"
#include "tests/server/support/wire_client.h"

namespace Tavro::Server {
namespace {

using Args = Json::Map;

// The order of the fields matters: the server is built on the clock and the client on the server,
// and destruction runs the other way round.
class Rules : public testing::Test {
protected:
    void StartAs(players::Seed seed) {
        // The seed must be handed over before the sign-up, because it shapes the next player to be
        // created. A player who signed up earlier would not get it.
        server.SeedNextPlayer(std::move(seed));
        client.SignUp();
    }

    const Player& player() { return server.player(); }

    /// All that is kept of the player, but for the log of commands.
    Json Possessions() {
        // The whole record is compared rather than chosen fields, so a stray change anywhere in it
        // is noticed.
        Json record = ToRecord(player());
        record.Erase("account");
        return record;
    }

    /// Settles a race of the player against a computer driver.
    RacePayout Finish(Match match, bool wins, float time = 15) {
        // The player takes seat 0, so callers find the player's own reward at rewards[0]. The
        // match is a copy, which lets a caller settle the same const match several times. The
        // driver's id 1 is also the player a test edits to set the rival's rating.
        match.racers = {{player().id}, {.id = 1, .skill = 0.5f}};
        RaceOutcome outcome;
        // Only the player's result is filled in; the rival keeps the default one. With wins false
        // the player has still finished the race, and the time still counts, as the championship
        // test relies on.
        outcome.racers[0].result = {.raceEnded = true, .winner = wins, .finishTime = time, .finishSpeed = 40};
        RacePayout payout;
        server.world().Transaction([&] { payout = Settle(server.world(), match, outcome); });
        return payout;
    }

    ManualClock clock;
    TestServer server{clock};
    WireClient client{server};
};

TEST_F(Rules, ACommandThatBreaksThemChangesNothing) {
    // The purse is kept small so that purchases fail for want of money. The chests fill the slots
    // in order: slot 0 is being opened, slot 1 is still closed and slot 2 is empty, which gives
    // the chest commands below three different states to meet.
    StartAs(players::Veteran()
                .WithSilver(5)
                .WithGold(5)
                .WithKeys(1)
                .WithChest(ChestType::random_rare, BoxSlotState::opening)
                .WithChest(ChestType::random_rare)
                .WithSeasonProgress(10)
                .InClan());
    // One snapshot serves all the cases, since none may change anything. A case that does leave a
    // change makes the ones after it fail too, so the first failure is the one to look at.
    const Json before = Possessions();
    // Besides plain wrong ids, some numbers test the reading of integers. 4294967296 is 2 to the
    // power of 32 and would turn into the valid deck 0 if cut to 32 bits. 18446744073709551600 is
    // 16 below 2 to the power of 64 and would become -16 as a signed number. A count of -5 must
    // not turn a donation round.
    const std::pair<const char*, const char*> cases[] = {
        {"deck.setActive", R"({"deckId":3})"},
        {"deck.setActive", R"({"deckId":-1})"},
        {"deck.setActive", R"({"deckId":4294967296})"},
        {"deck.setActive", R"({})"},
        {"deck.placeCard", R"({"deckId":0,"slot":1,"card":7})"},
        {"deck.placeCard", R"({"deckId":0,"slot":1,"card":61})"},
        {"deck.placeCard", R"({"deckId":0,"slot":109,"card":110})"},
        {"card.upgrade", R"({"card":3})"},
        {"card.upgrade", R"({"card":999})"},
        {"card.config", R"({"cfg":{"id":3}})"},
        {"playerCars.setActive", R"({"carID":33})"},
        {"playerCars.setActiveVariant", R"({"carID":1,"varID":1})"},
        {"playerCars.setPaints", R"({"carID":1,"varID":0,"bPaintID":2,"wPaintID":70})"},
        {"playerCars.setDiscs", R"({"carID":1,"varID":0,"fDiscID":1,"rDiscID":24})"},
        {"cars.openGarageCollection", R"({"cid":1})"},
        {"chests.personal.begin", R"({"slot":1})"},
        {"chests.personal.begin", R"({"slot":4})"},
        {"chests.personal.forsedOpen", R"({"slot":0})"},
        {"chests.personal.openByAds", R"({"slot":1})"},
        {"chests.personal.take", R"({"slot":0,"byAds":0})"},
        {"chests.personal.take", R"({"slot":2,"byAds":0})"},
        {"shop.buyChest", R"({"chestID":50})"},
        {"shop.buyChest", R"({"chestID":14})"},
        {"shop.exchangeSilver", R"({"lotID":1})"},
        {"shop.takeDailyOffer", R"({"cycleIndex":1,"offerIndex":1,"byAds":0})"},
        {"season.reward.take", R"({"stage":1,"isPass":0})"},
        {"season.reward.take", R"({"stage":0,"isPass":1})"},
        {"season.reward.take", R"({"stage":99,"isPass":0})"},
        {"season.finish", R"({"sid":1})"},
        {"career.pathChamp.take", R"({"sid":1})"},
        {"career.rladder.take", R"({"sid":20})"},
        {"achivement.takeReward", R"({"aid":3})"},
        {"quest.compliteTask", R"({"slot":1})"},
        {"quest.compliteTask", R"({"slot":0})"},
        {"quest.takeBox", R"({"stage":1})"},
        {"race.test.create", R"({"length":1,"type":1})"},
        {"career.series.start", R"({"sid":1,"stg":2})"},
        {"career.series.start", R"({"sid":2,"stg":1})"},
        {"champs.race.start", R"({"cid":100})"},
        {"champs.get.toplist", R"({"cid":18446744073709551600,"topLenght":5})"},
        {"tutorial.feature.gotit", R"({"feature":8})"},
        {"clans.chat.cardRequest", R"({"lastReaded":0,"card":150})"},
        {"clans.chat.cardDonate", R"({"lastReaded":0,"rid":1,"cnt":-5})"},
        {"leaderboard.load", R"({"board":2})"},
        {"no.such.command", R"({})"},
    };
    for (const auto& [name, arguments] : cases) {
        EXPECT_FALSE(client.Try(name, Json::Parse(arguments))) << name << arguments;
        EXPECT_EQ(Possessions(), before) << name << arguments;
    }
}

TEST_F(Rules, ARewardIsGivenOnce) {
    StartAs(players::Veteran().WithPathScore(2).WithSeasonProgress(10).WithQuestBoxProgress(8));
    // The daily offer names the player's current cycle, so this table can only be built after the
    // sign-up.
    const std::pair<const char*, Args> rewards[] = {
        {"career.pathChamp.take", {{"sid", 1}}},
        {"career.rladder.take", {{"sid", 1}}},
        {"season.reward.take", {{"stage", 0}, {"isPass", 0}}},
        {"quest.takeBox", {{"stage", 1}}},
        {"achivement.takeReward", {{"aid", AchivementID::racer}}},
        {"shop.takeDailyOffer", {{"cycleIndex", player().shop.dailyCycle}, {"offerIndex", 1}, {"byAds", 0}}},
    };
    for (const auto& [name, arguments] : rewards) {
        // The first claim has to succeed, or the refusal of the second would prove nothing about
        // paying once.
        EXPECT_TRUE(client.Try(name, arguments)) << name;
        EXPECT_FALSE(client.Try(name, arguments)) << name;
    }
}

TEST_F(Rules, AChestIsFinishedAtMostFiveSecondsEarly) {
    StartAs(players::Veteran().WithChest(ChestType::random_regular));
    // The same arguments serve all three commands. The byAds flag is what makes the final take
    // give two chests.
    const Args slot{{"slot", 0}, {"byAds", 1}};
    EXPECT_EQ(client.Command("chests.personal.begin", slot).GetInt("complitionTime"), clock.unixTime() + 900);

    // After 894 of the 900 seconds 6 are left, one too many: the command is answered, but the
    // chest stays in opening. One second later 5 are left and it becomes ready.
    clock.Advance(894);
    EXPECT_EQ(client.Command("chests.personal.finishOpen", slot).GetEnum<BoxSlotState>("slotState"),
              BoxSlotState::opening);
    clock.Advance(1);
    EXPECT_EQ(client.Command("chests.personal.finishOpen", slot).GetEnum<BoxSlotState>("slotState"),
              BoxSlotState::ready);
    EXPECT_EQ(client.Command("chests.personal.take", slot)["chests"].size(), 2) << "doubled by the video";
}

TEST_F(Rules, AChestOpenedForGoldCostsTheTimeItHadLeftAndOnlyARegularOneIsDoubledByAVideo) {
    StartAs(players::Veteran()
                .WithGold(1000)
                .WithChest(ChestType::random_rare)
                .WithChest(ChestType::random_rare)
                .WithChest(ChestType::random_regular));
    const ChestKind& rare = server.world().catalogue().chests.at(ChestType::random_rare);
    const int openTime = rare.GetOpenTime(player().maxArena);
    // Slot 0 will have waited 1200 seconds when it is paid for. A short opening time could make
    // the price for the rest equal to the full price, and the test would no longer tell them
    // apart.
    ASSERT_GT(openTime, 3 * 600) << "so that the time left shows in the price";
    const auto slot = [](int index) { return Args{{"slot", index}, {"byAds", 1}}; };
    ASSERT_TRUE(client.Try("chests.personal.begin", slot(0)));
    clock.Advance(1200);
    struct Case {
        int slot;
        int secondsLeft;
    };
    int gold = 1000;
    for (const Case& chest : {Case{0, openTime - 1200}, Case{1, openTime}}) {
        // The price comes from the server's own function, so this checks which time is charged,
        // not the formula. Slot 0 was begun and pays for openTime less 1200 seconds; slot 1 was
        // never begun and pays for all of it. The running total also shows that each is charged
        // once.
        gold -= ForcedOpenCost(chest.secondsLeft);
        EXPECT_EQ(client.Command("chests.personal.forsedOpen", slot(chest.slot)).GetInt("resultGold"), gold)
            << chest.slot;
    }
    // One chest is answered alone, two as a list.
    EXPECT_TRUE(client.Command("chests.personal.take", slot(0)).Contains("chest"))
        << "a rare one is not doubled";
    EXPECT_FALSE(client.Try("chests.personal.openByAds", slot(1)));
    EXPECT_TRUE(client.Try("chests.personal.openByAds", slot(2)));
    EXPECT_EQ(client.Command("chests.personal.take", slot(2))["chests"].size(), 2);
}

TEST_F(Rules, AnUpgradeTakesItsCardsAndSilverAndStopsAtTheTopLevel) {
    // The prefab is read before the sign-up because the seed needs the top level. The catalogue
    // belongs to the world and does not depend on a player.
    const CardPrefab& card = *server.world().catalogue().cards.GetPrefab(CardID::tires_standart);
    const int top = card.upgradeTable.maxLevel;
    StartAs(players::Veteran().WithCard(card.Id, top - 1, 1000).WithSilver(1000000));
    // The cost is looked up by the level the card leaves, not the one it reaches, hence top - 1.
    const UpgradeCost cost = card.upgradeTable.CostAt(top - 1);
    const Json upgraded = client.Command("card.upgrade", Args{{"card", card.Id}});
    EXPECT_EQ(upgraded.GetInt("actualLevel"), top);
    EXPECT_EQ(upgraded.GetInt("actualCount"), 1000 - cost.cardCount);
    EXPECT_EQ(upgraded.GetInt("actualSilver"), 1000000 - cost.silverCount);
    EXPECT_FALSE(client.Try("card.upgrade", Args{{"card", card.Id}})) << "past the top level";
    EXPECT_EQ(player().garage.cards.at(card.Id).level, top);
}

TEST_F(Rules, AQuestIsSkippedAtMostOnceInTwelveHours) {
    const QuestTask task{.id = QuestTaskID::misc_open_chests, .target = 2, .experience = 6, .silver = 50};
    StartAs(players::Veteran().WithTask(1, task).WithTask(2, task));
    // Slots are counted from 1.
    const auto skips = [&](int slot) { return client.Try("quest.skip", Args{{"slot", slot}}); };
    // The wait starts here and belongs to the player, not to the slot, so both slots are refused
    // next.
    ASSERT_TRUE(skips(1));
    EXPECT_FALSE(skips(2)) << "another slot waits too";
    EXPECT_FALSE(skips(1));
    // One minute short of twelve hours is still refused, and exactly 43200 seconds is enough. The
    // refused tries in between do not start the wait anew.
    clock.Advance(12 * 3600 - 60);
    EXPECT_FALSE(skips(2));
    clock.Advance(60);
    EXPECT_TRUE(skips(2));
}

TEST_F(Rules, EveryChestHoldsWhatItsWindowPromises) {
    StartAs(players::Veteran());
    const Catalogue& catalogue = server.world().catalogue();
    for (const auto& [type, kind] : catalogue.chests) {
        for (int arena = 1; arena <= catalogue.arenaCount(); ++arena) {
            // The chest is put into slot 0 already ready, which skips the opening time and lets
            // every kind be tried in every arena with one player. The arena is stored with the
            // chest, so the content is checked against that arena and not the player's own.
            server.Edit([&, chest = kind.type](World&, Player& owner) {
                owner.chests[0] = {BoxSlotState::ready, {chest, arena}};
            });
            const Json taken = client.Command("chests.personal.take", Args{{"slot", 0}, {"byAds", 0}});
            std::map<CardTier, int> cards;
            for (const Json& reward : taken["chest"]["content"]["list"]) {
                // Rewards that are not cards have no prefab and are passed over. Several entries
                // of one tier are added up, because the window promises a total for the tier.
                if (const CardPrefab* card = catalogue.cards.GetPrefab(reward.GetEnum<CardID>("cid"))) {
                    cards[card->Tier] += reward.GetInt("c");
                    EXPECT_LE(card->UnlockArena, arena);
                }
            }
            // Only the first element spells out std::pair: the element type is deduced from it,
            // and the bare braces after it are converted to that type.
            for (const auto& [tier, amount] : {std::pair{CardTier::common, kind.cardsNormal},
                                               {CardTier::rare, kind.cardsRare},
                                               {CardTier::epic, kind.cardsUnique}}) {
                // A chest may have no amount for a tier, and then the default range is used.
                // Indexing the map yields 0 for a tier that brought no cards, so the lower bound
                // is tested for missing tiers as well.
                const Range<int> promised = amount ? amount->GetRange(arena) : Range<int>{};
                const bool isByChance = amount && amount->GetProbability(arena);
                EXPECT_GE(cards[tier], promised.min) << EnumName(type) << " in arena " << arena;
                // A tier given by chance may bring one card at most, whatever its range says;
                // otherwise the range's maximum is the limit.
                EXPECT_LE(cards[tier], isByChance ? 1 : promised.max)
                    << EnumName(type) << " in arena " << arena;
            }
        }
    }
}

TEST_F(Rules, CardsThatDoNotGoTogetherStayOutOfTheRace) {
    StartAs(players::Veteran()
                .WithInstalled(DeckSlot::engine, CardID::engine_l6)
                .WithInstalled(DeckSlot::equipment_2, CardID::filter_high_flow)
                .WithInstalled(DeckSlot::equipment_3, CardID::flywheel_light));
    // The deck is taken from the claim, as it goes into the race, since the cards are dropped
    // there.
    const DeckSnapshot deck = DeckSnapshot::Parse(client.Command("race.mmr.create")["claim"]["deck"]);
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(deck.engine, (CardInfo{CardID::engine_l6, 2}));
    EXPECT_TRUE(deck.receiver.empty()) << "made for another engine";
    EXPECT_TRUE(deck.equpment_2.empty()) << "a second filter";
    EXPECT_TRUE(deck.equpment_3.empty()) << "the car has two slots";
}

TEST_F(Rules, ACardSettingIsBroughtIntoItsRange) {
    StartAs(players::Veteran());
    const auto stored = [&](const char* wanted) {
        return client.Command("card.config", Args{{"cfg", Json::Parse(wanted)}})["actual"];
    };
    // A value out of range is not refused but moved to the nearest limit, and the answer carries
    // what was really kept: -30000 comes back as -120.
    EXPECT_EQ(stored(R"({"id":61,"prs":-30000})").GetInt("prs"), -120);
    // The list is sent with a single, far too large entry. It comes back with more than four
    // entries, the first below 100, so both the length and the values are put right.
    const Json gearbox = stored(R"({"id":82,"a":1,"s":[30000]})");
    EXPECT_EQ(gearbox.GetInt("a"), 50);
    EXPECT_GT(gearbox["s"].size(), 4);
    EXPECT_LT(gearbox["s"].GetInt(0), 100);
}

TEST_F(Rules, TheTutorialSetsItsFlagsStepByStep) {
    StartAs(players::Newcomer());
    // Each event carries the whole mask, not just the new flag, so the expected sums grow: 1, 3,
    // 7, 15 and finally 1039. The earliest waiting event is read, so the mask has to be taken
    // after each step or the next check would see an old one.
    const auto pushedMask = [&] { return client.TakeEvents("player.flag.changed").at(0).GetInt("flg"); };

    Finish({.kind = RaceKind::training}, false);
    EXPECT_EQ(pushedMask(), 1);

    // These refusals come as an error text in the answer. The car picked in between is the only
    // one granted.
    EXPECT_EQ(client.Command("tutorial.cars.takeFirst", Args{{"car", 33}}).GetString("error"), "notAllowed");
    client.Command("tutorial.cars.takeFirst", Args{{"car", 3}});
    EXPECT_EQ(client.Command("tutorial.cars.takeFirst", Args{{"car", 2}}).GetString("error"), "alreadyTaked");
    EXPECT_EQ(pushedMask(), 1 + 2);

    // Even a lost rated race sets the flag and brings the first chest, which lands in slot 0 and
    // is opened below.
    Finish({.kind = RaceKind::rating}, false);
    EXPECT_EQ(pushedMask(), 1 + 2 + 4);
    EXPECT_EQ(client.TakeEvents("player.chest.place").at(0).GetInt("s"), 0);

    client.Command("chests.personal.begin", Args{{"slot", 0}});
    // Ten seconds are enough for this chest, and it can be taken without a finishOpen command once
    // its time is up.
    clock.Advance(10);
    const Json content =
        client.Command("chests.personal.take", Args{{"slot", 0}, {"byAds", 0}})["chest"]["content"];
    EXPECT_EQ(pushedMask(), 1 + 2 + 4 + 8);

    // The newcomer's only card is the one from this chest. It is the last entry of the content,
    // which is why back() is used for both the count and the id.
    ASSERT_EQ(player().garage.cards.size(), 1u);
    const Range<int> promised =
        server.world().catalogue().chests.at(ChestType::newbie).cardsNormal->GetRange(player().maxArena);
    const int copies = content["list"].items().back().GetInt("c");
    EXPECT_GE(copies, promised.min) << "the first chest's window promises its common parts";
    EXPECT_LE(copies, promised.max);
    client.Command("deck.placeCard",
                   Args{{"deckId", 0}, {"slot", 1}, {"card", content["list"].items().back()["cid"]}});
    EXPECT_EQ(pushedMask(), 1 + 2 + 4 + 8 + 1024);
}

TEST_F(Rules, RatedRacesMoveThePlayerBetweenArenasWithSomeSlack) {
    StartAs(players::Rookie().WithRating(110));
    const CurrentRaceReward won = Finish({.kind = RaceKind::rating}, true).rewards[0];
    EXPECT_EQ(player().rating, 110 + won.rating);
    EXPECT_EQ(player().arena, 2);
    EXPECT_EQ(client.TakeEvents("shop.special.added").size(), 1u);
    EXPECT_EQ(client.TakeEvents("player.notifications.new").size(), 1u);

    // The command is sent twice on purpose: the second answer must show the same silver, as the
    // prize is already paid.
    EXPECT_EQ(client.Command("career.takeLastReward").GetInt("actualSilver"), 200 + won.silver);
    EXPECT_EQ(client.Command("career.takeLastReward").GetInt("actualSilver"), 200 + won.silver);
    Finish({.kind = RaceKind::rating}, true);
    EXPECT_EQ(player().arena, 2);
    EXPECT_TRUE(client.TakeEvents("shop.special.added").empty()) << "the arena was reached once";
    EXPECT_TRUE(client.TakeEvents("player.notifications.new").empty());

    // Arena 2 was reached from 110, yet it is kept down to a rating of 70, so a few losses do not
    // send the player back at once. The loop ends at the first loss that falls below 70, and only
    // then is the arena 1. The highest arena reached stays 2.
    while (player().rating >= 70) {
        EXPECT_EQ(player().arena, 2);
        Finish({.kind = RaceKind::rating}, false);
    }
    EXPECT_EQ(player().arena, 1);
    EXPECT_EQ(player().maxArena, 2);
}

TEST_F(Rules, ARatedRaceWeighsTheRivalsRatingAndNeverTakesTheRatingBelowZero) {
    StartAs(players::Rookie());
    struct Case {
        int own;
        int rival;
        bool wins;
        int after;
    };
    // In the first arena a win is worth 30 and a loss costs 8; each 40 points of the rival's lead make a win
    // worth one more and a loss cost one less, up to 5.
    const Case cases[] = {
        {100, 100, true, 130}, {100, 100, false, 92}, {20, 100, true, 52},  {20, 100, false, 14},
        {100, 20, true, 128},  {100, 20, false, 90},  {20, 1000, true, 55}, {100, 0, false, 90},
        {5, 5, false, 0},      {0, 0, false, 0},      {3, 300, false, 0},   {10, 0, false, 2},
    };
    for (const Case& race : cases) {
        // The trailing 1 selects the rival by id; without it the edit goes to the signed-up
        // player.
        server.Edit([&](World&, Player& rival) { rival.rating = race.rival; }, 1);
        server.Edit([&](World&, Player& own) {
            own.rating = race.own;
            // The arena is set back each time because the worth of a race depends on it, and an
            // earlier win may have moved the player up.
            own.arena = 1;
        });
        const CurrentRaceReward reward = Finish({.kind = RaceKind::rating}, race.wins).rewards[0];
        EXPECT_EQ(player().rating, race.after) << race.own << " against " << race.rival;
        // The reward tells the change that was really made: a loss at 5 against 5 reports -5, not
        // -8, because the rating stops at zero.
        EXPECT_EQ(reward.rating, race.after - race.own) << race.own << " against " << race.rival;
    }
}

TEST_F(Rules, ARefusedTransactionTakesBackTheEventsItPushed) {
    StartAs(players::Rookie().WithRating(50));
    // Drops events left from the start, so that the counts below cover only this test's changes.
    client.TakeEvents("player.rating.changed");
    for (const bool refused : {true, false}) {
        const auto work = [&] {
            // The rating changes and its event is pushed before Require throws, so there is
            // something to take back. The refused round comes first: had it left an event or a
            // change behind, the second round would find two events or a rating other than 60.
            ChangeRating(server.world(), server.world().Edit(player().id), 10);
            Require(!refused);
        };
        if (refused) {
            EXPECT_THROW(server.world().Transaction(work), Refusal);
        } else {
            server.world().Transaction(work);
        }
        EXPECT_EQ(player().rating, refused ? 50 : 60);
        EXPECT_EQ(client.TakeEvents("player.rating.changed").size(), refused ? 0u : 1u) << refused;
    }
}

TEST_F(Rules, NoPrizeIsLostToAGameThatDidNotCollectIt) {
    StartAs(players::Rookie().WithSilver(0));
    int silver = 0;
    for (int race = 1; race <= 5; ++race) {
        // Nobody collects these prizes, so each further race has to pay the one before it. After
        // five wins the fifth prize is still open.
        const CurrentRaceReward won = Finish({.kind = RaceKind::rating}, true).rewards[0];
        EXPECT_EQ(won.chest == ChestType::random_noslot, race == 5);
        silver += won.silver;
    }
    // The last prize, still uncollected, is paid with the next race, and only then.
    for (int race = 1; race <= 2; ++race) {
        Finish({.kind = RaceKind::rating}, false);
        // The first lost race pays the open prize and brings the silver to the full sum. The
        // second must leave it there, which shows that the prize is not paid again and that a lost
        // race earns no silver.
        EXPECT_EQ(player().silver, silver) << race;
    }
    EXPECT_EQ(client.LoadFullState()["playerState"]["consumables"].GetInt("silver"), silver);
}

TEST_F(Rules, EveryCareerStageCanBeClaimedAndPaysOnce) {
    StartAs(players::Veteran());
    for (const Json& chapter : server.world().catalogue().files.series["list"]) {
        for (const Json& stage : chapter["stages"]) {
            const Match match{.kind = RaceKind::series,
                              .series = chapter["info"].GetInt("id"),
                              .stage = stage.GetInt("id")};
            // The following stage is tried while the current one is still unfinished, and winning
            // it must pay nothing.
            Match next = match;
            ++next.stage;
            EXPECT_TRUE(Finish(next, true).soloRewards.empty()) << "not before stage " << match.stage;
            ASSERT_TRUE(client.Try("career.series.start", Args{{"sid", match.series}, {"stg", match.stage}}));
            EXPECT_EQ(client.TakeEvents("race.match.started").size(), 1u);
            // A loss pays nothing and does not use up the stage, so the win after it still pays; a
            // second win does not. Taking the events at the end of each pass keeps the count of
            // one valid for the next stage.
            EXPECT_TRUE(Finish(match, false).soloRewards.empty());
            EXPECT_EQ(Finish(match, true).soloRewards.size(), 1u);
            EXPECT_TRUE(Finish(match, true).soloRewards.empty());
            EXPECT_EQ(client.TakeEvents("player.reward.silent").size(), 1u);
        }
    }
}

TEST_F(Rules, AClaimIsCancelledOnlyUntilItIsMatched) {
    StartAs(players::Veteran());
    client.Command("race.mmr.create");
    EXPECT_EQ(client.Command("race.mmr.cancel").GetInt("success"), 1);
    // Ten seconds are enough to be matched, as the second half shows, so no event here means the
    // cancelled claim is really gone.
    clock.Advance(10);
    EXPECT_TRUE(client.TakeEvents("race.claim.matched").empty());

    const Json claim = client.Command("race.mmr.create")["claim"];
    clock.Advance(10);
    EXPECT_EQ(client.TakeEvents("race.claim.matched").at(0)["cid"], claim["id"]);
    // Cancelling too late is answered with success 0 rather than refused, and so is read with
    // Command.
    EXPECT_EQ(client.Command("race.mmr.cancel").GetInt("success"), 0);

    server.AnnounceShutdown(60);
    EXPECT_EQ(client.Command("race.mmr.create").GetString("error"), "shuttingDown");
}

TEST_F(Rules, AChampionshipLimitsTheDeckCountsTheTriesAndPaysThePlace) {
    StartAs(players::Veteran().WithCard(CardID::engine_l4, 9));
    const Json list = client.Request("champs.GetList", Args{{"pool", "0"}})["responce"]["pool"]["champs"];
    const auto isNextOfTheFirst = [&](const auto& each) {
        // The start must lie strictly ahead, because the test first enters and then expects to be
        // refused for coming too early.
        return each.second.GetUInt64("_id") % 100 == 0 && each.second.GetInt("_st") > clock.unixTime();
    };
    const Json next = std::ranges::find_if(list.members(), isNextOfTheFirst)->second;
    const Args entry{{"cid", next["_id"]}, {"cfg", Args{{"car", 1}}}};

    const Json entered = client.Command("champs.participate", entry);
    // Entering does not reject a deck that is too strong: the level 9 engine is lowered to 4 in
    // the championship's copy of the deck.
    EXPECT_EQ(entered["part"].GetInt("tFiltredCards"), 2);
    EXPECT_EQ(DeckSnapshot::Parse(entered["part"]["deck"]).engine.level, 4);
    EXPECT_EQ(client.Command("champs.participate", entry).GetInt("aTickets"), 4) << "paid once";
    EXPECT_FALSE(client.Try("champs.race.start", entry)) << "too early";

    // The clock is set to the exact start, so the first second already counts as open.
    clock.SetWallTime(next.GetDouble("_st"));
    // The best time is the middle one, so keeping the first or the last would be noticed. The
    // three races use up the tries, and the fourth start is refused.
    for (const float time : {12.0f, 9.0f, 11.0f}) {
        EXPECT_TRUE(client.Try("champs.race.start", entry));
        Finish({.kind = RaceKind::championship, .championship = next.GetUInt64("_id")}, false, time);
    }
    EXPECT_FALSE(client.Try("champs.race.start", entry));
    EXPECT_EQ(client.TakeEvents("championship.update").back()["_prt"].GetFloat("bestTime"), 9);

    // The championship is over 1800 seconds after its start. Ten more seconds must bring no second
    // ending.
    clock.Advance(1800);
    EXPECT_EQ(client.TakeEvents("championship.ended").at(0)["rewards"], next["rewards"]["place1"]);
    clock.Advance(10);
    EXPECT_TRUE(client.TakeEvents("championship.ended").empty());
    EXPECT_EQ(player().gold, 1030);
}

/// The name with its Latin vowels written in Cyrillic.
std::string LookAlike(std::string_view name) {
    std::string alike;
    for (const char letter : name) {
        // Only lower-case a, e and o are replaced. Each Cyrillic letter takes two bytes in UTF-8,
        // so strings are appended rather than single characters.
        alike += letter == 'a'   ? "\u0430"
                 : letter == 'e' ? "\u0435"
                 : letter == 'o' ? "\u043E"
                                 : std::string(1, letter);
    }
    return alike;
}

TEST_F(Rules, NamesAreCheckedAgain) {
    StartAs(players::Veteran());
    using enum ChangeNameResult;
    const std::pair<std::string, ChangeNameResult> cases[] = {
        {"", nameIsNull},
        {"Al", nameIsShort},
        {std::string(17, 'a'), nameIsLong},
        {"<* c:f00;>", nameForbidden},
        {"a b c", nameForbidden},
        {"usr7", nameUsed},
        {server.player(1).name, nameUsed},
        {"\u3164\u3164\u3164", nameForbidden},
        {"\u115F\u115Fab", nameForbidden},
        {"a\u0301\u0301\u0301\u0301\u0301b", nameForbidden},
        {"Gon\u202Eshik", nameForbidden},
        {"u\u0455r1001", nameUsed},  // a newcomer's name with a Cyrillic dze
        {"usrIOO7", nameUsed},
        {"usr1001", nameUsed},
        {LookAlike(server.player(1).name), nameUsed},
        {"Гонщик7", success},
    };
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(client.Command("player.rename", Args{{"newName", name}}).GetEnum<ChangeNameResult>("error"),
                  expected)
            << name;
    }
    EXPECT_EQ(player().name, "Гонщик7");
}

ChangeNameResult RenameTo(WireClient& client, const std::string& name) {
    // The error field is present on success too and then holds the success value.
    return client.Command("player.rename", Args{{"newName", name}}).GetEnum<ChangeNameResult>("error");
}

TEST_F(Rules, ANameIsTakenForAsLongAsItsPlayerKeepsItInAnyCase) {
    StartAs(players::Veteran());
    WireClient other(server, "127.0.0.2");
    other.SignUp();
    using enum ChangeNameResult;
    EXPECT_EQ(RenameTo(client, "Alpha"), success);
    EXPECT_EQ(RenameTo(other, "ALPHA"), nameUsed);
    // Taking a new name frees the old one at once, so the other player can have it in the next
    // step and the first cannot get it back.
    EXPECT_EQ(RenameTo(client, "Beta"), success);
    EXPECT_EQ(RenameTo(other, "alpha"), success) << "given up";
    EXPECT_EQ(RenameTo(client, "Alpha"), nameUsed);
    EXPECT_EQ(RenameTo(other, "bEtA"), nameUsed);
    // A change of case alone collides only with the player's own name and is allowed.
    EXPECT_EQ(RenameTo(client, "BETA"), success) << "its own";
}

TEST_F(Rules, APlayerRenamesOnlyAsOftenAsTheHourAllows) {
    StartAs(players::Veteran());
    // The limit is read from the default options, so the test follows if that default changes.
    const int allowed = ServerOptions{}.renamesPerHour;
    using enum ChangeNameResult;
    for (int rename = 0; rename < allowed; ++rename) {
        EXPECT_EQ(RenameTo(client, "Take" + std::to_string(rename)), success);
    }
    // A spent allowance is answered with unknown, not with one of the codes about the name itself.
    EXPECT_EQ(RenameTo(client, "OneTooMany"), unknown);
    // Asking for the name one already has succeeds even with no renames left.
    EXPECT_EQ(RenameTo(client, "Take" + std::to_string(allowed - 1)), success) << "no change";
    EXPECT_EQ(player().name, "Take" + std::to_string(allowed - 1));

    // The allowance comes back bit by bit, not all at once after an hour. With 4 an hour, for
    // example, 900 seconds would restore one rename, so the next try succeeds and the one after it
    // is refused.
    clock.Advance(3600.0 / allowed);
    EXPECT_EQ(RenameTo(client, "Later"), success);
    EXPECT_EQ(RenameTo(client, "TooSoon"), unknown);
    EXPECT_EQ(player().name, "Later");
}

}  // namespace
}  // namespace Tavro::Server

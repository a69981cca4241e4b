/*
 * Checks how chest kinds and seasons are read from the server's settings and looked up afterwards,
 * including what a lookup gives when nothing matches. Both catalogues are reached through static
 * functions and outlive a single call, so each test loads the game first and then puts its own
 * entries in.
 */
#include <gmock/gmock.h>

#include "framework/application.h"
#include "game/meta/chest_prefab.h"
#include "game/meta/season.h"
#include "tests/game/support/game_test.h"

namespace Tavro {
namespace {

using Catalogue = GameTest;

/// A season whose stages hold silver for everyone and gold for the pass.
Json SeasonJson(int id, int expire, int stages) {
    Json season = Json::Map{{"id", id}, {"expire", expire}};
    for (int stage = 0; stage < stages; ++stage) {
        // Every stage claims to be number 7, so that a test can tell whether its number comes from
        // this field or from its position.
        season["stages"].Append(J(R"({"stage": 7, "threshold": 5, "base": {"type": 1, "amount": 10},
                                       "pass": {"type": 2, "amount": 2}})"));
    }
    return season;
}

TEST_F(Catalogue, ChestKindsEndAtTheFirstItemThatIsNoEntryAndAnUnknownKindOpensInADay) {
    Load();
    EXPECT_EQ(ChestPrefab::Get(ChestType::shop_small)->name(), "Rare Chest");
    EXPECT_EQ(ChestPrefab::Get(ChestType::shop_small)->GetOpenTime(4), 86400);

    // Reading stops at the bare 5: types 10 and 11 are kept, and 12 is never reached.
    ChestPrefab::ParseInit(J(R"({"list": [{"type": 10}, {"type": 11, "rType": 10}, 5, {"type": 12}]})"));
    EXPECT_TRUE(ChestPrefab::Get(ChestType::random_regular));
    EXPECT_EQ(ChestPrefab::Get(ChestType::random_rare)->infoType(), ChestType::random_regular);
    EXPECT_FALSE(ChestPrefab::Get(ChestType::random_mechanic));

    // A description of an unknown kind reports it and falls back on the default prefab, which
    // costs nothing and opens in 86400 seconds, one day.
    const ChestDescription unknown(ChestType::random_mechanic, 3);
    ExpectReport("Unknown chest! Type:random_mechanic");
    EXPECT_EQ(unknown.prefab, &ChestPrefab::defaultPrefab());
    EXPECT_EQ(unknown.GetOpenTime(), 86400);
    EXPECT_EQ(unknown.GetPrice(), 0);
}

TEST_F(Catalogue, AChestKindMadeInCodeHoldsWhatItsSettersGaveIt) {
    Load();
    const auto amount = [](const char* json) { return ChestContentAmount::Parse(J(json)); };
    ChestPrefab::ParseInit(J(R"({"list": []})"));
    ChestPrefab prefab;
    prefab.type = ChestType::random_pro;
    // The later SetSilver with no value has to clear the 40 set before it.
    prefab.SetOpenTime({600, 1200})
        .SetCategoryFilter(CardCategory::equipment)
        .SetSilver(amount(R"({"_i": 3, "cnt": 40})"))
        .SetCost(amount(R"({"_i": 4, "min": 300, "max": 300})"))
        .SetCards(amount(R"({"_i": 3, "cnt": 6})"), std::nullopt, amount(R"({"_i": 3, "cnt": 1})"))
        .SetSkin(amount(R"({"_i": 3, "cnt": 2})"))
        .SetSilver(std::nullopt)
        .SetGold(amount(R"({"_i": 3, "cnt": 7})"));
    ChestPrefab::RegisterPrefab(prefab);

    const ChestDescription chest(ChestType::random_pro, 5);
    // Only two times were given, so 5 lies past the end and the last one, 1200, holds.
    EXPECT_EQ(chest.GetOpenTime(), 1200);
    EXPECT_EQ(chest.GetPrice(), 300);
    EXPECT_EQ(chest.prefab->CategoryFilter, CardCategory::equipment);
    EXPECT_FALSE(chest.prefab->Silver);
    EXPECT_EQ(chest.prefab->Gold->GetRange(5), (Range<int>{7, 7}));
    EXPECT_EQ(chest.prefab->cardsNormal->GetRange(5), (Range<int>{6, 6}));
    EXPECT_FALSE(chest.prefab->cardsRare);
    EXPECT_EQ(chest.prefab->cardsUnique->GetRange(5), (Range<int>{1, 1}));
    EXPECT_TRUE(chest.prefab->Skin);
    EXPECT_FALSE(chest.prefab->Keys || chest.prefab->Car || chest.prefab->Paints || chest.prefab->Discs);
}

TEST_F(Catalogue, ASeasonIsFoundByItsIdAndEndsOnTheFirstTickAfterItsTime) {
    Load();
    const int now = Application::serverTime();
    // Both end times have been reached already, but a season is marked complete only by a tick,
    // not while it is parsed.
    Season::ParseInitData(Json::Map{{"current", SeasonJson(6, now - 5, 4)}, {"prev", SeasonJson(5, now, 1)}});
    const Season& current = Season::current();
    EXPECT_FALSE(current.complited.value());
    EXPECT_EQ(Season::Get(5).id, 5);
    EXPECT_EQ(&Season::Get(9), &current);

    const SeasonStage& fourth = current.stages.at(3);
    // Position 3 in the list wins over the 7 in the data, for the stage and its rewards alike.
    EXPECT_EQ(fourth.stage, 3);
    EXPECT_EQ(std::tuple(fourth.baseReward.stage, fourth.baseReward.isPassReward), std::tuple(3, false));
    EXPECT_EQ(std::tuple(fourth.passReward.type(), fourth.passReward.isPassReward),
              std::tuple(SeasonRewardType::gold, true));

    RunFor(1.1);
    EXPECT_TRUE(current.complited.value());
    EXPECT_TRUE(Season::Get(5).complited.value());

    // A season with the id of the current one is ignored: the same object stays current and 5
    // stays the previous season.
    Season::SetNewSeason(Make<Season>(SeasonJson(6, now + 100, 1)));
    EXPECT_EQ(&Season::current(), &current);
    EXPECT_EQ(Season::Get(5).id, 5);
}

}  // namespace

}  // namespace Tavro

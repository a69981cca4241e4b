/*
 * Checks the rules for cards, configurations, decks, cars and arenas, first on small JSON
 * documents written in the tests and then on the shared catalogues behind GameCards and GameCars.
 * Faults that a parser can live with go to an issue sink, and their collected texts are compared
 * in order; faults that stop a load are expected as exceptions. The last two tests walk the real
 * catalogue data, so a change of content alone can make them fail.
 */
#include <set>

#include <gmock/gmock.h>

#include "core/json_writer.h"
#include "core/random.h"
#include "rules/race/arenas.h"
#include "tests/rules/support/catalogues.h"

namespace Tavro {
namespace {

using namespace Testing;
using enum CardID;
using testing::ElementsAre;
using testing::IsEmpty;

// GoogleTest builds a new fixture for each test, so the list starts empty. The sink captures this
// and must not outlive the fixture.
class CardsTest : public testing::Test {
protected:
    std::vector<std::string> issues_;
    IssueSink report_ = [this](const ContentIssue& issue) { issues_.push_back(issue.text); };
};

// The ramp rises evenly from sv at level 1 to ev at level ml and is held at both ends: level 6 of
// 11 is 5/10 of the way, so 10 + 10 × 0.5 = 15. With ml 1 there is no length to divide by, and the
// end value is given. Null and an empty object differ: 0.1 against 0.
TEST(PrefabValue, FollowsTheLevel) {
    const char* const ramp = R"({"type": 2, "sv": 10, "ev": 20, "ml": 11})";
    const char* const steps =
        R"({"type": 1, "base": 100, "steps": [{"s": 10, "sg": 2, "sl": 2}, {"s": 7, "sl": 0}]})";
    const struct {
        const char* json;
        int level;
        float value;
    } cases[] = {{"null", 3, 0.1f},
                 {"{}", 3, 0},
                 {R"({"value": 4})", 9, 4},
                 {ramp, 0, 10},
                 {ramp, 6, 15},
                 {ramp, 12, 20},
                 {R"({"type": 2, "sv": 1, "ev": 2, "ml": 1})", 1, 2},
                 {steps, 1, 100},
                 {steps, 2, 110},
                 {steps, 5, 122}};
    for (const auto& [json, level, value] : cases) {
        EXPECT_FLOAT_EQ(PrefabValue::Parse(Json::Parse(json)).Calculate(level), value)
            << json << " at " << level;
    }
    EXPECT_THROW(PrefabValue::Parse(Json::Map{{"type", 3}}), std::invalid_argument);
}

// A bad entry costs only itself. An unusable id is reported as the bare number, and the plain
// string counts as id 0. Entry 61 keeps its modifier although constraint 7 is unknown, with level
// 4 from the constraint that was understood.
TEST_F(CardsTest, FaultyEntriesAreReportedAndTheRestIsRead) {
    CardCatalogue cards;
    cards.ParsePrefabData(Json::Parse(R"([
        {"_id": 2}, {"_id": 99999}, {"_id": -1}, "text",
        {"_id": 3, "_arena": 4, "cv": [{"value": 1}], "mnT": "many"},
        {"_id": 61, "_arena": 4, "_mod": [{"id": 22, "method": "BaseModification", "cnst": [{"id": 7}, {"id": 1, "lvl": 4}]}]}])"),
                          report_);

    EXPECT_THAT(
        issues_,
        ElementsAre("2", "99999", "-1", "0", "Unknown constraint 7",
                    "Postprocess not binded tires_standart specs_wheel_grip_multipler#BaseModification"));
    EXPECT_EQ(cards.GetPrefab(engine_3sge), nullptr);
    EXPECT_THAT(cards.GetArenaCards(4), ElementsAre(engine_l4, tires_standart));
    EXPECT_THAT(cards.GetPrefab(engine_l4)->GetEngineParams(1).curve,
                ElementsAre(1, .1f, .1f, .1f, .1f, .1f, .1f));
    EXPECT_EQ(cards.GetPrefab(tires_standart)->modifers.at(0).GetMinLevel(), 4);
    EXPECT_FALSE(cards.GetPrefab(tires_standart)->configuratable());
    // engine_v8 was not in the list, yet GetPrefab must return an object for it; only asking for
    // its engine figures throws.
    EXPECT_THROW(cards.GetPrefab(engine_v8)->GetEngineParams(1), std::runtime_error);
}

// A load that cannot go on does both: it reports the fault to the sink and throws.
TEST_F(CardsTest, AMissingTableOrAnUnknownTierFailsTheLoad) {
    CardCatalogue cards;
    EXPECT_THROW(cards.SetUpgradeTables(Json::Parse("[{}, {}, {}]"), report_), std::runtime_error);
    EXPECT_THROW(cards.ParsePrefabData(Json::Parse(R"([{"_id": 3, "_tier": -4}])"), report_),
                 std::invalid_argument);
    EXPECT_THAT(issues_, ElementsAre("Card tier upgrade description is null", "Unknown card tier:-4"));
}

// The price of leaving level n sits at index n, so level 1 pays the second entry. Level 11 lies
// past the three entries and takes the last; an empty table answers with the maxLevel marker.
TEST(UpgradeTable, LevelsBeyondItPayItsLastPrice) {
    const UpgradeTable table{12, {{1, 0}, {2, 20}, {4, 50}}};
    EXPECT_EQ(table.CostAt(1), (UpgradeCost{2, 20}));
    EXPECT_EQ(table.CostAt(11), (UpgradeCost{4, 50}));
    EXPECT_EQ(UpgradeTable{}.CostAt(1), UpgradeCost::maxLevel);
}

TEST(Compatibility, EnginePartsMustMatchAndSomeEquipmentSwaps) {
    const DeckSnapshot deck = DeckOf({engine_v6, collector_v6, aps_standart, coller_air, filter_standart}, 1);
    const auto check = [&](CardID id) {
        return GameCards().CheckCompatibility(*GameCards().GetPrefab(id), deck);
    };

    // value() throws when there is no conflict and std::get throws when it is of another kind, so
    // the kind of answer is checked along with its content.
    EXPECT_EQ(std::get<ActiveCardConflict>(check(engine_v8).value()).card->Id, collector_v6);
    EXPECT_EQ(std::get<ActiveCardConflict>(check(receiver_l4).value()).card->Id, engine_v6);
    EXPECT_EQ(std::get<ActiveCardSwapOrConflict>(check(filter_v12).value()).slot, DeckSlot::equipment_3);
    for (const CardID fits : {receiver_v6, ecu_standart, flywheel_dual, tires_slick}) {
        EXPECT_FALSE(check(fits)) << EnumName(fits);
    }
}

// With an accuracy of 50 one step moves a ratio by 0.05. A gear stops one step short of the middle
// between it and its neighbour: gear 2, at 2.0, is 10 steps from the middle towards 3.0 and 5 from
// the middle towards 1.5, hence -4 to 9. Neighbours pushed towards each other so never meet. Index
// 0 is the final drive, with a range of its own.
TEST(CardConfig, GearsStayBetweenTheirNeighbours) {
    using Steps = Range<std::int16_t>;
    TransmissionConfig gearbox(50, {3.5f, 3, 2, 1.5f, 1.2f});
    EXPECT_EQ(gearbox.GetFinalConfigRange(), (Steps{-42, 56}));
    EXPECT_EQ(gearbox.GetGearConfigRange(1), (Steps{-9, 9}));
    EXPECT_EQ(gearbox.GetGearConfigRange(2), (Steps{-4, 9}));
    EXPECT_EQ(gearbox.GetGearConfigRange(4), (Steps{-2, 2}));

    // The limits come from the stock ratios, not from neighbours already moved: gear 3 is cut to 4
    // steps although gear 2 stands 3 steps higher.
    gearbox.stepConfig = {99, -99, 3, 99, -99};
    CardConfig config{transmission_manual, gearbox};
    config.Clamp();
    EXPECT_THAT(config.As<TransmissionConfig>()->stepConfig, ElementsAre(56, -9, 3, 4, -2));
}

// Up and down have different scales: -60 takes 0.02 off the drag area, and at that rate even 200
// would add less than 0.07, yet 0.08 is expected.
TEST(CardConfig, ChassisSettingsAreClampedAndLopsided) {
    SuspensionConfig suspension;
    suspension.SetHeight(200);
    EXPECT_FLOAT_EQ(suspension.dragAreaBonus(), 0.08f);
    suspension.SetHeight(60);
    EXPECT_FLOAT_EQ(suspension.dragKoefBonus(), 0.01f);
    EXPECT_FLOAT_EQ(suspension.weightDestFactor(), 0.015f);
    suspension.SetHeight(-60);
    EXPECT_FLOAT_EQ(suspension.dragAreaBonus(), -0.02f);
    EXPECT_FLOAT_EQ(suspension.heightOffset(), -0.05f);

    TireConfig tires;
    tires.SetPressure(-121);
    EXPECT_FLOAT_EQ(tires.gripBonus(), 0.35f);
    tires.SetPressure(120);
    EXPECT_FLOAT_EQ(tires.resistanceBonus(), -0.45f);

    EXPECT_FLOAT_EQ(BoostConfig::TransformConfigToValue(0), 0.3f);
    EXPECT_NEAR(BoostConfig::TransformConfigToValue(255), 1, 1e-6);
    EXPECT_NEAR(ECUConfig::TransformConfigToValue(255), 1, 1e-6);
}

// The written text is compared byte for byte, so key order counts. The gearbox entry needs the
// card's own accuracy and number of steps, or Parse would report a mismatch and the check on
// issues_ would fail.
TEST_F(CardsTest, EveryKindOfConfigurationTravelsAndCanBeUndone) {
    for (const std::string text : {R"({"id":52,"f":1,"s":2,"t":255})", R"({"id":71,"ght":-7})",
                                   R"({"id":63,"prs":90})", R"({"id":82,"a":50,"s":[1,0,-2,0,0,0,1]})",
                                   R"({"id":166,"f":0,"s":0,"t":3})", R"({"id":167,"f":9,"s":0,"t":0})"}) {
        const Json stored = Json::Parse(text);
        const CardConfig untouched = GameCards().CreateConfig(stored.GetEnum<CardID>("id"), report_).value();
        CardConfig config = untouched;
        config.Parse(stored, report_);

        std::string written;
        JSON_Writer writer(written);
        config.ToJSON(writer.BeginDocument(), "cfg");
        // No closing brace is expected, as the document is still open here.
        EXPECT_EQ(written, R"({"cfg":)" + text);
        EXPECT_EQ(config.ToJSON(), stored);

        EXPECT_EQ(config.CompareTo(untouched), -untouched.CompareTo(config));
        EXPECT_NE(config.CompareTo(untouched), 0) << text;
        config.CopyFrom(untouched);
        EXPECT_EQ(config.CompareTo(untouched), 0) << text;
    }
    EXPECT_THAT(issues_, IsEmpty());
    EXPECT_EQ((CardConfig{tires_slick, TireConfig{}}.CompareTo({nitroSystem_dry, NitroConfig{}})), 1);
}

// A mismatch is reported, but the readable part is kept: 3 is taken, while "x" and the five
// missing steps become 0.
TEST_F(CardsTest, AConfigurationThatDoesNotFitItsCardIsReported) {
    CardConfig gearbox = GameCards().CreateConfig(transmission_manual, report_).value();
    gearbox.Parse(Json::Parse(R"({"a": 20, "s": [3, "x"]})"), report_);
    EXPECT_THAT(gearbox.As<TransmissionConfig>()->stepConfig, ElementsAre(3, 0, 0, 0, 0, 0, 0));
    EXPECT_FALSE(GameCards().CreateConfig(engine_v8, report_));
    EXPECT_THAT(issues_, ElementsAre("Transmission config length mistmatch transmission_manual",
                                     "Transmission config accuracy mistmatch transmission_manual",
                                     "Card engine_v8 create config error. Default config is null."));
}

// A card travels as one number with its level in the low byte: 0x7805 is id 0x78 = 120 at level 5.
// cards() lists filled slots that the car has, so eq3 shows with three slots and not with two, and
// a count of 99 adds nothing.
TEST(DeckSnapshot, EquipmentBeyondTheCarsSlotsTakesNoPart) {
    const Json wire = Json::Map{{"engine", 0x0102}, {"eq3", 0x7805}};
    DeckSnapshot deck = DeckSnapshot::Parse(wire);
    EXPECT_EQ(deck.ToJSON(), wire);

    deck.SetSlotsCount(3);
    EXPECT_THAT(deck.cards(), ElementsAre(CardInfo{engine_default, 2}, CardInfo{coller_air, 5}));
    deck.SetSlotsCount(2);
    EXPECT_THAT(deck.cards(), ElementsAre(CardInfo{engine_default, 2}));
    deck.SetSlotsCount(99);
    EXPECT_EQ(deck.cards().size(), 2u);
    EXPECT_THROW(deck[DeckSlot::error], std::out_of_range);
}

// Variant 1 brings its own wheels but keeps the car's axles, and the unknown variant 9 gets the
// car's wheels. Of two variants with one id the first is used. Disc 8 names pool 2, which pl does
// not list, so it is dropped.
TEST(CarCatalogue, AVariantMayBringItsOwnWheels) {
    const CarCatalogue cars(Json::Parse(R"({
        "prefabs": [{"id": 11, "phx": {"ax": [{"px": -1, "wdh": 2}], "wh": [{"r": 3}, {"r": 4}]},
                     "skn": [{"id": 1, "wh": [{"r": 5}, {"r": 6}], "defVis": {"pb": 8}}, {"id": 1}]}],
        "dsk": {"pl": [{"i": 1}], "dsk": [{"p": 1, "i": 7}, {"p": 2, "i": 8}]}})"));
    const CarPrefab& car = *cars.GetPrefab(CarPrefabID::Supra);

    EXPECT_EQ(car.GetVariantDesc(1)->defaultVisual.paintBody, PaintID::gloss_alizarin);
    EXPECT_EQ(car.GetPhysicData(1).wheels[1].radius, 6);
    EXPECT_THAT(car.GetPhysicData(1).axis, ElementsAre(WheelAxis{-1, 2}, WheelAxis{}));
    EXPECT_EQ(car.GetPhysicData(9).wheels[1].radius, 4);
    EXPECT_EQ(cars.GetPrefab(CarPrefabID::Zaz), nullptr);
    EXPECT_EQ(cars.GetDiscsByPool(1).size(), 1u);
    EXPECT_EQ(cars.GetDisk(8), nullptr);
}

// max is the first rating past an arena: 399 is still arena 1 and 400 is arena 2. A rating outside
// the ladder goes to the nearest end, whereas an index outside it throws.
TEST(ArenaLadder, ARatingAboveItBelongsToTheLastArena) {
    const auto ladder = ArenaLadder::Parse(Json::Parse(
        R"({"list": [{"index": 1, "max": 400}, {"index": 2, "max": 800}, {"index": 3, "max": 1200}]})"));
    for (const auto& [rating, arena] : {std::pair{-5, 1}, {399, 1}, {400, 2}, {800, 3}, {5000, 3}}) {
        EXPECT_EQ(ladder.GetLobyByRating(rating).index, arena) << rating;
    }
    EXPECT_THROW(ladder.GetLobyByInedx(0), std::out_of_range);
    EXPECT_THROW(ladder.GetLobyByInedx(4), std::out_of_range);
    EXPECT_THROW(ArenaLadder{}.GetLobyByRating(0), std::out_of_range);
}

TEST(ArenaInfo, EveryRatingMatchDrawsItsMapAfresh) {
    Random random(7);
    std::set<MapID> maps;
    for (int i = 0; i < 64; ++i) {
        const RaceInfo race = ArenaInfo::DrawRaceInfo(random);
        EXPECT_EQ(race.raceType, RaceType::drag);
        EXPECT_EQ(race.length, RaceLength::quarter);
        maps.insert(race.map);
    }
    EXPECT_THAT(maps, ElementsAre(MapID::portQuarter, MapID::nightCity));
}

// The cast holds only while card types and deck slots share their numbering. configOffset counts
// up from 0 through the configurable cards in the order of prefabs(), so one added in the middle
// shifts those after it.
TEST(GameCatalogue, EveryCardHasItsPricesAndItsPlaceAmongTheConfigurations) {
    int nextOffset = 0;
    for (const CardPrefab& card : GameCards().prefabs()) {
        SCOPED_TRACE(EnumName(card.Id));
        EXPECT_EQ(card.Tier == CardTier::none, card.Id == DefaultCard(static_cast<DeckSlot>(card.Type)));
        EXPECT_EQ(std::ssize(card.upgradeTable.upgradeData), card.upgradeTable.maxLevel);
        EXPECT_EQ(card.configOffset, CreateDefaultConfiguration(card) ? nextOffset++ : -1);
    }
}

// ASSERT_NE ends the whole test at a missing car, because the lines below dereference the pointer.
TEST(GameCatalogue, EveryCarHasAKitAndLooksThatExist) {
    for (const CarPrefabID id : EnumValues<CarPrefabID>()) {
        SCOPED_TRACE(EnumName(id));
        const CarPrefab* car = GameCars().GetPrefab(id);
        ASSERT_NE(car, nullptr);
        EXPECT_EQ(car->slotsCount, static_cast<int>(car->carClass) + 1);
        EXPECT_TRUE(car->GetVariantDesc(0) && car->GetVariantDesc(1));
        for (const CarSkinVariant& variant : car->skinVariants) {
            const CarVisual& look = variant.defaultVisual;
            EXPECT_EQ(look.variant, variant.variantIndex);
            EXPECT_NE(PoolOf(look.paintBody), PaintPool::system);
            EXPECT_NE(PoolOf(look.paintWheels), PaintPool::system);
            EXPECT_TRUE(GameCars().GetDisk(look.discFront) && GameCars().GetDisk(look.discRear));
        }
    }
}

}  // namespace
}  // namespace Tavro

/*
 * Follows a car's figures from card data to the finished engine, gearbox and shift zones. A small
 * catalogue and a deck go into Specifications, which gathers the cards' bonuses, scales them by
 * amplifiers, stacks them and derives the torque curve and ratios from the result. The stacking,
 * shift zone and curve rules are also tested alone, so a failure there explains one in the whole.
 * Expected values are fixed numbers, and a deliberate change of a formula means working them out
 * again.
 */
#include <gmock/gmock.h>

#include "core/hermite.h"
#include "rules/figures/specifications.h"
#include "tests/rules/support/catalogues.h"

namespace Tavro {
namespace {

using namespace Testing;
using enum SpecModificatorID;
using testing::ElementsAre;

// The figures expected of these cards were worked out separately, in double precision.
constexpr const char* kCards = R"({"upgradeTable": [{}, {}, {}, {}], "prefabs": [
    {"_id": 3, "mnT": {"value": 100}, "mxT": {"value": 300}, "rpm": {"value": 7000},
     "pVal": {"value": 0.6}, "sL": {"value": 0.2}, "sH": {"value": -0.1},
     "cv": [{}, {"value": 0.5}, {"value": 0.85}, {"value": 1}, {"value": 0.9}, {"value": 0.55},
            {"value": 0.05}],
     "_mod": [{"id": 19, "val": {"value": 0.2}, "cnst": [{"id": 1, "lvl": 4}]}]},
    {"_id": 20, "_ampl": [{"id": 2, "val": {"value": 1.2}}],
     "_mod": [{"id": 15, "val": {"value": 5}},
              {"id": 16, "val": {"value": 20}, "method": "BaseModification"}]},
    {"_id": 30, "_mod": [{"id": 7, "val": {"value": 0.05}}, {"id": 5, "val": {"value": 0.1}},
                         {"id": 3, "val": {"value": 0.06}}]},
    {"_id": 41, "boostPower": {"value": 1.3}, "_mod": [{"id": 20, "val": {"value": 1.25}}]},
    {"_id": 51, "bp": {"value": 30}, "cap": {"value": 3}},
    {"_id": 61, "grip": {"value": 650.3}},
    {"_id": 82, "swt": {"value": 0.25}, "g": [3.5, 3, 2, 1.5, 1.2]},
    {"_id": 110, "_ampl": [{"id": 1, "val": {"value": 1.1}}],
     "_mod": [{"id": 16, "val": {"value": 10}, "method": "BaseModification"}]},
    {"_id": 120, "_ampl": [{"id": 0, "val": {"value": 1.1}}]},
    {"_id": 140, "_mod": [{"id": 13, "val": {"value": 200}}]},
    {"_id": 150, "_mod": [{"id": 21, "val": {"value": 1.5}}]},
    {"_id": 166, "_ampl": [{"id": 30, "val": {"value": 1.5}}],
     "_mod": [{"id": 13, "val": {"value": 100}, "method": "BaseModification"}]}]})";

// Figures() works everything out anew from deck_, so a test may change the deck between two calls.
// The cards are at level 4, just enough for the engine's modification that asks for it, and eight
// slots leave room for all the equipment.
class FiguresTest : public testing::Test {
protected:
    Specifications Figures() const { return {cards_, {.slotsCount = 8}, deck_}; }

    CardCatalogue cards_ = CardCatalogue::Load(Json::Parse(kCards));
    DeckSnapshot deck_ = DeckOf(
        {CardID::engine_l4, CardID::receiver_l4, CardID::collector_l4, CardID::turbo_normal_t3,
         CardID::nitroSystem_dry, CardID::tires_standart, CardID::transmission_manual, CardID::ecu_standart,
         CardID::flywheel_light, CardID::filter_standart, CardID::coller_air, CardID::nitroTank_small},
        4);
};

// Bonuses are ranked by size first, so the order of arrival does not matter. Below the largest,
// the second counts for about 0.869 and the third for 0.571: 1.2 × (1 + 0.1 × 0.869) = 1.3043, and
// 50 + 30 × 0.869 + 10 × 0.571 = 81.78. The nitro penalty weakens its second bonus more, while
// mass and maximum torque are plain sums. A factor below one is left out, so 0.9 alone gives 1.
TEST(BonusStacking, TheLargestCountsInFullAndEachFurtherOneLess) {
    const struct {
        SpecModificatorID id;
        std::vector<float> bonuses;
        float stacked;
    } cases[] = {
        {specs_wheel_grip_multipler, {1.2f, 1.1f}, 1.30429f},
        {specs_wheel_grip_multipler, {1.1f, 1.2f}, 1.30429f},
        {specs_wheel_grip_multipler, {0.9f}, 1},
        {specs_engineCurve_rpm_bonus, {10, 50, 30}, 81.7794f},
        {specs_nitroConsume_penalty, {1.2f, 1.1f}, 1.29097f},
        {specs_mass_bonus, {50, 30}, 80},
        {specs_engineTorque_maximum, {-5, 20, 20}, 35},
    };
    for (const auto& [id, bonuses, stacked] : cases) {
        SpecModificator modificator = SpecModificator::Create(id);
        for (const float value : bonuses) {
            modificator.AddBonus({id, {}, value}, {});
        }
        // The stacked value is read only after Finalize, once all bonuses are in.
        modificator.Finalize();
        EXPECT_NEAR(modificator.stackedValue, stacked, 1e-4) << EnumName(id);
    }
}

// Some ids are refused by Create itself, others only when a bonus is added. A relative bonus below
// one is milder: it is logged and nothing is thrown. std::invalid_argument derives from
// std::logic_error, so the check for the latter would accept either.
TEST(BonusStacking, WhatCannotBeStackedIsRefused) {
    EXPECT_THROW(SpecModificator::Create(specs_mass_penalty), std::invalid_argument);
    EXPECT_THROW(SpecModificator::GetModiferQueue(SpecModificatorID{400}), std::invalid_argument);
    EXPECT_THROW(SpecModificator::Create(specs_mass_bonus).AddBonus({.value = -1}, {}),
                 std::invalid_argument);
    EXPECT_THROW(SpecModificator::Create(specs_nitroPower_penalty).AddBonus({.value = 1}, {}),
                 std::logic_error);

    std::string logged;
    SpecModificator::Create(amplifer_turbo).AddBonus({.value = 0.9f}, [&](const ContentIssue& issue) {
        logged = issue.text;
    });
    EXPECT_EQ(logged, "relative bonus can't be less than one amplifer_turbo->0.9");
}

TEST(BonusStacking, AnAmplifierOfTheBonusesOwnQueueLeavesItAsItIs) {
    // The intake amplifier is still being gathered when the filter's own intake bonus arrives.
    const CardCatalogue cards =
        CardCatalogue::Load(Json::Parse(R"({"upgradeTable": [{}, {}, {}, {}], "prefabs": [
        {"_id": 20, "_ampl": [{"id": 1, "val": {"value": 1.2}}]},
        {"_id": 110, "_ampl": [{"id": 1, "val": {"value": 1.1}, "method": "BaseModification"}]}]})"));
    const std::vector<CardInfo> deck{{CardID::receiver_l4, 1}, {CardID::filter_standart, 1}};
    std::vector<std::string> issues;
    const SpecModificators bonuses(cards, deck,
                                   [&](const ContentIssue& issue) { issues.push_back(issue.text); });
    // This is 1.2 stacked with a plain 1.1. Had the 1.2 scaled the filter's bonus as well, the
    // factor would be larger.
    EXPECT_NEAR(bonuses.Factor(amplifer_intake), 1.30429f, 1e-4);
    EXPECT_THAT(issues, testing::IsEmpty());
}

TEST_F(FiguresTest, AmplifiersScaleTheBonusesThatShapeTheEngine) {
    const EngineSpecs engine = Figures().engine;
    EXPECT_EQ(engine.maxRPM, 7396);
    for (const auto& [revs, torque] : {std::pair{0.0f, 118.68},
                                       {0.25f, 264.773},
                                       {0.5f, 324.593},
                                       {0.65f, 333},
                                       {0.8f, 283.209},
                                       {1.0f, 139.2}}) {
        EXPECT_NEAR(engine.torqueCurve.Evaluate(revs), torque, 0.002) << revs;
    }
    // The turbo's 1.3 is raised by two amplifiers of 1.1: 1.3 × 1.1 × 1.1 = 1.573.
    EXPECT_FLOAT_EQ(engine.boostLevel, 1.573f);
    EXPECT_FLOAT_EQ(engine.nitro_power, 1.3f);
    EXPECT_FLOAT_EQ(engine.nitro_capacity, 4.5f);
    EXPECT_EQ(engine.baseParams.GetSimplePower(), 198);
    EXPECT_EQ(Figures().GetSimpleState(), (SimpleCarSpecks{966, -49, 250}));
}

// One level below its constraint the engine's modification drops out, and the nitro capacity falls
// from 4.5 to 3.6. Without a compressor the boost level is exactly 1, the neutral factor, whatever
// the other cards would add.
TEST_F(FiguresTest, AnAbilityWaitsForItsLevelAndBoostForATurbo) {
    deck_.engine.level = 3;
    EXPECT_FLOAT_EQ(Figures().engine.nitro_capacity, 3.6f);
    deck_.compressor = {};
    EXPECT_EQ(Figures().engine.boostLevel, 1);
}

// Zone 0 is the launch and zones 1 to 3 are the shifts between four gears. There is no shift out
// of the fourth, so zone 4 calls even 600 revs late.
TEST_F(FiguresTest, ZonesComeEarlierAndNarrowerInHigherGears) {
    const OptimalRatios zones = Figures().transmission.GetOptimalRatios();
    EXPECT_EQ(zones.ZoneOf(0), (ShiftinData{6398, 250, true}));
    EXPECT_THAT(zones.shiftOptimal,
                ElementsAre(ShiftinData{6582, 200}, ShiftinData{6287, 175}, ShiftinData{6139, 160}));
    EXPECT_EQ(zones.ZoneOf(4).PhaseAt(600), ShiftingPhase::late);
}

TEST_F(FiguresTest, SettingsMoveTheRatiosAndTheBody) {
    TransmissionConfig gearbox(50, cards_.GetPrefab(CardID::transmission_manual)->numbers.gears);
    gearbox.SetFinalGear(10);
    gearbox.SetGear(2, -4);
    deck_.cardsConfig = {{CardID::transmission_manual, gearbox},
                         {CardID::suspention_standart, SuspensionConfig{60}}};

    const Specifications specs = Figures();
    EXPECT_THAT(specs.transmission.realGearRatios,
                testing::Pointwise(testing::FloatEq(), {4.0f, 3.0f, 1.8f, 1.5f, 1.2f}));
    EXPECT_FLOAT_EQ(specs.common.dragArea, 0.36f * 2.04f);
    EXPECT_FLOAT_EQ(specs.common.weightTransferFacrot, 0.6f / 2.75f);
}

// An engine without torque has no best point, so the launch takes half the limit, 7001 / 2 rounded
// up to 3501. In the ratios the final drive comes first: {3, 5, 1} holds two gears and one shift,
// and its first two entries hold one gear and no shift.
TEST(ShiftZone, WithoutABetterPointTheLaunchTakesMidRangeAndAShiftTheLimit) {
    const HermiteSpline dead({{0, 0}, {1, 0}});
    EXPECT_EQ(GetStartRatios(dead, 7001), (ShiftinData{3501, 250, true}));

    // The next gear gives a fifth of the pull, which no allowance accepts before the limit.
    const HermiteSpline flat({{0, 100}, {1, 100}});
    const std::vector<float> ratios{3, 5, 1};
    EXPECT_THAT(GetShiftRatios(flat, 7000, ratios), ElementsAre(ShiftinData{7000, 130, false}));
    EXPECT_THAT(GetShiftRatios(flat, 7000, std::span(ratios).first(2)), testing::IsEmpty());
}

// Without slopes the inner points lie at 0.33 and 0.66 of the way on each side of the peak: 0.6 ×
// 0.33 = 0.198 and 0.6 + 0.4 × 0.33 = 0.732. A negative slopLow moves the lower points towards the
// peak, and a positive slopHigh the upper ones towards the limit; the opposite signs move them
// back, 0.198 to 0.099 at 0.5. The peak and both ends stay put.
TEST(EngineFigures, TheSlopesCrowdThePointsTowardsThePeakAndTheLimit) {
    const struct {
        float slopLow, slopHigh;
        std::array<float, 7> times;
    } cases[] = {
        {0, 0, {0, 0.198f, 0.396f, 0.6f, 0.732f, 0.864f, 1}},
        {-0.5f, 0.5f, {0, 0.396f, 0.495f, 0.6f, 0.864f, 0.93f, 1}},
        {0.5f, -0.5f, {0, 0.099f, 0.198f, 0.6f, 0.666f, 0.732f, 1}},
    };
    for (const auto& [slopLow, slopHigh, times] : cases) {
        const BaseEngineParams base{
            .maxTorque = 100, .maxRPM = 6000, .peak = 0.6f, .slopLow = slopLow, .slopHigh = slopHigh};
        const EngineSpecs engine(base, {}, 1, SpecModificators());
        std::vector<float> keys;
        for (const HermiteKeyframe& key : engine.torqueCurve.keyFrames()) {
            keys.push_back(key.time);
        }
        EXPECT_THAT(keys, testing::Pointwise(testing::FloatNear(1e-6f), times)) << slopLow << " " << slopHigh;
    }
}

// Perfect reaches one width to either side, 5750 to 6250, both included. Good reaches two and a
// half widths, 625 revs: from 5375 below, and up to 6625 above for a launch only.
TEST(ShiftZone, OnlyALaunchHasAGoodRangeAboveIt) {
    using enum ShiftingPhase;
    const struct {
        int rpm;
        ShiftingPhase launch, shift;
    } cases[] = {{5374, early, early},     {5375, good, good}, {5749, good, good}, {5750, perfect, perfect},
                 {6250, perfect, perfect}, {6251, good, late}, {6625, good, late}, {6626, late, late}};
    for (const auto& [rpm, launch, shift] : cases) {
        EXPECT_EQ((ShiftinData{6000, 250, true}.PhaseAt(rpm)), launch) << rpm;
        EXPECT_EQ((ShiftinData{6000, 250, false}.PhaseAt(rpm)), shift) << rpm;
    }
}

// A misplaced card counts as a stock part at level 1, so its own level 5 is not carried over. The
// deck kept in the result stays as it was sent.
TEST(Figures, StockPartsStandInForCardsThatAreMissingUnknownOrMisplaced) {
    const DeckSnapshot odd{.engine = {CardID::tires_slick, 5}, .nitro = {CardID{999}, 1}};
    const Specifications specs(GameCards(), {}, odd);
    EXPECT_EQ(specs.GetSimpleState(), Specifications(GameCards(), {}, DeckOf({}, 1)).GetSimpleState());
    EXPECT_EQ(specs.deck.ToJSON(), odd.ToJSON());
}

}  // namespace
}  // namespace Tavro

/*
 * Runs the race simulation without any network and checks its balance, its judging of starts and
 * shifts, its repeatability and the training lessons. The helpers go two ways: Drive and
 * AverageTime let SimulateRace run a racer by its skill, while Play steps a Race by hand and feeds
 * entrant 0 controls from a callback. Comparisons rest on the seed: the same setup must give the
 * same race, so a difference between two runs comes from what the test changed.
 */
#include "server/race/race.h"

#include <functional>

#include <gmock/gmock.h>

#include "rules/figures/specifications.h"
#include "server/race/race_server.h"
#include "tests/rules/support/catalogues.h"

namespace Tavro::Server {
namespace {

using namespace Testing;
using enum CardID;
using enum MatchComponentId;
using testing::ElementsAre;

constexpr CarPrefabID kRoomyCar = CarPrefabID::newPremCar;

// Pass std::nullopt as the skill for an entrant that Play is to drive; a number has the simulation
// drive it.
RaceSetup Solo(const DeckSnapshot& deck, std::optional<float> skill = 1) {
    return {.kind = RaceKind::test, .entrants = {{kRoomyCar, deck, skill}}};
}

RacerOutcome Drive(const RaceSetup& setup, const CardCatalogue& cards = GameCards()) {
    return SimulateRace(cards, GameCars(), setup).racers[0];
}

/// Over some seeds, so that no single lucky shift decides.
float AverageTime(const DeckSnapshot& deck, float skill = 1) {
    constexpr int kRuns = 12;
    RaceSetup setup = Solo(deck, skill);
    float sum = 0;
    for (setup.seed = 0; setup.seed < kRuns; ++setup.seed) {
        sum += Drive(setup).result.finishTime;
    }
    return sum / kRuns;
}

/// Runs a race in which `drive` works entrant 0's controls before every step.
Race Play(const RaceSetup& setup, const std::function<void(const Race&, ControlRecord&)>& drive) {
    // Controls live across steps, so what `drive` sets stays set until it changes it; a gear
    // raised once stays raised. The callback sees the race as it stood before the step, and there
    // is no step limit, so a race that never ended would hang the test.
    Race race(GameCards(), GameCars(), setup);
    race.BeginCountdown();
    for (ControlRecord controls; !race.over(); race.Step()) {
        drive(race, controls);
        ++controls.version;
        race.SetControls(0, controls);
    }
    return race;
}

/// A deck in which the card has the company that it needs to do anything.
DeckSnapshot DeckAround(const CardPrefab& card, int level) {
    DeckSnapshot deck =
        DeckOf({engine_l6, receiver_l6, turbo_normal_t3, tires_standart, flywheel_light, aps_standart}, 4);
    deck[card.isEquipment() ? DeckSlot::equipment_3 : static_cast<DeckSlot>(card.Type)] = {card.Id, level};
    // The base deck may already hold the tested card as equipment. That copy is blanked, so the
    // card counts once and at the level asked for: with level 1, a copy left at level 4 would blur
    // the comparison.
    for (CardInfo* twin : {&deck.equpment_1, &deck.equpment_2}) {
        *twin = twin->id == card.Id ? CardInfo{} : *twin;
    }
    return deck;
}

TEST(Balance, AStarterTakesSixteenSecondsAndTheBestDeckUnderEight) {
    EXPECT_NEAR(AverageTime(DeckOf({}, 1), 0.5f), 16, 0.3);
    EXPECT_LT(AverageTime(BestDeck(), 0.5f), 8);
}

TEST(Balance, GoodDrivingWinsAnEvenRace) {
    for (const DeckSnapshot& deck : {DeckOf({}, 1), BestDeck()}) {
        // The entrants differ in skill alone, so the better driver must win at least 40 of the 50
        // seeds with either deck.
        RaceSetup setup{.entrants = {{kRoomyCar, deck, 0.2f}, {kRoomyCar, deck, 0.9f}}};
        int wins = 0;
        for (setup.seed = 0; setup.seed < 50; ++setup.seed) {
            wins += SimulateRace(GameCards(), GameCars(), setup).racers[1].result.winner ? 1 : 0;
        }
        EXPECT_GE(wins, 40);
    }
}

TEST(Balance, EveryCardIsFasterAtItsHighestLevelAndFitsTheDial) {
    for (const CardPrefab& card : GameCards().prefabs()) {
        if (card.Tier != CardTier::none) {
            // Both decks have the same company at level 4, so the gap comes from the tested card's
            // level.
            EXPECT_LT(AverageTime(DeckAround(card, card.upgradeTable.maxLevel)),
                      AverageTime(DeckAround(card, 1)))
                << EnumName(card.Id);
        }
    }
    EXPECT_LT(Specifications(GameCards(), {.slotsCount = 8}, BestDeck()).engine.maxRPM, 10'000);
}

TEST(Balance, EveryBonusChangesTheRace) {
    const Json catalogue = CatalogueJson("cards");
    for (int index = 0; index < catalogue["prefabs"].size(); ++index) {
        const Json& data = catalogue["prefabs"].GetJSON(index);
        const CardPrefab& card = *GameCards().GetPrefab(data.GetEnum<CardID>("_id"));
        const RaceSetup setup = Solo(DeckAround(card, card.upgradeTable.maxLevel));
        for (const char* list : {"_ampl", "_mod"}) {
            for (int bonus = 0; bonus < data[list].size(); ++bonus) {
                // Each pass starts from the full catalogue, so exactly one bonus is missing at a
                // time. The setup was built from the ordinary cards and is shared by both runs.
                Json without = catalogue;
                Json::List& bonuses = without["prefabs"].EditItems()[index][list].EditItems();
                bonuses.erase(bonuses.begin() + bonus);
                EXPECT_NE(Drive(setup, CardCatalogue::Load(without)).result, Drive(setup).result)
                    << EnumName(card.Id) << " " << data[list].GetJSON(bonus).Encode();
            }
        }
    }
}

TEST(Balance, EverySettingChangesTheRace) {
    const char* const settings[] = {R"({"id": 52, "f": 128, "s": 255})",
                                    R"({"id": 72, "ght": 120})",
                                    R"({"id": 62, "prs": -120})",
                                    R"({"id": 82, "a": 50, "s": [-8, 0, 0, 0, 0, 0, 0]})",
                                    R"({"id": 166, "f": 0, "s": 255, "t": 255})",
                                    R"({"id": 167, "f": 255, "s": 255, "t": 0})"};
    for (const char* text : settings) {
        const Json stored = Json::Parse(text);
        const CardPrefab& card = *GameCards().GetPrefab(stored.GetEnum<CardID>("id"));
        DeckSnapshot deck = DeckAround(card, 1);
        const float untuned = AverageTime(deck);

        deck.cardsConfig = {CreateFactoryConfiguration(card).value()};
        // Two thresholds work together: the factory settings may move the average by no more than
        // 0.003 seconds, and the stored ones must move it by more than 0.005, so a passing change
        // stands clear of that tolerance.
        EXPECT_NEAR(AverageTime(deck), untuned, 0.003) << text;
        deck.cardsConfig[0].Parse(stored, {});
        EXPECT_GT(std::abs(AverageTime(deck) - untuned), 0.005) << text;
    }
}

TEST(Judging, AShiftCountsByTheRevsThatThePlayerSawAndTheUntunedZones) {
    DeckSnapshot deck = DeckOf({transmission_manual}, 1);
    // Taken before the deck gets its configuration, so these are the untuned zones. Gear 2 is then
    // retuned, and the events must still follow the untuned numbers.
    const OptimalRatios zones = Specifications(GameCards(), {}, deck).transmission.optimalRatios;
    deck.cardsConfig = {CreateDefaultConfiguration(*GameCards().GetPrefab(transmission_manual)).value()};
    deck.cardsConfig[0].As<TransmissionConfig>()->SetGear(2, 10);

    // One aim per gear, each meant for a different verdict: 40 revs under the top of the perfect
    // range, the lowest good value, 50 under the good range, and 1 over the perfect range.
    const int aims[] = {zones.ZoneOf(1).parfectRange().max - 40, zones.ZoneOf(2).goodRange().min,
                        zones.ZoneOf(3).goodRange().min - 50, zones.ZoneOf(4).parfectRange().max + 1};
    RaceSetup setup = Solo(deck, std::nullopt);
    setup.info.length = RaceLength::mile;
    std::vector<CarSnapshot> sent;
    const Race race = Play(setup, [&](const Race& running, ControlRecord& controls) {
        sent.push_back(running.car(0));
        // The driver reacts to an older snapshot, as a player sees the car late. With a delay of 3
        // and 10 snapshots sent it reads index 7; with 2 sent, the signed difference of -1 is
        // clamped to index 0.
        const CarSnapshot& seen = sent[std::max<int>(std::ssize(sent) - kPlaybackDelaySteps, 0)];
        // Waits until the delayed picture shows the gear last asked for. Without this the old
        // gear's high revs would trigger another shift on each step of the delay.
        const bool settled = seen.activeGear == controls.targetGear && seen.acceleration > 0;
        // The bound comes before the lookup: after the fourth shift gear 5 has no aim, and reading
        // one would run past the array.
        if (settled && seen.activeGear <= std::size(aims) && seen.rpm >= aims[seen.activeGear - 1]) {
            ++controls.targetGear;
        }
    });

    using enum PhysicEventType;
    EXPECT_THAT(race.car(0).events, ElementsAre(PhysicEvent{1, perfectShift}, PhysicEvent{2, goodShift},
                                                PhysicEvent{3, earlyShift}, PhysicEvent{4, lateShift}));
}

TEST(Judging, ALaunchFromTheZoneIsTheQuickest) {
    // Holds full throttle until the given step and then lets go for good; 0 means the throttle is
    // never touched.
    const auto launch = [](int releaseStep) {
        return Play(Solo(DeckOf({}, 1), std::nullopt),
                    [=](const Race& race, ControlRecord& controls) {
                        controls.throttleValue = race.step() < releaseStep ? 255 : 0;
                    })
            .outcome()
            .racers[0];
    };
    const RacerOutcome perfect = launch(392);
    const RacerOutcome good = launch(362);
    const RacerOutcome asleep = launch(0);
    EXPECT_TRUE(perfect.perfectStart);
    EXPECT_TRUE(good.goodStart);
    EXPECT_FALSE(asleep.goodStart || asleep.perfectStart);
    EXPECT_LT(perfect.result.finishTime, good.result.finishTime);
    EXPECT_LT(good.result.finishTime, asleep.result.finishTime);
}

TEST(Judging, AWinConditionIsMetExactlyAtItsNumber) {
    RaceSetup setup{.kind = RaceKind::series,
                    .entrants = {{kRoomyCar, DeckOf({engine_v6}, 1), 1}, {kRoomyCar, DeckOf({}, 1), 1}}};
    const RaceOutcome plain = SimulateRace(GameCards(), GameCars(), setup);
    const RacerOutcome& run = plain.racers[0];
    // The perfect start matters to the table below, whose last case counts it together with the
    // perfect shifts.
    ASSERT_TRUE(run.perfectStart);

    // `harder` shifts a number just out of reach, so its sign depends on the condition: a time
    // limit shrinks, a speed or count grows. If the run took 9 seconds, 9 must win and 8.99 must
    // lose.
    const struct {
        MatchComponentId id;
        float reached;
        float harder;
    } cases[] = {
        {WinConditionTime, run.result.finishTime, -0.01f},
        {WinConditionTo60, run.result.to60, -0.01f},
        {WinConditionTo100, run.result.to100, -0.01f},
        {WinConditionSpeed, run.topSpeed, 0.01f},
        {WinConditionTimeDiff, plain.racers[1].result.finishTime - run.result.finishTime, 0.01f},
        {WinConditionShift, static_cast<float>(run.perfectShifts), 1},
        {WinConditionPerfect, static_cast<float>(run.perfectShifts + 1), 1},
    };
    for (const auto& [id, reached, harder] : cases) {
        for (const bool met : {true, false}) {
            setup.rules = {{SoloReward}, {id, met ? reached : reached + harder}};
            const RaceOutcome outcome = SimulateRace(GameCards(), GameCars(), setup);
            EXPECT_EQ(outcome.racers[0].result.winner, met) << static_cast<int>(id);
            EXPECT_EQ(outcome.racers[1].result.winner, !met) << static_cast<int>(id);
        }
    }
}

TEST(Judging, HandicapsBindThePlayerAlone) {
    const Entrant entrant{kRoomyCar, DeckOf({}, 1), 1};
    const RaceOutcome outcome = SimulateRace(
        GameCards(), GameCars(),
        {.entrants = {entrant, entrant}, .rules = {{Handicap_NoNitro}, {Handicap_ShiftLimit, 2}}});
    EXPECT_EQ(outcome.racers[0].nitroSeconds, 0);
    EXPECT_EQ(outcome.racers[0].perfectShifts, 1);
    EXPECT_GE(outcome.racers[1].nitroSeconds, 2);
    EXPECT_TRUE(outcome.racers[1].result.winner);
}

TEST(DragPro, TheThrottleIsTheDriversAndLessOfItSavesTheTyres) {
    RaceSetup setup = Solo(DeckOf({engine_v12}, 8), std::nullopt);
    setup.info = {RaceType::dragPro, RaceLength::eighth};
    const auto run = [&](std::uint8_t throttle) {
        float worstSlip = 0;
        const Race race = Play(setup, [&](const Race& running, ControlRecord& controls) {
            controls.throttleValue = running.state() == RaceStateID::dragProProcess ? throttle : 0;
            worstSlip = std::max(worstSlip, running.car(0).slip);
        });
        return std::pair(race.outcome().racers[0].result, worstSlip);
    };
    EXPECT_GT(run(255).second, 2);
    EXPECT_LT(run(80).second, 1);
    EXPECT_TRUE(run(80).first.winner);
    // A car given no throttle matches a default result apart from the two sprint times, which hold
    // kNever.
    EXPECT_EQ(run(0).first, (RaceResult{.to60 = RaceResult::kNever, .to100 = RaceResult::kNever}));
}

TEST(Race, TheSameSeedGivesTheSameRace) {
    RaceSetup setup = Solo(BestDeck(), 0.3f);
    const RaceResult first = Drive(setup).result;
    EXPECT_EQ(Drive(setup).result, first);
    ++setup.seed;
    EXPECT_NE(Drive(setup).result, first);
}

TEST(Race, TheSameControlsGiveTheSameRace) {
    RaceSetup setup = Solo(BestDeck(), std::nullopt);
    setup.entrants.push_back({kRoomyCar, DeckOf({}, 1), 0.5f});
    const auto shiftingAbove = [&](int rpm) {
        const Race race = Play(setup, [rpm](const Race& running, ControlRecord& controls) {
            controls.throttleValue = ControlRecord::kFullThrottle;
            const CarSnapshot& car = running.car(0);
            // Asks for the next gear once the last change is complete; otherwise the target would
            // climb on each step while the revs are high.
            controls.targetGear += car.activeGear == controls.targetGear && car.rpm > rpm ? 1 : 0;
        });
        return std::pair(race.outcome().racers[0].result, race.outcome().racers[1].result);
    };
    const auto first = shiftingAbove(6000);
    // Guards the comparisons below against two unfinished results that agree by being blank.
    EXPECT_TRUE(first.first.raceEnded);
    EXPECT_EQ(shiftingAbove(6000), first);
    EXPECT_NE(shiftingAbove(4000).first, first.first);
}

RaceSetup Training() {
    return {.kind = RaceKind::training,
            .entrants = {{kRoomyCar, DeckOf({}, 1)}, {kRoomyCar, DeckOf({}, 1), 0}}};
}

TEST(Training, ASlowPupilWhoFollowsTheHintsDrivesPerfectlyAndWins) {
    using enum QuestState;
    constexpr int kReactionSteps = 300;
    std::vector<QuestState> lessons{none};
    int shownFor = 0;
    const Race race = Play(Training(), [&](const Race& running, ControlRecord& controls) {
        const QuestState lesson = running.lesson().value();
        if (lesson != lessons.back()) {
            lessons.push_back(lesson);
            shownFor = 0;
        }
        // Equality, not a minimum, makes the pupil react once in a lesson, on its 300th step. With
        // >= the target gear would climb on every later step of a shift lesson.
        if (++shownFor == kReactionSteps) {
            controls.throttleValue =
                lesson == starting_wait_throttle_on || lesson == starting_throttle_normal ? 255 : 0;
            controls.targetGear +=
                lesson == process_wait_shift_first || lesson == process_wait_shift_second ? 1 : 0;
            controls.nitroEnabled |= lesson == process_wait_nitro;
        }
    });

    EXPECT_THAT(lessons, ElementsAre(none, starting_wait_throttle_on, starting_throttle_normal,
                                     starting_wait_throttle_off, starting_throttle_off, process_acceleration,
                                     process_wait_shift_first, process_secondGear, process_wait_shift_second,
                                     process_thirdGear, process_wait_nitro, process_wait_finish));
    const RacerOutcome& pupil = race.outcome().racers[0];
    EXPECT_TRUE(pupil.perfectStart);
    EXPECT_EQ(pupil.perfectShifts, 2);
    EXPECT_TRUE(pupil.result.winner);
    EXPECT_EQ(race.state(), RaceStateID::ended_simple);
}

TEST(Training, EndsInTimeForAPupilWhoDoesNothing) {
    const Race race = Play(Training(), [](const Race&, ControlRecord&) {});
    EXPECT_LT(race.step(), 27'000);
    EXPECT_TRUE(race.outcome().racers[1].result.winner);
}

}  // namespace
}  // namespace Tavro::Server

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "engine/scene/node.h"
#include "framework/localization.h"
#include "game/game.h"
#include "game/player/chests.h"
#include "game/player/common_data.h"
#include "game/player/consumables.h"
#include "game/player/player_state.h"
#include "race/client/race_client.h"
#include "race/client/race_connection.h"
#include "race/match/match_kinds.h"
#include "race/race_env.h"
#include "rules/race/race_info.h"
#include "screens/home/home_environment.h"
#include "screens/rewards/compact_cards.h"
#include "server/race/race_server.h"
#include "tests/journeys/support/journey.h"
#include "ui/element.h"
#include "ui/text/label.h"

namespace Tavro {
namespace {

/// The finger that holds the throttle and the one on the nitro; taps on the shifter come from the first.
constexpr int kThrottleFinger = 1;
constexpr int kNitroFinger = 2;
/// Long enough for a button that has just come up to have faded in.
constexpr double kFadeIn = 0.3;
/// A player who is not the journey's.
constexpr Server::PlayerID kSomeoneElse = 1;

class RaceJourney : public Journey {
protected:
    static bool In(RaceStateID id) { return Client() && Client()->IsIn(id); }
    static const State_Ending* Ended() {
        RaceState* state = Client() ? Client()->currentState() : nullptr;
        return state && IsEnded(state->id) ? state->As<State_Ending>() : nullptr;
    }
    static CarPhysicView& PlayerCar() { return *Client()->player().physicView; }

    /// The garage's hub, its race button and the load screen, up to the lobby.
    void TapRace() {
        WaitForHome();
        Tap("RaceButton");
        WaitUntil([] { return Race() != nullptr; }, "the race");
    }

    /// Once the load screen has gone from over it.
    void WaitForLobby() {
        WaitFor("PlayerInfoCard");
        WaitUntil([] { return !Find("LoadingScreen"); }, "the load screen to go");
    }

    /// The countdown on the display, the player's car at its lane.
    void WaitForCountdown() {
        WaitUntil([] { return In(RaceStateID::starting) && Find("StartRaceTimer"); }, "the countdown");
    }

    /// As a player holds the pedal down through the start, and keeps it there.
    void HoldThrottle() {
        throttle_ = MiddleOf(WaitFor("Throttke"));
        PressThrottle(true);
    }
    /// Through the countdown the pedal is worked so that the needle stays in the launch zone, and it is held
    /// from the start on.
    void LaunchInTheGreen() {
        throttle_ = MiddleOf(WaitFor("Throttke"));
        const auto launch = [&] {
            if (Driving()) {
                PressThrottle(true);
                return true;
            }
            // The needle is seen a little late, so it is let go at the bottom of the green, which the ring
            // shows.
            const CarPhysicView& car = PlayerCar();
            PressThrottle(car.rpm() < car.shiftingData().parfectRange().min);
            return false;
        };
        WaitUntil(launch, "the start");
    }
    void PressThrottle(bool down) {
        if (std::exchange(throttleDown_, down) == down) {
            return;
        }
        if (down) {
            Press(throttle_, kThrottleFinger);
        } else {
            Lift(throttle_, kThrottleFinger);
        }
    }
    void LetGoOfTheThrottle() { PressThrottle(false); }

    /// In the green, whenever the shifter shows it; or never, with the engine against its limiter.
    void DriveToTheEnd(bool shiftInTheGreen) {
        DriveUntil([] { return false; }, shiftInTheGreen);
    }

    /// Until the race ends, or the condition holds first.
    void DriveUntil(const std::function<bool()>& condition, bool shiftInTheGreen) {
        const auto drive = [&] {
            if (Ended() || condition()) {
                return true;
            }
            if (shiftInTheGreen && Driving() && InTheGreen()) {
                if (UI::Element* shifter = Find("Shifter")) {
                    Hands::Tap(*shifter);
                }
            }
            return false;
        };
        WaitUntil(drive, "the end of the race");
    }

    /// Once the needle has come up from below the zone in this gear: just after a shift it still shows the
    /// revs of the gear before.
    bool InTheGreen() {
        const CarPhysicView& car = PlayerCar();
        const int gear = car.gearIndex();
        if (!car.started() || gear != Client()->playerControll.targetGear()) {
            return false;
        }
        if (car.shiftingPhase() <= ShiftingPhase::early) {
            risingIn_ = gear;
        }
        return risingIn_ == gear && car.shiftingPhase() >= ShiftingPhase::perfect;
    }

    /// The result, once its figures are in and its next button has come up.
    void WaitForTheResult(std::string_view picture = {}) {
        WaitFor("buttonNEXT");
        Pass(kFadeIn);
        if (!picture.empty()) {
            Picture(picture);
        }
    }

    /// The result; once its next button is there, the back key leaves the race.
    void BackToTheGarage(std::string_view picture = {}) {
        WaitForTheResult(picture);
        Back();
        WaitForHome();
    }

    /// The cards of the reward screen that is on the display, of that kind.
    template <typename Card>
    static int CardsShown() {
        UI::Element* screen = Find("RaceReward");
        int count = 0;
        for (UI::Element* child = screen ? screen->firstChild() : nullptr; child;
             child = child->nextElement()) {
            count += dynamic_cast<const Card*>(child) && child->realVisible() ? 1 : 0;
        }
        return count;
    }

    /// The text of the label of that name inside the element of that name, as the player reads it.
    static std::string Shown(std::string_view within, std::string_view name) {
        UI::Element* parent = Find(within);
        for (UI::Element* child = parent ? parent->firstChild() : nullptr; child;
             child = child->nextElement()) {
            if (const auto* label = dynamic_cast<const UI::Label*>(child); label && child->name() == name) {
                return label->text();
            }
        }
        return "";
    }
    static bool Shows(std::string_view within, std::string_view name, int number) {
        return Shown(within, name).find(std::to_string(number)) != std::string::npos;
    }

    static int ChestsIn(const Chests& chests) {
        return static_cast<int>(std::ranges::count_if(chests.slots, [](const Ref<ChestSlot>& slot) {
            return slot->State.value() != BoxSlotState::empty;
        }));
    }
    int ChestsOnTheServer() {
        return static_cast<int>(std::ranges::count_if(
            server().player().chests,
            [](const Server::ChestSlot& slot) { return slot.state != BoxSlotState::empty; }));
    }

    Vector2 throttle_;
    bool throttleDown_ = false;
    int risingIn_ = 0;
};

TEST_F(RaceJourney, ARatedRaceWonInTheGreenPaysAndOneLostWithoutShiftingDoesNot) {
    // In a car above the arena's, which the server matches with a slightly slower rival.
    StartAs(players::Veteran().WithRating(150).Driving(CarPrefabID::NissanGTR));
    const int silver = Player().Consumables->Silver.value();
    const int rating = Player().Common->rating.value();
    const int chests = ChestsIn(*Player().Chests);
    Picture("garage");

    TapRace();
    Picture("loading");
    WaitForLobby();
    Picture("lobby");
    WaitForCountdown();
    WaitUntil([] { return Client()->starting().countdownState.value() == StartingCountdown::countdown_2; },
              "the count of two");
    Pass(0.2);
    Picture("countdown");
    LaunchInTheGreen();
    DriveUntil([] { return Driving() && PlayerCar().velocity() > 30; }, true);
    Picture("hud-at-speed");
    // The bottle too, once the car is away, held by a third finger to the end.
    const Vector2 nitro = MiddleOf(WaitFor("Nitro"));
    Press(nitro, kNitroFinger);
    EXPECT_TRUE(Client()->playerControll.nitroEnabled());
    // Halfway, where the port's basin opens beside the strip, and the line with its gantry at the end.
    DriveUntil([] { return Driving() && PlayerCar().position() > 260; }, true);
    Picture("by-the-water");
    // The cars as they cross the line, under the finish's gantry, which the camera that waits there sees.
    const float line = Race()->matchData().RaceInfo.trackLength();
    DriveUntil([line] { return Driving() && PlayerCar().position() > line + 1; }, true);
    Picture("crossing");
    DriveToTheEnd(true);
    Picture("finish");
    Lift(nitro, kNitroFinger);
    ASSERT_TRUE(Ended());
    EXPECT_TRUE(Ended()->playerResult().winner);
    EXPECT_EQ(Ended()->id, RaceStateID::ended_mmr);
    EXPECT_FALSE(Find("Dashboard")) << "the display goes with the race";
    LetGoOfTheThrottle();

    const CurrentRaceReward reward = Ended()->raceReward();
    EXPECT_TRUE(reward.isWinner);
    EXPECT_GT(reward.silver, 0);
    EXPECT_GT(reward.rating, 0);
    EXPECT_NE(reward.chest, ChestType::none);

    WaitForTheResult("result-win");
    // The rival's deck, as the server matched it, and back.
    Tap("buttonInfo");
    WaitFor("OpponentInfoWindow");
    Pass(kFadeIn);
    Picture("opponent-deck");
    Tap("buttonClose");
    Pass(kFadeIn);
    EXPECT_FALSE(Find("OpponentInfoWindow"));
    Tap("buttonNEXT");
    // The reward screen, with the silver and the chest that the race server announced.
    WaitFor("RaceReward");
    WaitFor("buttonNEXT");
    Pass(kFadeIn);
    EXPECT_EQ(CardsShown<UI::Rewards::RewardSilverUI>(), 1);
    EXPECT_EQ(CardsShown<UI::Rewards::RewardChestUI>(), 1);
    Picture("reward");
    Tap("buttonNEXT");
    WaitForHome();

    // The garage takes the race's reward from the server, as the race server announced it.
    WaitUntil([&] { return server().player().silver > silver; }, "the silver on the server");
    const int wonSilver = server().player().silver;
    const int wonRating = server().player().rating;
    EXPECT_EQ(wonSilver, silver + reward.silver);
    EXPECT_EQ(wonRating, rating + reward.rating);
    EXPECT_EQ(ChestsOnTheServer(), chests + 1);
    WaitUntil([&] { return Shows("SilverCoinsBlock", "coinsCountLabel", wonSilver); },
              "the silver on the top bar");
    EXPECT_EQ(Player().Common->rating.value(), wonRating);
    EXPECT_EQ(ChestsIn(*Player().Chests), chests + 1);
    Picture("garage-after-a-win");

    TapRace();
    WaitForLobby();
    EXPECT_TRUE(Shows("PlayerInfoCard", "playerRating", wonRating))
        << Shown("PlayerInfoCard", "playerRating");
    WaitForCountdown();
    HoldThrottle();
    DriveToTheEnd(false);
    ASSERT_TRUE(Ended());
    EXPECT_FALSE(Ended()->playerResult().winner);
    EXPECT_EQ(PlayerCar().gearIndex(), 1) << "never shifted";
    LetGoOfTheThrottle();
    BackToTheGarage();
    WaitUntil([&] { return Player().Common->rating.value() < wonRating; }, "the rating lost");
    EXPECT_EQ(Player().Common->rating.value(), server().player().rating);
    Pass(2);
    EXPECT_EQ(server().player().silver, wonSilver) << "a loss pays nothing";
    EXPECT_EQ(ChestsOnTheServer(), chests + 1);
    EXPECT_EQ(ChestsIn(*Player().Chests), chests + 1);
}

// A few frames in a row, at town speed and at full speed over the mile, so that how fast the near side passes
// (the marker posts, the barrier's stripes, the lane's dashes) can be judged as a player sees it, frame by
// frame, and not from one still.
TEST_F(RaceJourney, TheNearSidePassesFrameByFrame) {
    StartAs(players::Veteran().WithRating(150).Driving(CarPrefabID::NissanGTR));
    WaitForHome();
    Environment::PushEnvironment(
        Make<RaceEnv>(Make<TestCarMatch>(RaceInfo{RaceType::drag, RaceLength::mile, MapID::portMile})));
    WaitForCountdown();
    LaunchInTheGreen();
    const Vector2 nitro = MiddleOf(WaitFor("Nitro"));
    Press(nitro, kNitroFinger);
    for (const int mph : {40, 120}) {
        DriveUntil([&] { return Driving() && PlayerCar().velocity() * kMphPerMetrePerSecond > mph; }, true);
        for (int frame = 0; frame < 4; ++frame) {
            Picture(fmt::format("passing-{}mph-{}", mph, frame));
        }
    }
    Lift(nitro, kNitroFinger);
}

// Each place at the end of a race of its own length, and the port at the end of a mile, which a stage may
// give it: the one gantry over the road is the race's own, and the lines of the shorter lengths pass without
// one.
TEST_F(RaceJourney, EveryRaceEndsUnderItsOwnFinishGantryAlone) {
    StartAs(players::Veteran().Driving(CarPrefabID::NissanGTR));
    WaitForHome();
    const std::vector<std::pair<RaceInfo, std::string>> races{
        {{RaceType::drag, RaceLength::quarter, MapID::portQuarter}, "port-quarter"},
        {{RaceType::drag, RaceLength::quarter, MapID::nightCity}, "city-quarter"},
        {{RaceType::drag, RaceLength::mile, MapID::portMile}, "yard-mile"},
        {{RaceType::drag, RaceLength::eighth, MapID::portEighth}, "airfield-eighth"},
        {{RaceType::drag, RaceLength::half, MapID::portHalf}, "depot-half"},
        {{RaceType::drag, RaceLength::mile, MapID::portQuarter}, "port-mile"},
    };
    for (const auto& [info, name] : races) {
        SCOPED_TRACE(name);
        Environment::PushEnvironment(Make<RaceEnv>(Make<TestCarMatch>(info)));
        WaitForCountdown();
        std::vector<std::string> shown;
        for (Engine::Node* child = Race()->sceneGO()->firstChild(); child; child = child->nextSibling()) {
            if (child->name().starts_with("finish_") && child->activeSelf()) {
                shown.push_back(child->name());
            }
        }
        EXPECT_EQ(shown,
                  std::vector<std::string>{"finish_" + std::to_string(std::lround(info.trackLength()))});
        LaunchInTheGreen();
        if (info.trackLength() > RaceInfo::trackLengthQuarter) {
            DriveUntil([] { return Driving() && PlayerCar().position() > RaceInfo::trackLengthQuarter - 6; },
                       true);
            Picture(name + "-at-the-quarter");
        }
        // A mile takes longer than the journey waits for any one thing.
        DriveUntil([half = info.trackLength() / 2] { return Driving() && PlayerCar().position() > half; },
                   true);
        DriveUntil([line = info.trackLength()] { return Driving() && PlayerCar().position() > line + 1; },
                   true);
        Picture(name + "-crossing");
        DriveToTheEnd(true);
        Picture(name + "-finish");
        ASSERT_TRUE(Ended());
        LetGoOfTheThrottle();
        BackToTheGarage();
    }
}

// The pro throttle gives as much as the finger's height on it; it holds the shifter while it is down, so each
// shift lets go of it for a moment.
TEST_F(RaceJourney, DragProIsDrivenByTheFingersOnItsControls) {
    StartAs(players::Veteran());
    WaitForHome();
    Environment::PushEnvironment(
        Make<RaceEnv>(Make<TestCarMatch>(RaceInfo{RaceType::dragPro, RaceLength::eighth})));
    WaitForCountdown();
    const UI::Element& pedal = WaitFor("Throttle");
    const auto atShare = [&](float share) {
        return Vector2(pedal.v2Position().x + pedal.v2Size().x / 2,
                       pedal.v2Position().y + pedal.v2Size().y * (1 - share));
    };
    const Vector2 full = atShare(0.99f);
    Press(full, kThrottleFinger);
    const auto driveUntil = [&](const std::function<bool()>& condition) {
        return [&, condition] {
            if (Ended() || condition()) {
                return true;
            }
            if (Driving() && InTheGreen()) {
                Lift(full, kThrottleFinger);
                Hands::Tap(WaitFor("Shifter"));
                Press(full, kThrottleFinger);
            }
            return false;
        };
    };
    WaitUntil(driveUntil([] { return Driving() && PlayerCar().velocity() > 25; }), "speed");
    EXPECT_GE(Client()->playerControll.throttleValue(), 250);

    const Vector2 nitro = MiddleOf(WaitFor("Nitro"));
    Press(nitro, kNitroFinger);
    EXPECT_TRUE(Client()->playerControll.nitroEnabled());
    MoveTo(atShare(0.5f), kThrottleFinger);
    Pass(0.3);
    EXPECT_NEAR(Client()->playerControll.throttleValue(), 127, 2) << "half way down the pedal";
    EXPECT_EQ(Shown("Throttle", "throttleValue"), "50%");
    Picture("pro-hud-at-speed");
    Lift(nitro, kNitroFinger);
    EXPECT_FALSE(Client()->playerControll.nitroEnabled());
    MoveTo(full, kThrottleFinger);

    WaitUntil(driveUntil([] { return false; }), "the end of the pro race");
    Lift(full, kThrottleFinger);
    ASSERT_TRUE(Ended());
    EXPECT_EQ(Ended()->id, RaceStateID::ended_testing);
    EXPECT_GT(PlayerCar().gearIndex(), 2);
    BackToTheGarage();
}

TEST_F(RaceJourney, ACancelledSearchReturnsToTheGarage) {
    StartAs(players::Veteran());
    // With someone else about, the server looks for a human opponent for longer.
    server().world().SetOnline(kSomeoneElse, true);
    TapRace();
    WaitForLobby();
    Tap("button cancel");
    WaitForHome();
    EXPECT_EQ(server().TimesAnswered("race.mmr.cancel"), 1);
    EXPECT_FALSE(server().races().busy());
}

// The server matches or starts the race while the link is down, so the game never hears of it; its cancel
// then finds nothing to withdraw. The lobby is left by its button and by the back key alike, and by the back
// key even once the match was heard of but its start was lost.
TEST_F(RaceJourney, ASearchWhoseMatchWasLostWithTheLinkCanStillBeLeft) {
    StartAs(players::Veteran());
    server().world().SetOnline(kSomeoneElse, true);
    struct Case {
        bool dropOnceMatched;
        std::function<void()> leave;
    };
    const Case cases[] = {
        {false, [&] { Tap("button cancel"); }},
        {false, [&] { Back(); }},
        {true, [&] { Back(); }},
    };
    int sessions = 1;
    for (const Case& each : cases) {
        TapRace();
        WaitForLobby();
        if (each.dropOnceMatched) {
            WaitUntil([] { return Race()->matchData().IsMatched(); }, "the match");
        }
        server().ForceStatus(ApiSystemResponceCode::error_serverPrepairing);
        server().DropLinks();
        Pass(12);
        ExpectReport("Connection broken");
        // A link closed with our requests still unread reaches the game as a reset, which it also logs.
        ForgiveReports("cannot connect to server");
        server().ForceStatus(ApiSystemResponceCode::success);
        WaitUntil([&] { return server().TimesAnswered("game.loadFullState") == sessions + 1; },
                  "the state to be reloaded");
        ++sessions;
        ASSERT_TRUE(Race());
        ASSERT_FALSE(Client());
        each.leave();
        WaitForHome();
    }
    EXPECT_EQ(server().TimesAnswered("race.mmr.cancel"), 3);
}

TEST_F(RaceJourney, ARefusedClaimReturnsToTheGarage) {
    StartAs(players::Veteran());
    server().RefuseNext("race.mmr.create");
    TapRace();
    WaitForHome();
    ExpectReport("Command back execute failed race.mmr.create");
    EXPECT_FALSE(Find("button cancel"));
}

TEST_F(RaceJourney, AFullRaceServerIsToldOfAndLeftThroughTheWindow) {
    StartAs(players::Veteran());
    server().AlterNext("race.mmr.create", [](Json& result) { result = Json::Map{{"error", "racesFull"}}; });
    TapRace();
    WaitFor("interruptButton");
    EXPECT_EQ(dynamic_cast<UI::Label*>(Find("notice"))->text(), Localization::GetString("race.full.text"));
    Pass(0.3);
    Picture("race-server-full");
    Tap("interruptButton");
    WaitForHome();
}

TEST_F(RaceJourney, ARaceServerThatNeverAnswersOrFallsSilentIsLeftThroughTheWindow) {
    StartAs(players::Veteran());
    server().races().SetLinkFaults({.loss = 1});
    TapRace();
    WaitFor("interruptButton");
    EXPECT_TRUE(Find("PlayerInfoCard")) << "over the lobby";
    Pass(0.3);
    Picture("race-server-never-answers");
    Tap("interruptButton");
    WaitForHome();

    server().races().SetLinkFaults({});
    TapRace();
    WaitForCountdown();
    HoldThrottle();
    WaitUntil(Driving, "the start");
    server().races().SetLinkFaults({.loss = 1});
    WaitFor("interruptButton");
    EXPECT_EQ(Client()->connection().currentState(), ConnectionState::broken);
    Pass(0.3);
    Picture("race-server-falls-silent");
    LetGoOfTheThrottle();
    Tap("interruptButton");
    WaitForHome();
    EXPECT_FALSE(Ended());
}

}  // namespace
}  // namespace Tavro

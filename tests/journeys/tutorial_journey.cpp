#include <set>
#include <string>

#include "framework/localization.h"
#include "game/game.h"
#include "game/player/cars_collection.h"
#include "game/player/flags.h"
#include "game/player/player_state.h"
#include "race/client/car_physic_view.h"
#include "race/client/race_client.h"
#include "race/match/match_kinds.h"
#include "race/race_env.h"
#include "server/race/race_server.h"
#include "tests/journeys/support/journey.h"
#include "tutorial/car_select.h"
#include "tutorial/overlays/tutorial_hint.h"
#include "tutorial/scripts/first_steps.h"
#include "ui/element.h"
#include "ui/text/label.h"

namespace Tavro {
namespace {

using enum PlayerFlagFeature;

constexpr int kThrottleFinger = 1;
constexpr int kNitroFinger = 2;

class TutorialJourney : public Journey {
protected:
    static RaceEnv* Race() { return dynamic_cast<RaceEnv*>(Environment::current()); }
    static RaceClient* Client() { return Race() ? Race()->raceClient() : nullptr; }
    static bool Driving() {
        return Client() && Client()->currentState() && Client()->currentState()->isDriving();
    }
    static bool Ended() {
        const RaceState* state = Client() ? Client()->currentState() : nullptr;
        return state && IsEnded(state->id);
    }
    static bool Knows(PlayerFlagFeature flag) { return Game::hasPlayer() && Player().Flags->GetFlag(flag); }
    static Tutorial::CarSelect* Showroom() {
        return dynamic_cast<Tutorial::CarSelect*>(Environment::current());
    }
    static bool Uncovered() { return !Find("LoadingScreen"); }

    /// The lesson whose bubble is up, as its key.
    static bool Shows(std::string_view key) {
        const auto* text = dynamic_cast<const UI::Label*>(Find("hintText"));
        return text && text->text() == Localization::GetString(key);
    }

    /// Once each lesson.
    void PictureOnce(std::string_view step) {
        if (pictured_.insert(std::string(step)).second) {
            Picture(step);
        }
    }

    void WaitForTrainingRace() {
        WaitUntil([] { return Race() && Client() && Uncovered(); }, "the training race");
    }

    /// Does what each lesson asks, and only that, to the end of the race.
    void FollowTheLessons() {
        throttleDown_ = false;
        const auto follow = [&] {
            if (Ended()) {
                return true;
            }
            UI::Element* throttle = Find("Throttke");
            if (Shows("tutorial.race.1st.start.throtle.tap") && throttle) {
                PictureOnce("lesson-throttle");
                SetThrottle(*throttle, true);
            } else if (Shows("tutorial.race.1st.start.throtle.rel") && throttle) {
                PictureOnce("lesson-let-go");
                SetThrottle(*throttle, false);
            } else if (Driving() && throttle && !throttleDown_) {
                SetThrottle(*throttle, true);
            }
            if (Shows("tutorial.race.1st.process.shift_1.tap") ||
                Shows("tutorial.race.1st.process.shift_2.tap")) {
                PictureOnce(Shows("tutorial.race.1st.process.shift_1.tap") ? "lesson-shift"
                                                                           : "lesson-shift-again");
                Hands::Tap(*Find("Shifter"));
            }
            if (Shows("tutorial.race.1st.process.nitro.hold") && !nitroDown_) {
                PictureOnce("lesson-nitro");
                Press(MiddleOf(*Find("Nitro")), kNitroFinger);
                nitroDown_ = true;
            }
            return false;
        };
        // The start waits for the lessons, so the start and the run are waited for apart.
        WaitUntil([&] { return follow() || Driving(); }, "the start of the training race");
        WaitUntil(follow, "the end of the training race");
        LetGo();
    }

    void SetThrottle(const UI::Element& throttle, bool down) {
        if (std::exchange(throttleDown_, down) != down) {
            down ? Press(MiddleOf(throttle), kThrottleFinger) : Lift(MiddleOf(throttle), kThrottleFinger);
        }
    }

    void LetGo() {
        if (std::exchange(throttleDown_, false)) {
            Lift({0, 0}, kThrottleFinger);
        }
        if (std::exchange(nitroDown_, false)) {
            Lift({0, 0}, kNitroFinger);
        }
    }

    /// The result's next buttons, until the race has gone.
    void LeaveTheRace(std::string_view picture) {
        WaitFor("buttonNEXT");
        // Until its row of figures has come in, the button does not answer.
        Pass(1);
        Picture(picture);
        Tap("buttonNEXT");
        WaitUntil([] { return !Race(); }, "the way out of the race");
    }

    void WaitForShowroom() {
        WaitUntil([] { return Showroom() && Showroom()->ready() && Uncovered(); }, "the showroom");
    }

    /// Listens to the guide, looks at the next car and takes it.
    void ChooseTheSecondCar() {
        WaitFor("dialogueNext");
        Picture("showroom-greeting");
        Tap("dialogueNext");
        WaitFor("takeButton");
        Picture("showroom-choice");
        const float y = UI::GUI::screenHeight() / 2;
        Drag({UI::GUI::screenWidth() * 0.7f, y}, {UI::GUI::screenWidth() * 0.3f, y});
        Pass(1);
        EXPECT_EQ(Showroom()->selectedCarIndex(), 1);
        Picture("showroom-second-car");
        Tap("takeButton");
        WaitFor("dialogueNext");
        Picture("showroom-farewell");
        Tap("dialogueNext");
    }

    void TapTheGuidedRaceButton() {
        WaitForHome();
        WaitFor("tutorHighlight");
        Pass(Tutorial::FirstMmrRace::kFirstShowDelay + 0.5);
        Picture("hub-race-hint");
        Tap("RaceButton");
        WaitUntil([] { return Race() && Client() && Uncovered(); }, "the first rated race");
    }

    /// Throttle held from the start, a shift whenever the needle reaches the top of the gear.
    void DriveTheRatedRace() {
        Picture("rated-race");
        WaitUntil([] { return Driving(); }, "the start of the rated race");
        const auto drive = [&] {
            if (Ended()) {
                return true;
            }
            if (UI::Element* throttle = Find("Throttke"); throttle && Driving()) {
                SetThrottle(*throttle, true);
                if (InTheGreen()) {
                    if (UI::Element* shifter = Find("Shifter")) {
                        Hands::Tap(*shifter);
                    }
                }
            }
            return false;
        };
        WaitUntil(drive, "the end of the rated race");
        LetGo();
    }

    /// Once the needle has come up from below the zone in this gear.
    bool InTheGreen() {
        const CarPhysicView& car = *Client()->player().physicView;
        const int gear = car.gearIndex();
        if (!car.started() || gear != Client()->playerControll.targetGear()) {
            return false;
        }
        if (car.shiftingPhase() <= ShiftingPhase::early) {
            risingIn_ = gear;
        }
        return risingIn_ == gear && car.shiftingPhase() >= ShiftingPhase::perfect;
    }

    std::set<std::string> pictured_;
    bool throttleDown_ = false;
    bool nitroDown_ = false;
    int risingIn_ = 0;
};

TEST_F(TutorialJourney, ANewPlayerGoesFromTheTrainingRaceToTheFirstRatedRace) {
    Launch(players::Newcomer());
    Tap("acceptButton");
    WaitForTrainingRace();
    Picture("training-race");
    FollowTheLessons();
    LeaveTheRace("training-result");
    EXPECT_TRUE(Knows(gameFirstStart));

    WaitForShowroom();
    ChooseTheSecondCar();
    EXPECT_TRUE(Knows(gameSelectCar));
    EXPECT_EQ(Player().Cars->activeCar.value()->id(), CarPrefabID::CobraMustang);

    TapTheGuidedRaceButton();
    DriveTheRatedRace();
    LeaveTheRace("rated-result");
    WaitForHome();
    EXPECT_TRUE(Knows(gameFirstMmrRace));
    EXPECT_FALSE(Find("tutorHighlight"));
    Picture("hub-after");
}

TEST_F(TutorialJourney, ARestartedGameGoesOnFromTheStepItWasAt) {
    Launch(players::Newcomer());
    Tap("acceptButton");
    WaitForTrainingRace();
    FollowTheLessons();
    LeaveTheRace("restart-training-result");

    WaitForShowroom();
    Restart();
    WaitForShowroom();
    Picture("restart-showroom");
    ChooseTheSecondCar();

    WaitForHome();
    Restart();
    TapTheGuidedRaceButton();
    DriveTheRatedRace();
    LeaveTheRace("restart-rated-result");
    WaitForHome();
    EXPECT_TRUE(Knows(gameFirstMmrRace));

    Restart();
    WaitForHome();
    Pass(Tutorial::FirstMmrRace::kFirstShowDelay + 0.5);
    EXPECT_FALSE(Find("tutorHighlight"));
}

TEST_F(TutorialJourney, AnInterruptedTrainingRaceStartsAgain) {
    Launch(players::Newcomer());
    Tap("acceptButton");
    WaitForTrainingRace();
    const RaceEnv* first = Race();
    server().races().SetLinkFaults({.loss = 1});
    WaitFor("interruptButton");
    Tap("interruptButton");
    server().races().SetLinkFaults({});
    WaitUntil([&] { return Race() && Race() != first && Client() && Uncovered(); },
              "the training race again");
    EXPECT_FALSE(Knows(gameFirstStart));
    Picture("training-race-again");
    FollowTheLessons();
    LeaveTheRace("training-again-result");
    WaitForShowroom();
}

TEST_F(TutorialJourney, AnUnexpectedRefusalOfTheFirstCarGivesTheChoiceBack) {
    Launch(players::Newcomer().Knowing({gameFirstStart}));
    Tap("acceptButton");
    WaitForShowroom();
    Tap("dialogueNext");
    server().RefuseNext("tutorial.cars.takeFirst");
    Tap("takeButton");
    Pass(1);
    ExpectReport("BackFail/tutorial.cars.takeFirst");
    ExpectReport("execute failed tutorial.cars.takeFirst");
    WaitFor("takeButton");
    EXPECT_FALSE(Knows(gameSelectCar));
    Picture("showroom-refused");
    Tap("takeButton");
    WaitFor("dialogueNext");
    EXPECT_TRUE(Knows(gameSelectCar));
}

TEST_F(TutorialJourney, TheSkipLinkEndsTheGuidedRace) {
    Launch(players::Newcomer().Knowing({gameFirstStart, gameSelectCar}).Driving(CarPrefabID::Mazda3));
    Tap("acceptButton");
    WaitForHome();
    WaitFor("tutorHighlight");
    Pass(Tutorial::FirstMmrRace::kFirstShowDelay + 0.5);
    const Vector2 link = MiddleOf(WaitFor("skipTutorial"));
    Press(link);
    Pass(UI::Tutorial::SkipTutorialLink::kHoldTime / 2);
    Picture("skip-held");
    Pass(UI::Tutorial::SkipTutorialLink::kHoldTime / 2 + 0.2);
    Lift(link);
    WaitUntil([] { return Knows(gameFirstMmrRace) && !Find("tutorHighlight"); }, "the tutorial to end");
    Picture("skipped");
    Tap("RaceButton");
    WaitUntil([] { return Race() != nullptr; }, "an ordinary rated race");
    EXPECT_EQ(dynamic_cast<const ScriptedMatch*>(&Race()->matchData()), nullptr);
}

}  // namespace
}  // namespace Tavro

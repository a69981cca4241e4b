/*
 * Plays the tutorial by taps, drags and races against the test's server, and checks which flags
 * the player knows after the lessons. A test enters either as a blank newcomer or as one who
 * already knows the flags of earlier lessons, and so starts further on. From there the order of
 * calls matters, because a step waits for the screen or hint that the step before it leads to.
 * Besides the straight course, the cases cover restarts, a lost link, a refused call, swipes, the
 * skip link and a lost race.
 */
#include "tests/journeys/support/tutorial_journey.h"

#include "framework/localization.h"
#include "game/player/cars_collection.h"
#include "game/player/chests.h"
#include "game/player/player_state.h"
#include "game/player/statistic.h"
#include "race/cars/car.h"
#include "race/match/match_kinds.h"
#include "race/race_env.h"
#include "screens/home/home_environment.h"
#include "server/race/race_server.h"
#include "tutorial/car_select.h"
#include "tutorial/overlays/dialogues.h"
#include "tutorial/scripts/first_steps.h"
#include "ui/text/label.h"

namespace Tavro {
namespace {

using enum PlayerFlagFeature;

TEST_F(TutorialJourney, ANewPlayerGoesFromTheFirstLaunchToTheLastLesson) {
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
    // The showroom opens on VwGolfGT6, as the swipe test shows, so this car proves that the swipe
    // counted and not just the tap that took a car.
    EXPECT_EQ(Player().Cars->activeCar.value()->id(), CarPrefabID::CobraMustang);

    TapTheGuidedRaceButton();
    DriveTheRatedRace();
    LeaveTheRace("rated-result");
    WaitForHome();
    EXPECT_TRUE(Knows(gameFirstMmrRace));

    OpenTheFirstChest();
    FitTheFirstCard();
    OpenTheQuests();
    ChooseAName("ZoeRacer");
    BindTheAccount();
    ExpectTheTutorialDone();
    Picture("hub-after");
}

TEST_F(TutorialJourney, ARestartedGameGoesOnFromTheStepItWasAt) {
    Launch(players::Newcomer());
    Tap("acceptButton");
    WaitForTrainingRace();
    FollowTheLessons();
    LeaveTheRace("restart-training-result");

    WaitForShowroom();
    // No car has been taken yet, so the restarted game has to come back to the showroom and not to
    // the training race or the hub.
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

    // The order of the table is the order of the lessons. Each entry runs after a restart of its
    // own, so a lesson can rely only on progress that outlived the previous run.
    const std::pair<std::string_view, std::function<void()>> steps[] = {
        {"chest", [&] { OpenTheFirstChest(); }}, {"card", [&] { FitTheFirstCard(); }},
        {"quests", [&] { OpenTheQuests(); }},    {"name", [&] { ChooseAName("Restarted"); }},
        {"account", [&] { BindTheAccount(); }},
    };
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        Restart();
        WaitForHome();
        step();
    }
    Restart();
    WaitForHome();
    ExpectTheTutorialDone();
}

TEST_F(TutorialJourney, AnInterruptedTrainingRaceStartsAgain) {
    Launch(players::Newcomer());
    Tap("acceptButton");
    WaitForTrainingRace();
    // Kept only to be compared with the later race; it must not be dereferenced once the
    // interrupted race has gone.
    const RaceEnv* first = Race();
    // With every packet lost the race cannot go on, which brings up the interrupt button. The
    // faults are cleared right after the tap, or the new race would suffer from them too.
    server().races().SetLinkFaults({.loss = 1});
    WaitFor("interruptButton");
    Tap("interruptButton");
    server().races().SetLinkFaults({});
    // Race() may be null between the two races, so the condition asks for a race first and then
    // for a different one.
    WaitUntil([&] { return Race() && Race() != first && Client() && Uncovered(); },
              "the training race again");
    EXPECT_FALSE(Knows(gameFirstStart));
    Picture("training-race-again");
    FollowTheLessons();
    LeaveTheRace("training-again-result");
    WaitForShowroom();
}

TEST_F(TutorialJourney, TheLoadScreenToTheGarageCoversTheGuidesFirstHint) {
    // Knowing gameFirstStart takes the newcomer past the training race, straight to the showroom.
    Launch(players::Newcomer().Knowing({gameFirstStart}));
    Tap("acceptButton");
    WaitForShowroom();
    ChooseTheSecondCar();
    // The race lesson lifts the settings cog above its own dimmed layer as soon as the hub is built, which is
    // while the garage still loads; none of it may show through the load screen.
    const auto lessonOverTheCover = [] {
        const UI::Element* cover = Find("LoadingScreen");
        const UI::Element* lifted = Find("SettingsButton");
        const UI::Element* hint = Find("tutorHighlight");
        // An element that is absent counts as not above, and one at the cover's own index counts
        // as above. The cover itself is not checked for null, so this may be called only while
        // LoadingScreen is found, as the loop below ensures.
        const auto above = [&](const UI::Element* element) {
            return element && element->curentZIndex() >= cover->curentZIndex();
        };
        return above(lifted) || above(hint);
    };
    // Waits for cover and hint together. Were the cover alone awaited, the loop could finish
    // before there was a hint to check.
    WaitUntil(
        [] {
            return dynamic_cast<HomeEnvironment*>(Environment::current()) && Find("LoadingScreen") &&
                   Find("tutorHighlight");
        },
        "the garage's hint under its load screen");
    Picture("garage-cover");
    while (Find("LoadingScreen")) {
        ASSERT_FALSE(lessonOverTheCover());
        Pass(0.1);
    }
    Picture("garage-uncovered");
}

TEST_F(TutorialJourney, AnUnexpectedRefusalOfTheFirstCarGivesTheChoiceBack) {
    Launch(players::Newcomer().Knowing({gameFirstStart}));
    Tap("acceptButton");
    WaitForShowroom();
    Tap("dialogueNext");
    // Only the next call is refused, so the second tap on takeButton further down goes through
    // without any reset.
    server().RefuseNext("tutorial.cars.takeFirst");
    Tap("takeButton");
    Pass(1);
    // The one refusal leaves two reports, and both are expected here.
    ExpectReport("BackFail/tutorial.cars.takeFirst");
    ExpectReport("execute failed tutorial.cars.takeFirst");
    WaitFor("takeButton");
    EXPECT_FALSE(Knows(gameSelectCar));
    EXPECT_TRUE(Find("swipeHint") && Find("actionDrag"));
    Picture("showroom-refused");
    Tap("takeButton");
    WaitFor("dialogueNext");
    EXPECT_TRUE(Knows(gameSelectCar));
    // Nothing is left to swipe, and the guide's farewell is translucent.
    EXPECT_FALSE(Find("swipeHint") || Find("actionDrag"));
    Picture("showroom-farewell");
}

TEST_F(TutorialJourney, SwipesGoRoundTheFourCarsEachFromTheCarLastChosen) {
    Launch(players::Newcomer().Knowing({gameFirstStart}));
    Tap("acceptButton");
    WaitForShowroom();
    Tap("dialogueNext");
    WaitFor("takeButton");
    const float width = UI::GUI::screenWidth();
    const float height = UI::GUI::screenHeight();
    const Vector2 left{width * 0.3f, height / 2};
    const Vector2 right{width * 0.7f, height / 2};
    const auto chosen = [] { return Showroom()->activeCar.value()->prefab.prefabID; };

    // A drag to the right goes back one car, from the first round to the last; the drag to the
    // left then returns to the first.
    Drag(left, right);
    Pass(1);
    EXPECT_EQ(chosen(), CarPrefabID::Bmw3E30);
    Drag(right, left);
    Pass(1);
    EXPECT_EQ(chosen(), CarPrefabID::VwGolfGT6);
    // Mostly vertical: 0.1 of the height sideways against 0.4 upwards. Such a drag must leave the
    // choice as it is.
    Drag({width / 2, height * 0.7f}, {width / 2 + height * 0.1f, height * 0.3f});
    Pass(1);
    EXPECT_EQ(chosen(), CarPrefabID::VwGolfGT6);

    // Early in the glide to the second car, a quick swipe starts the glide to the third from the second's
    // camera.
    Drag(right, left);
    // After an eighth of the swipe time the camera has hardly left its place, though the second
    // car is already the chosen one. The next swipe therefore counts from the second car and
    // chooses the third.
    Pass(Tutorial::CarSelect::kSwipeTime / 8);
    Drag(right, left, 2);
    EXPECT_EQ(chosen(), CarPrefabID::Mazda3);
    const auto& camera = dynamic_cast<const Tutorial::SwipeCC&>(*Showroom()->cameraController());
    constexpr float kSecondCarCameraZ = -0.02f;
    // The chosen car changes at once but the camera glides, so just after the swipe it must still
    // be within 0.2 of the second car's place. A glide begun from the camera's actual position
    // would fail this.
    EXPECT_NEAR(camera.cameraPosition.z, kSecondCarCameraZ, 0.2f);
}

TEST_F(TutorialJourney, TheSkipLinkEndsTheGuidedRace) {
    Launch(players::Newcomer().Knowing({gameFirstStart, gameSelectCar}).Driving(CarPrefabID::Mazda3));
    Tap("acceptButton");
    WaitForHome();
    WaitFor("tutorHighlight");
    Pass(Tutorial::FirstMmrRace::kFirstShowDelay + 0.5);
    // The point is worked out once, so that press and lift land on the same spot whatever happens
    // to the link in between.
    const Vector2 link = MiddleOf(WaitFor("skipTutorial"));
    Press(link);
    Pass(UI::Tutorial::SkipTutorialLink::kHoldTime / 2);
    Picture("skip-held");
    // The two passes add up to the hold time plus 0.2 seconds; the picture between them shows the
    // link half held.
    Pass(UI::Tutorial::SkipTutorialLink::kHoldTime / 2 + 0.2);
    Lift(link);
    WaitUntil([] { return Knows(gameFirstMmrRace) && !Find("tutorHighlight"); }, "the tutorial to end");
    Picture("skipped");
    Tap("RaceButton");
    WaitUntil([] { return Race() != nullptr; }, "an ordinary rated race");
    // A null cast means that the race's match is not a ScriptedMatch, so the guided race did not
    // start after the skip.
    EXPECT_EQ(dynamic_cast<const ScriptedMatch*>(&Race()->matchData()), nullptr);
}

TEST_F(TutorialJourney, TheSkipLinkLeavesOnlyTheLessonsAfterTheFirstCard) {
    Launch(players::Newcomer());
    Tap("acceptButton");
    WaitForTrainingRace();
    FollowTheLessons();
    LeaveTheRace("skip-training-result");
    WaitForShowroom();
    ChooseTheSecondCar();

    WaitForTheHub();
    WaitForTheGuide("tutorial.race.1stmmr.button.hint");
    const Vector2 link = MiddleOf(WaitFor("skipTutorial"));
    Press(link);
    Pass(UI::Tutorial::SkipTutorialLink::kHoldTime + 0.2);
    Lift(link);
    // The skip marks the chest and card lessons as known in one go, which is why neither is played
    // below.
    WaitUntil([] { return Knows(gameFirstPersChest) && Knows(cardsInstall) && !Find("tutorHighlight"); },
              "the basic lessons to end");
    Picture("skip-hub");

    // The lessons that are left come with the next visit of the hub.
    VisitTheSettings();
    OpenTheQuests();
    ChooseAName("Skipper");
    BindTheAccount();
    ExpectTheTutorialDone();
}

// The first rated race brings the chest of the next lesson even when it is lost, so the guide does not
// promise it for a win.
TEST_F(TutorialJourney, TheGuidesChestComesAfterALostFirstRatedRaceAsPromised) {
    StartAs(players::Newcomer().Driving(CarPrefabID::VwGolfGT6).Knowing({gameFirstStart, gameSelectCar}));
    WaitFor("tutorHighlight");
    Pass(Tutorial::FirstMmrRace::kFirstShowDelay + 0.5);
    const auto* dialogue = dynamic_cast<const UI::Tutorial::TutorialDialogue*>(Find("tutorialDialogue"));
    ASSERT_TRUE(dialogue);
    const std::string promise = dialogue->label().text();
    EXPECT_EQ(promise, Localization::GetString("tutorial.race.1stmmr.dialogue.1"));
    Picture("rated-race-promise");
    Tap("RaceButton");
    WaitUntil([] { return Race() && Client() && Uncovered(); }, "the first rated race");
    // Flat out and never a gear up: the rival pulls away.
    WaitUntil([] { return Driving(); }, "the start of the rated race");
    WaitUntil(
        [&] {
            // The throttle is looked up and pressed on every poll, since it may not be there yet
            // or may have been replaced. Nothing here shifts up, which is what loses the race.
            if (UI::Element* throttle = Find("Throttke"); throttle && Driving()) {
                SetThrottle(*throttle, true);
            }
            return Ended();
        },
        "the end of the rated race");
    // Releases the throttle, which is still held when the race ends, before the result's buttons
    // are tapped.
    LetGo();
    LeaveTheRace("rated-race-lost");
    WaitForHome();
    // Makes sure the race really was lost; after a win the chest below would prove nothing.
    EXPECT_EQ(Player().Statistic->winsCount.value(), 0);
    EXPECT_NE(Player().Chests->slots.front()->State.value(), BoxSlotState::empty);
    WaitForTheGuide("tutorial.chest.1st.hint.1");
    Picture("chest-after-a-loss");
}

}  // namespace
}  // namespace Tavro

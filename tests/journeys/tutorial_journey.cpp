#include <algorithm>
#include <set>
#include <string>

#include "core/signal.h"
#include "engine/input/virtual_input.h"
#include "framework/application.h"
#include "framework/localization.h"
#include "game/game.h"
#include "game/player/cars_collection.h"
#include "game/player/chests.h"
#include "game/player/common_data.h"
#include "game/player/flags.h"
#include "game/player/player_state.h"
#include "game/player/social_data.h"
#include "game/player/statistic.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/stack/screen_manager.h"
#include "game_ui/windows/window.h"
#include "race/cars/car.h"
#include "race/client/car_physic_view.h"
#include "race/client/race_client.h"
#include "race/match/match_kinds.h"
#include "race/race_env.h"
#include "screens/common/card_window/card_window.h"
#include "screens/common/cards/owned_detail_card.h"
#include "screens/garage/tuning/owned_details_list.h"
#include "screens/garage/tuning/tuning_screen.h"
#include "screens/home/car_view_screen.h"
#include "screens/home/chests/chests_block.h"
#include "screens/home/home_environment.h"
#include "screens/home/home_screen.h"
#include "screens/home/settings/settings_screen.h"
#include "screens/rewards/quests/quest_panel.h"
#include "screens/rewards/reveal/chest_reward_screens.h"
#include "server/catalogue/catalogue.h"
#include "server/race/race_server.h"
#include "tests/journeys/support/lesson_journey.h"
#include "tutorial/car_select.h"
#include "tutorial/overlays/dialogues.h"
#include "tutorial/overlays/tutorial_hint.h"
#include "tutorial/scripts/account_lessons.h"
#include "tutorial/scripts/card_lessons.h"
#include "tutorial/scripts/first_steps.h"
#include "tutorial/scripts/quests_panel_lesson.h"
#include "ui/element.h"
#include "ui/text/label.h"
#include "ui/text/markup.h"

namespace Tavro {
namespace {

using enum PlayerFlagFeature;

class TutorialJourney : public LessonJourney {
protected:
    static Tutorial::CarSelect* Showroom() {
        return dynamic_cast<Tutorial::CarSelect*>(Environment::current());
    }
    void WaitForTrainingRace() {
        WaitUntil([] { return Race() && Client() && Uncovered(); }, "the training race");
    }

    /// The result's next buttons, until the race has gone.
    void LeaveTheRace(std::string_view picture) {
        WaitFor("buttonNEXT");
        Picture(picture);
        const auto nextTakesTouches = [] {
            const auto* next = dynamic_cast<const UI::Pressable*>(Find("buttonNEXT"));
            return next && next->controller().active;
        };
        while (Race()) {
            WaitUntil([&] { return !Race() || nextTakesTouches(); }, "the way out of the race");
            if (Race()) {
                Tap("buttonNEXT");
            }
        }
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

    /// The hub's settings and back, which every lesson of the hub counts as a visit.
    void VisitTheSettings() {
        Tap("SettingsButton");
        WaitUntil(
            [] { return !UI::ScreenManager::Current<UI::HomeScreen>() && UI::ScreenManager::AllowChange(); },
            "the settings");
        Back();
        WaitForTheHub();
    }

    /// From the first chest slot of the hub to the chest's contents, and back to the hub.
    void OpenTheFirstChest() {
        WaitForTheHub();
        WaitForTheGuide("tutorial.chest.1st.hint.1");
        PictureOnce("hub-chest-hint");
        Hands::Tap(UI::HomeScreen::current().chests().slot(0));
        WaitUntil([] { return Find("StartOpenButton") || Find("TakeRewardButton"); }, "the chest window");
        PictureOnce("chest-window");
        if (Find("StartOpenButton")) {
            Tap("StartOpenButton");
        }
        ChestSlot& slot = *Player().Chests->slots.front();
        WaitUntil([&] { return slot.State.value() != BoxSlotState::idle; }, "the chest to open");
        clock().Advance(slot.ComplitionTime() - Application::serverTime() + 1);
        Tap("TakeRewardButton");
        WaitUntil([] { return Reveal() && Reveal()->rewardBlock(); }, "the reveal");
        PictureOnce("chest-reveal");
        const auto accepts = [] { return Reveal() && Reveal()->acceptButton().isButtonActive(); };
        for (int block = 0; block < 30 && !accepts(); ++block) {
            Hands::Tap(Vector2(200, 360));
            Pass(1.6);
        }
        ASSERT_TRUE(accepts());
        Tap("button_accept");
        WaitForTheHub();
        EXPECT_TRUE(Knows(gameFirstPersChest));
    }

    /// From the hub's tuning button to the first spare card, and on the car.
    void FitTheFirstCard() {
        WaitForTheHub();
        WaitForTheGuide("tutorial.tuning.hint.1");
        PictureOnce("hub-tuning-hint");
        Tap("buttonTuning");
        WaitUntil(
            [] { return UI::ScreenManager::Current<UI::TuningScreen>() && UI::ScreenManager::AllowChange(); },
            "the tuning screen");
        WaitForTheGuide("", Tutorial::CardInstall::kTuningShowDelay);
        PictureOnce("tuning-hint");
        const auto& spares = UI::ScreenManager::Current<UI::TuningScreen>()->sparesBlock().inventary();
        ASSERT_FALSE(spares.empty());
        Hands::Tap(*spares.front());
        WaitUntil([] { return UI::CardWindow::cardWindowOpened(); }, "the card window");
        Pass(Tutorial::CardInstall::kCardWindowDelay + 0.5);
        EXPECT_TRUE(Shows("tutorial.tuning.hint.2"));
        // Only the set button leads on: no cross, even once the window has faded in.
        EXPECT_FALSE(Find("button.close"));
        PictureOnce("card-window-hint");
        Tap("SetCardButton");
        WaitUntil([] { return Knows(cardsInstall) && !UI::CardWindow::cardWindowOpened(); },
                  "the card on the car");
        EXPECT_FALSE(Find("tutorHighlight"));
        PictureOnce("card-fitted");
        Back();
        WaitForTheHub();
    }

    /// A rated race played for the player on the server, as by a faultless driver; again until it is won.
    void WinARace() {
        const int wins = Player().Statistic->winsCount.value();
        for (int race = 0; race < 5 && Player().Statistic->winsCount.value() == wins; ++race) {
            server().PlayRatedRace(1);
            Pass(1);
        }
        WaitUntil([&] { return Player().Statistic->winsCount.value() != wins; }, "a won race");
    }

    static void SetRating(Server::World& world, Server::Player& player, int rating) {
        player.rating = rating;
        player.arena = player.maxArena = world.catalogue().arenas.GetLobyByRating(rating).index;
    }

    /// A newcomer with a spare engine, on the tuning screen once the card lesson points at the spares.
    void OpenTheCardLesson() {
        StartAs(players::Newcomer()
                    .Driving(CarPrefabID::VwGolfGT6)
                    .Knowing({gameFirstStart, gameSelectCar, gameFirstMmrRace, gameFirstPersChest})
                    .WithCard(CardID::engine_l4, 1, 3));
        WaitForTheGuide("tutorial.tuning.hint.1");
        Tap("buttonTuning");
        WaitUntil(
            [] { return UI::ScreenManager::Current<UI::TuningScreen>() && UI::ScreenManager::AllowChange(); },
            "the tuning screen");
        WaitForTheGuide("", Tutorial::CardInstall::kTuningShowDelay);
    }

    static UI::TuningOwnedDetailCard& FirstSpare() {
        return *UI::ScreenManager::Current<UI::TuningScreen>()->sparesBlock().inventary().front();
    }

    /// Into the second arena, until the guide points at the player block.
    void WaitForTheNameHint() {
        server().Edit([](Server::World& world, Server::Player& player) { SetRating(world, player, 130); });
        // The hint comes at the second win in that arena, on the next visit of the hub.
        for (int race = 0; race < 4 && !Find("tutorHighlight"); ++race) {
            WinARace();
            VisitTheSettings();
        }
        ASSERT_TRUE(Find("tutorHighlight"));
        Pass(Tutorial::NamePlayer::kDialogueDelay + 0.5);
    }

    /// The name lesson from its hint on: the player block, and a name typed in.
    void ChooseAName(std::string_view name) {
        WaitForTheNameHint();
        PictureOnce("hub-name-hint");
        TypeAName(name);
    }

    void TypeAName(std::string_view name) {
        Tap("PlayerInfoBlock");
        WaitFor("changeButton");
        // Nothing but a new name closes it.
        Back();
        EXPECT_TRUE(UI::Window::windowOpenned);
        WaitFor("changeButton");
        Tap("changeButton");
        for (std::size_t i = 0; i < Player().Common->name.value().size(); ++i) {
            Engine::VirtualInput::PressKey(Engine::Key::backspace);
        }
        Engine::VirtualInput::Type(name);
        Engine::VirtualInput::PressKey(Engine::Key::enter);
        WaitUntil([] { return Knows(gamePersonalNamed) && !UI::Window::windowOpenned; }, "the new name");
        EXPECT_EQ(Player().Common->name.value(), name);
    }

    /// Up to a rating of 250, and the offer to sign in taken.
    void BindTheAccount() {
        server().Edit([](Server::World& world, Server::Player& player) {
            SetRating(world, player, Tutorial::BindGoogleAccount::targetRating - 5);
        });
        for (int race = 0;
             race < 5 && Player().Common->rating.value() < Tutorial::BindGoogleAccount::targetRating;
             ++race) {
            WinARace();
        }
        VisitTheSettings();
        WaitFor("accountButton");
        Pass(0.5);
        EXPECT_TRUE(UI::Window::windowOpenned);
        PictureOnce("hub-account-offer");
        Tap("accountButton");
        WaitUntil([] { return Knows(gameAccoundBindGoogle) && !Find("tutorHighlight"); }, "the last lesson");
        EXPECT_FALSE(UI::Window::windowOpenned);
        WaitUntil(
            [] { return Player().Social->GameServices->State.value() == SocialNetworkState::Connected; },
            "the account bound");
        ExpectReport("gpg binded ");
    }

    /// The back key on the hub during that lesson: the exit window, with the hint put aside until it closes.
    void ExpectTheExitWindowToPutAside(std::string_view hintKey) {
        WaitForTheGuide(hintKey);
        Back();
        WaitFor("exitButton");
        Pass(0.5);
        Picture("exit-window-in-a-lesson");
        EXPECT_FALSE(Find("tutorHighlight"));
        Back();
        WaitUntil([] { return !Find("exitButton") && Find("tutorHighlight"); }, "the hint back");
        EXPECT_TRUE(Shows(hintKey));
    }

    /// Every lesson's bit, and no hint left on the hub.
    void ExpectTheTutorialDone() {
        for (const PlayerFlagFeature flag :
             {gameFirstStart, gameSelectCar, gameFirstMmrRace, gameFirstPersChest, cardsInstall,
              gamePersonalQuests, gamePersonalNamed, gameAccoundBindGoogle}) {
            EXPECT_TRUE(Knows(flag)) << static_cast<int>(flag);
        }
        VisitTheSettings();
        Pass(Tutorial::HubLesson::kFirstShowDelay + 0.5);
        EXPECT_FALSE(Find("tutorHighlight"));
    }
};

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

TEST_F(TutorialJourney, TheLoadScreenToTheGarageCoversTheGuidesFirstHint) {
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
        const auto above = [&](const UI::Element* element) {
            return element && element->curentZIndex() >= cover->curentZIndex();
        };
        return above(lifted) || above(hint);
    };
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

    Drag(left, right);
    Pass(1);
    EXPECT_EQ(chosen(), CarPrefabID::Bmw3E30);
    Drag(right, left);
    Pass(1);
    EXPECT_EQ(chosen(), CarPrefabID::VwGolfGT6);
    Drag({width / 2, height * 0.7f}, {width / 2 + height * 0.1f, height * 0.3f});
    Pass(1);
    EXPECT_EQ(chosen(), CarPrefabID::VwGolfGT6);

    // Early in the glide to the second car, a quick swipe starts the glide to the third from the second's
    // camera.
    Drag(right, left);
    Pass(Tutorial::CarSelect::kSwipeTime / 8);
    Drag(right, left, 2);
    EXPECT_EQ(chosen(), CarPrefabID::Mazda3);
    const auto& camera = dynamic_cast<const Tutorial::SwipeCC&>(*Showroom()->cameraController());
    constexpr float kSecondCarCameraZ = -0.02f;
    EXPECT_NEAR(camera.cameraPosition.z, kSecondCarCameraZ, 0.2f);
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

TEST_F(TutorialJourney, TheSettingsStayReachableAndTheGuideSpeaksOnTheWayBack) {
    StartAs(players::Newcomer().Driving(CarPrefabID::VwGolfGT6).Knowing({gameFirstStart, gameSelectCar}));
    WaitForTheHub();
    WaitFor("tutorHighlight");
    // Nothing of the hint shows yet, but the settings button lies above it.
    VisitTheSettings();
    EXPECT_TRUE(Find("tutorialDialogue"));
    Picture("race-hint-after-settings");

    // Back from anywhere else, the hint alone.
    // As a notification's link does.
    UI::ScreenManager::TryPush<UI::CarViewScreen>();
    Pass(1);
    Back();
    WaitForTheHub();
    EXPECT_TRUE(Shows("tutorial.race.1stmmr.button.hint"));
    EXPECT_FALSE(Find("tutorialDialogue"));
}

TEST_F(TutorialJourney, AWindowClosedOverTheSettingsLeavesNoChestHintThere) {
    StartAs(players::Newcomer()
                .Driving(CarPrefabID::VwGolfGT6)
                .Knowing({gameFirstStart, gameSelectCar, gameFirstMmrRace})
                .WithChest(ChestType::newbie));
    WaitForTheGuide("tutorial.chest.1st.hint.1");
    Tap("SettingsButton");
    WaitUntil(
        [] { return !UI::ScreenManager::Current<UI::HomeScreen>() && UI::ScreenManager::AllowChange(); },
        "the settings");
    Tap("common.language");
    Pass(0.5);
    Back();
    WaitUntil([] { return !Find("ChooseLanguageWin"); }, "the language window to close");
    Pass(0.5);
    EXPECT_FALSE(Find("tutorHighlight"));
    Back();
    WaitForTheHub();
    EXPECT_TRUE(Shows("tutorial.chest.1st.hint.1"));
}

TEST_F(TutorialJourney, ACardWindowClosedEarlyGivesTheSpareCardsBack) {
    OpenTheCardLesson();
    ASSERT_FALSE(UI::ScreenManager::Current<UI::TuningScreen>()->sparesBlock().inventary().empty());
    Hands::Tap(FirstSpare());
    WaitUntil([] { return UI::CardWindow::cardWindowOpened(); }, "the card window");
    Pass(0.5);
    Back();
    WaitUntil([] { return !UI::CardWindow::cardWindowOpened(); }, "the card window to close");
    Pass(Tutorial::CardInstall::kCardWindowDelay);
    EXPECT_FALSE(Knows(cardsInstall));
    Picture("tuning-after-early-close");

    // The spare cards take touches again, and the lesson goes on.
    Hands::Tap(FirstSpare());
    WaitUntil([] { return UI::CardWindow::cardWindowOpened(); }, "the card window again");
    Pass(Tutorial::CardInstall::kCardWindowDelay + 0.5);
    Tap("SetCardButton");
    WaitUntil([] { return Knows(cardsInstall) && !Find("tutorHighlight"); }, "the card on the car");
}

TEST_F(TutorialJourney, ACardWindowOpenedAgainWaitsItsOwnThreeSeconds) {
    OpenTheCardLesson();
    const auto setButtonWorks = [] {
        return Find("SetCardButton")->As<UI::RectedButton>()->controller().active;
    };
    Hands::Tap(FirstSpare());
    WaitUntil([] { return UI::CardWindow::cardWindowOpened(); }, "the card window");
    Pass(1);
    Back();
    WaitUntil([] { return !UI::CardWindow::cardWindowOpened(); }, "the card window to close");
    Hands::Tap(FirstSpare());
    WaitUntil([] { return UI::CardWindow::cardWindowOpened(); }, "the card window again");

    // The first window's three seconds are over by now; the second's are not.
    Pass(Tutorial::CardInstall::kCardWindowDelay - 0.5);
    EXPECT_FALSE(setButtonWorks());
    Pass(1);
    EXPECT_TRUE(setButtonWorks());
}

TEST_F(TutorialJourney, TheQuestLessonWaitsOnTheHubAfterAnotherScreen) {
    StartAs(
        players::Newcomer()
            .Driving(CarPrefabID::VwGolfGT6)
            .Knowing({gameFirstStart, gameSelectCar, gameFirstMmrRace, gameFirstPersChest, cardsInstall}));
    WaitForTheGuide("tutorial.quests.hint.1");
    const Vector2 panel = MiddleOf(UI::HomeScreen::current().questPanel());
    Drag(panel, {panel.x, panel.y + UI::GUI::screenHeight() * 0.3f});
    WaitFor("dialogueNext");
    Pass(0.5);
    // As a notification's link does.
    ASSERT_TRUE(UI::ScreenManager::TryPush<UI::Settings::SettingsScreen>());
    WaitUntil(
        [] { return !UI::ScreenManager::Current<UI::HomeScreen>() && UI::ScreenManager::AllowChange(); },
        "the settings");
    EXPECT_FALSE(Find("tutorHighlight"));
    Back();
    WaitForTheHub();
    Tap("dialogueNext");
    WaitUntil([] { return Knows(gamePersonalQuests) && !Find("tutorHighlight"); },
              "the quests lesson to end");
}

TEST_F(TutorialJourney, TheBackKeyDuringTheRaceLessonOpensTheExitWindowWithoutTheGuide) {
    StartAs(players::Newcomer().Driving(CarPrefabID::VwGolfGT6).Knowing({gameFirstStart, gameSelectCar}));
    ExpectTheExitWindowToPutAside("tutorial.race.1stmmr.button.hint");
}

TEST_F(TutorialJourney, TheBackKeyDuringTheQuestLessonOpensTheExitWindowWithoutTheGuide) {
    StartAs(
        players::Newcomer()
            .Driving(CarPrefabID::VwGolfGT6)
            .Knowing({gameFirstStart, gameSelectCar, gameFirstMmrRace, gameFirstPersChest, cardsInstall}));
    ExpectTheExitWindowToPutAside("tutorial.quests.hint.1");
}

TEST_F(TutorialJourney, TheBackKeyDuringTheNameLessonOpensTheExitWindowWithoutTheGuide) {
    StartAs(players::Newcomer()
                .Driving(CarPrefabID::VwGolfGT6)
                .Knowing({gameFirstStart, gameSelectCar, gameFirstMmrRace, gameFirstPersChest, cardsInstall,
                          gamePersonalQuests}));
    WaitForTheNameHint();
    ASSERT_TRUE(Find("tutorialDialogue"));
    Back();
    WaitFor("exitButton");
    Pass(0.5);
    Picture("name-hint-exit-window");
    EXPECT_FALSE(Find("tutorHighlight"));
    EXPECT_FALSE(Find("tutorialDialogue"));

    // The window closed, the guide points at the player block again, and the hub is held for the lesson.
    Back();
    WaitUntil([] { return !Find("exitButton") && Find("tutorHighlight"); }, "the hint back");
    EXPECT_TRUE(Find("tutorialDialogue"));
    EXPECT_TRUE(UI::Window::windowOpenned);
    Pass(0.5);
    Picture("name-hint-after-exit-window");
    TypeAName("Stayer");
}

// A player renamed in the profile, still in the first arena, has nothing left to learn there: the next win
// ends the lesson with a single word to the server, and never points at the player block.
TEST_F(TutorialJourney, ANameChosenEarlyEndsTheNameLessonAtTheNextWin) {
    StartAs(players::Rookie().Named("Racer").NotKnowing({gamePersonalNamed}));
    ASSERT_LT(Player().Common->maxArenaIndex.value(), Tutorial::NamePlayer::kTargetArena);
    const int told = server().TimesAnswered("tutorial.feature.gotit");
    WinARace();
    WaitUntil(
        [&] { return Knows(gamePersonalNamed) && server().TimesAnswered("tutorial.feature.gotit") > told; },
        "the name lesson to end");
    WinARace();
    VisitTheSettings();
    Pass(Tutorial::NamePlayer::kDialogueDelay + 0.5);
    EXPECT_FALSE(Find("tutorHighlight"));
    EXPECT_EQ(server().TimesAnswered("tutorial.feature.gotit"), told + 1);
}

// The exit window comes over the account offer and takes touches; once it has closed, the offer is back and
// holds the hub again.
TEST_F(TutorialJourney, TheBackKeyDuringTheAccountOfferOpensTheExitWindowWithoutTheOffer) {
    StartAs(players::Rookie().NotKnowing({gameAccoundBindGoogle}).WithRating(240));
    DismissTheFirstOffer();
    WinARace();
    ASSERT_GE(Player().Common->rating.value(), Tutorial::BindGoogleAccount::targetRating);
    VisitTheSettings();
    WaitFor("accountButton");
    Back();
    WaitFor("exitButton");
    Pass(0.5);
    EXPECT_FALSE(Find("tutorHighlight"));
    EXPECT_FALSE(Find("accountButton"));

    Back();
    WaitUntil([] { return !Find("exitButton") && Find("accountButton"); }, "the offer back");
    EXPECT_TRUE(UI::Window::windowOpenned);
    Pass(0.5);
    Picture("account-offer-after-exit-window");
    Tap("accountButton");
    WaitUntil([] { return Knows(gameAccoundBindGoogle) && !Find("tutorHighlight"); }, "the offer to go");
    EXPECT_FALSE(UI::Window::windowOpenned);
    WaitUntil([] { return Player().Social->GameServices->State.value() == SocialNetworkState::Connected; },
              "the account bound");
    ExpectReport("gpg binded ");
}

/// How many handlers of the signal belong to owners of that type. The signal keeps its list to itself, so
/// this reads it as a class derived from it may.
template <class Owner, class Signal>
int HandlersOf(const Signal& signal) {
    struct Reader : YarroSDK::Detail::SignalBase {
        static int Count(const SignalBase& read) {
            List* SignalBase::*const field = &Reader::list_;
            const List* list = read.*field;
            if (!list) {
                return 0;
            }
            const auto owned = [](const Subscription& each) {
                return dynamic_cast<const Owner*>(each.owner()) != nullptr;
            };
            return static_cast<int>(std::ranges::count_if(list->subscriptions, owned));
        }
    };
    return Reader::Count(signal);
}

// Each win and each change of the rating on the hub reaches the name and account lessons, which then wait
// for the player's next visit of the hub; however many come before it, each listens for it once.
TEST_F(TutorialJourney, WinsAndRatingChangesListenForTheNextVisitOnce) {
    StartAs(players::Rookie().NotKnowing({gamePersonalNamed, gameAccoundBindGoogle}).WithRating(300));
    for (int race = 0; race < 4; ++race) {
        WinARace();
    }
    ASSERT_GE(Player().Common->maxArenaIndex.value(), Tutorial::NamePlayer::kTargetArena);
    ASSERT_GE(Player().Common->rating.value(), Tutorial::BindGoogleAccount::targetRating);
    EXPECT_EQ(HandlersOf<Tutorial::NamePlayer>(UI::ScreenManager::onScreenChanged), 1);
    EXPECT_EQ(HandlersOf<Tutorial::BindGoogleAccount>(UI::ScreenManager::onScreenChanged), 1);
}

TEST_F(TutorialJourney, TheAccountOfferWaitsForThePlayerToComeBack) {
    // A name that looks like markup is greeted as it was typed.
    constexpr std::string_view kName = "<* c:f00;>Zed</>";
    StartAs(players::Rookie().Named(std::string(kName)).NotKnowing({gameAccoundBindGoogle}).WithRating(240));
    DismissTheFirstOffer();
    WinARace();
    ASSERT_GE(Player().Common->rating.value(), Tutorial::BindGoogleAccount::targetRating);
    VisitTheSettings();
    // Off again before the offer shows.
    Tap("SettingsButton");
    WaitUntil(
        [] { return !UI::ScreenManager::Current<UI::HomeScreen>() && UI::ScreenManager::AllowChange(); },
        "the settings");
    Pass(Tutorial::BindGoogleAccount::kDialogueDelay + 0.5);
    EXPECT_FALSE(Find("accountButton"));
    EXPECT_FALSE(Find("tutorHighlight"));
    EXPECT_FALSE(UI::Window::windowOpenned);
    Back();
    WaitForTheHub();
    const auto& button = dynamic_cast<const UI::LabelButton&>(WaitFor("accountButton"));
    EXPECT_EQ(button.label().text(), Localization::GetString("tutorial.bindAccount.button"));
    EXPECT_NE(button.label().text(), "Войти");
    const auto& dialogue = dynamic_cast<const UI::Tutorial::TutorialDialogue&>(*Find("tutorialDialogue"));
    EXPECT_EQ(dialogue.label().text(),
              Localization::GetFormatetString("tutorial.bindAccount.dialog.1", UI::LiteralText(kName)));

    // While it is up, the offer alone takes touches: the hub's buttons beside and above it are dimmed and
    // dead.
    Pass(0.5);
    for (const std::string_view covered : {"pathButton", "PromoButton", "SettingsButton", "buttonEvents"}) {
        Hands::Tap(*Find(covered));
        Pass(1);
        EXPECT_TRUE(UI::ScreenManager::Current<UI::HomeScreen>()) << covered;
    }
    Tap("accountButton");
    WaitUntil([] { return !Find("tutorHighlight") && !Find("tutorialDialogue"); }, "the offer to go");
    EXPECT_FALSE(UI::Window::windowOpenned);
    WaitUntil([] { return Player().Social->GameServices->State.value() == SocialNetworkState::Connected; },
              "the account bound");
    ExpectReport("gpg binded ");
}

}  // namespace
}  // namespace Tavro

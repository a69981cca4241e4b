#include <algorithm>
#include <string>

#include "core/signal.h"
#include "framework/localization.h"
#include "game/player/common_data.h"
#include "game/player/player_state.h"
#include "game/player/social_data.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/stack/screen_manager.h"
#include "screens/common/card_window/card_window.h"
#include "screens/common/cards/owned_detail_card.h"
#include "screens/garage/tuning/owned_details_list.h"
#include "screens/garage/tuning/tuning_screen.h"
#include "screens/home/car_view_screen.h"
#include "screens/home/home_screen.h"
#include "screens/home/settings/settings_screen.h"
#include "screens/rewards/quests/quest_panel.h"
#include "tests/journeys/support/tutorial_journey.h"
#include "tutorial/car_select.h"
#include "tutorial/scripts/account_lessons.h"
#include "tutorial/scripts/card_lessons.h"
#include "ui/text/markup.h"

namespace Tavro {
namespace {

using enum PlayerFlagFeature;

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

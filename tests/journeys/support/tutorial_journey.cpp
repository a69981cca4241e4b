/*
 * Plays the tutorial by touches, keys and waits, a step to a method, and checks on the way what is
 * on the screen and which flags the player has gained. OpenTheFirstChest and FitTheFirstCard both
 * begin and end at the hub, so they can follow one another. Where a lesson needs a rating, a won
 * race or a chest's time to run out, the code edits the server's player, has the server play races
 * or moves the clock, and then waits for the result to show in the game.
 */
#include "tests/journeys/support/tutorial_journey.h"

#include <vector>

#include "engine/input/virtual_input.h"
#include "framework/application.h"
#include "game/player/common_data.h"
#include "game/player/player_state.h"
#include "game/player/social_data.h"
#include "game/player/statistic.h"
#include "game_ui/buttons/hub_buttons.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/stack/screen_manager.h"
#include "screens/common/card_window/card_window.h"
#include "screens/common/cards/owned_detail_card.h"
#include "screens/garage/tuning/owned_details_list.h"
#include "screens/garage/tuning/tuning_screen.h"
#include "screens/home/chests/chests_block.h"
#include "screens/home/home_screen.h"
#include "screens/home/menu/main_menu.h"
#include "screens/home/menu/main_menu_button.h"
#include "screens/rewards/reveal/chest_reward_screens.h"
#include "server/catalogue/catalogue.h"
#include "tutorial/car_select.h"
#include "tutorial/overlays/tutorial_hint.h"
#include "tutorial/scripts/account_lessons.h"
#include "tutorial/scripts/card_lessons.h"
#include "tutorial/scripts/first_steps.h"
#include "ui/gui.h"
#include "ui/text/label.h"

namespace Tavro {
namespace {

// The comparisons are strict, so boxes that merely share an edge do not overlap.
bool Overlap(const UI::StyleRect& a, const UI::StyleRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

/// The card lesson's skip link, in the corner beside the menu, lies over none of the hub's buttons nor the
/// lesson's own words, and its words stay inside it, in every language and on every shape of screen.
void ExpectTheSkipLinkClear() {
    // The cast gives null both when nothing has this name and when it is another kind of element;
    // the assertion catches either. A failed ASSERT leaves this function alone, and the calling
    // step carries on.
    const auto* link = dynamic_cast<const UI::Tutorial::SkipTutorialLink*>(Journey::Find("skipTutorial"));
    ASSERT_TRUE(link && link->realVisible());
    const UI::StyleRect box = link->clientRect();
    const UI::Label& label = link->label();
    const Vector2 text = label.v2Position() + label.calculatedSize();
    // The padding around the glyphs may hang a few pixels below, as it does under the one line at full size.
    EXPECT_LE(text.x, box.right + 1);
    // Half a percent of the height: 3.6 pixels on a screen 720 high.
    EXPECT_LE(text.y, box.bottom + 0.005f * UI::GUI::screenHeight());
    const UI::HomeScreen& home = UI::HomeScreen::current();
    std::vector<const UI::Element*> others;
    for (const Ref<UI::Home::MainMenuButton>& button : home.mainMenu().buttons()) {
        others.push_back(button.get());
    }
    // These three may come back null. They are gathered unchecked, and the loop below fails on a
    // null before it reads the box.
    others.push_back(home.raceButton());
    others.push_back(Journey::Find("hintBack"));
    others.push_back(Journey::Find("tutorialDialogue"));
    for (const UI::Element* other : others) {
        ASSERT_TRUE(other);
        EXPECT_FALSE(Overlap(box, other->clientRect()))
            << label.text() << " at " << box.ToString() << " over " << other->name() << " at "
            << other->clientRect().ToString();
    }
}

}  // namespace

using enum PlayerFlagFeature;

Tutorial::CarSelect* TutorialJourney::Showroom() {
    // Null whenever another environment is current, so the waits test it before asking anything of
    // it.
    return dynamic_cast<Tutorial::CarSelect*>(Environment::current());
}

void TutorialJourney::WaitForTrainingRace() {
    WaitUntil([] { return Race() && Client() && Uncovered(); }, "the training race");
}

void TutorialJourney::LeaveTheRace(std::string_view picture) {
    WaitFor("buttonNEXT");
    Picture(picture);
    // Looks the button up afresh on each poll, since the screen may have replaced it or taken it
    // away since the last one.
    const auto nextTakesTouches = [] {
        const auto* next = dynamic_cast<const UI::Pressable*>(Find("buttonNEXT"));
        return next && next->controller().active;
    };
    // One tap need not end the race, so it taps until Race() is gone. The wait also ends when the
    // race goes by itself, hence the second look before tapping.
    while (Race()) {
        WaitUntil([&] { return !Race() || nextTakesTouches(); }, "the way out of the race");
        if (Race()) {
            Tap("buttonNEXT");
        }
    }
}

void TutorialJourney::WaitForShowroom() {
    WaitUntil([] { return Showroom() && Showroom()->ready() && Uncovered(); }, "the showroom");
}

void TutorialJourney::ChooseTheSecondCar() {
    WaitFor("dialogueNext");
    Picture("showroom-greeting");
    Tap("dialogueNext");
    WaitFor("takeButton");
    Picture("showroom-choice");
    const float y = UI::GUI::screenHeight() / 2;
    // A swipe to the left at mid-height, over 40 percent of the width. The pause after it gives
    // the choice time to settle before the index is read.
    Drag({UI::GUI::screenWidth() * 0.7f, y}, {UI::GUI::screenWidth() * 0.3f, y});
    Pass(1);
    EXPECT_EQ(Showroom()->selectedCarIndex(), 1);
    Picture("showroom-second-car");
    Tap("takeButton");
    WaitFor("dialogueNext");
    Picture("showroom-farewell");
    Tap("dialogueNext");
}

void TutorialJourney::TapTheGuidedRaceButton() {
    WaitForHome();
    WaitFor("tutorHighlight");
    // The hint has its own delay; half a second on top has it up for the picture.
    Pass(Tutorial::FirstMmrRace::kFirstShowDelay + 0.5);
    Picture("hub-race-hint");
    Tap("RaceButton");
    WaitUntil([] { return Race() && Client() && Uncovered(); }, "the first rated race");
}

void TutorialJourney::DriveTheRatedRace() {
    Picture("rated-race");
    WaitUntil([] { return Driving(); }, "the start of the rated race");
    // Polled until the race has ended. The throttle is asked for again on each poll while driving,
    // and a shift is tapped when InTheGreen reports the needle risen into the zone.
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
    // The race may end with a finger still down, and the next step must not start with it.
    LetGo();
}

void TutorialJourney::VisitTheSettings() {
    Tap("SettingsButton");
    // Leaving the hub is not enough: Back waits until the screen manager accepts another change.
    WaitUntil(
        [] { return !UI::ScreenManager::Current<UI::HomeScreen>() && UI::ScreenManager::AllowChange(); },
        "the settings");
    Back();
    WaitForTheHub();
}

void TutorialJourney::OpenTheFirstChest() {
    WaitForTheHub();
    WaitForTheGuide("tutorial.chest.1st.hint.1");
    PictureOnce("hub-chest-hint");
    Hands::Tap(UI::HomeScreen::current().chests().slot(0));
    // The window opens with one button or the other, depending on the chest, so either ends the
    // wait and the start is tapped only if offered.
    WaitUntil([] { return Find("StartOpenButton") || Find("TakeRewardButton"); }, "the chest window");
    PictureOnce("chest-window");
    if (Find("StartOpenButton")) {
        Tap("StartOpenButton");
    }
    ChestSlot& slot = *Player().Chests->slots.front();
    WaitUntil([&] { return slot.State.value() != BoxSlotState::idle; }, "the chest to open");
    // Moves the clock by the time left and one more, instead of waiting it out: with completion at
    // 1000 and server time at 940 it advances by 61. The slot has left idle by now, so its opening
    // has begun.
    clock().Advance(slot.ComplitionTime() - Application::serverTime() + 1);
    Tap("TakeRewardButton");
    WaitUntil([] { return Reveal() && Reveal()->rewardBlock(); }, "the reveal");
    PictureOnce("chest-reveal");
    const auto accepts = [] { return Reveal() && Reveal()->acceptButton().isButtonActive(); };
    // Taps through the reveal, however many blocks it has, until the accept button is active. The
    // limit of 30 keeps a reveal that never gets there from looping for ever; the assertion then
    // reports it.
    for (int block = 0; block < 30 && !accepts(); ++block) {
        Hands::Tap(Vector2(200, 360));
        Pass(1.6);
    }
    ASSERT_TRUE(accepts());
    Tap("button_accept");
    WaitForTheHub();
    EXPECT_TRUE(Knows(gameFirstPersChest));
}

void TutorialJourney::FitTheFirstCard() {
    WaitForTheHub();
    WaitForTheGuide("tutorial.tuning.hint.1");
    PictureOnce("hub-tuning-hint");
    ExpectTheSkipLinkClear();
    // The menu button beside the lesson's is dimmed like the rest, not left bright as if it came next.
    EXPECT_GT(LitShare(WaitFor("buttonTuning")), kLit);
    EXPECT_LT(LitShare(WaitFor("buttonStyling")), kDimmed);
    Tap("buttonTuning");
    // The spares are read from the current tuning screen below, so it must be in place and done
    // changing first.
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
    // Both are awaited, as the flag and the closing of the window need not come in the same frame.
    WaitUntil([] { return Knows(cardsInstall) && !UI::CardWindow::cardWindowOpened(); },
              "the card on the car");
    EXPECT_FALSE(Find("tutorHighlight"));
    PictureOnce("card-fitted");
    Back();
    WaitForTheHub();
}

// Has the server play rated races until the player's win count moves, five at most. The count is
// compared with the one at the start, so it works for a player who has won before. The last wait
// lets a late update arrive, and fails if there was no win.
void TutorialJourney::WinARace() {
    const int wins = Player().Statistic->winsCount.value();
    for (int race = 0; race < 5 && Player().Statistic->winsCount.value() == wins; ++race) {
        server().PlayRatedRace(1);
        Pass(1);
    }
    WaitUntil([&] { return Player().Statistic->winsCount.value() != wins; }, "a won race");
}

// Sets the arenas along with the rating, so that the player never has a rating from one arena and
// the place of another. The highest arena is overwritten as well, even if it was higher.
void TutorialJourney::SetRating(Server::World& world, Server::Player& player, int rating) {
    player.rating = rating;
    player.arena = player.maxArena = world.catalogue().arenas.GetLobyByRating(rating).index;
}

// Goes straight to the card lesson: the new player already has the flags of the lessons before it
// and a card to fit, so its hint is the one awaited at the hub.
void TutorialJourney::OpenTheCardLesson() {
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

// Needs the tuning screen to be current with at least one spare in it, as OpenTheCardLesson leaves
// it; neither is checked here.
UI::TuningOwnedDetailCard& TutorialJourney::FirstSpare() {
    return *UI::ScreenManager::Current<UI::TuningScreen>()->sparesBlock().inventary().front();
}

void TutorialJourney::WaitForTheNameHint() {
    server().Edit([](Server::World& world, Server::Player& player) { SetRating(world, player, 130); });
    // The hint comes at the second win in that arena, on the next visit of the hub.
    for (int race = 0; race < 4 && !Find("tutorHighlight"); ++race) {
        WinARace();
        VisitTheSettings();
    }
    ASSERT_TRUE(Find("tutorHighlight"));
    Pass(Tutorial::NamePlayer::kDialogueDelay + 0.5);
}

void TutorialJourney::ChooseAName(std::string_view name) {
    WaitForTheNameHint();
    PictureOnce("hub-name-hint");
    TypeAName(name);
}

void TutorialJourney::TypeAName(std::string_view name) {
    Tap("PlayerInfoBlock");
    WaitFor("changeButton");
    // Nothing but a new name closes it.
    Back();
    EXPECT_TRUE(UI::Window::windowOpenned);
    WaitFor("changeButton");
    Tap("changeButton");
    // Empties the field first, or the new name would be added to the old one. The length is that
    // of the stored name, which stays as it was until enter is pressed.
    for (std::size_t i = 0; i < Player().Common->name.value().size(); ++i) {
        Engine::VirtualInput::PressKey(Engine::Key::backspace);
    }
    Engine::VirtualInput::Type(name);
    Engine::VirtualInput::PressKey(Engine::Key::enter);
    WaitUntil([] { return Knows(gamePersonalNamed) && !UI::Window::windowOpenned; }, "the new name");
    EXPECT_EQ(Player().Common->name.value(), name);
}

void TutorialJourney::BindTheAccount() {
    server().Edit([](Server::World& world, Server::Player& player) {
        // Starts five short of the target, so that the rating is crossed by winning and not by the
        // edit itself.
        SetRating(world, player, Tutorial::BindGoogleAccount::targetRating - 5);
    });
    // The rating decides here, not the number of wins: the loop ends as soon as the target is
    // reached, or after five rounds.
    for (int race = 0;
         race < 5 && Player().Common->rating.value() < Tutorial::BindGoogleAccount::targetRating; ++race) {
        WinARace();
    }
    // The offer is looked for after coming back to the hub, so the hub is left and entered once
    // more.
    VisitTheSettings();
    WaitFor("accountButton");
    Pass(0.5);
    EXPECT_TRUE(UI::Window::windowOpenned);
    PictureOnce("hub-account-offer");
    Tap("accountButton");
    WaitUntil([] { return Knows(gameAccoundBindGoogle) && !Find("tutorHighlight"); }, "the last lesson");
    EXPECT_FALSE(UI::Window::windowOpenned);
    WaitUntil([] { return Player().Social->GameServices->State.value() == SocialNetworkState::Connected; },
              "the account bound");
    ExpectReport("gpg binded ");
}

// Back during a lesson opens the exit window, which hides the hint; a second Back closes it, and
// the same hint must return.
void TutorialJourney::ExpectTheExitWindowToPutAside(std::string_view hintKey) {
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

void TutorialJourney::ExpectTheTutorialDone() {
    for (const PlayerFlagFeature flag :
         {gameFirstStart, gameSelectCar, gameFirstMmrRace, gameFirstPersChest, cardsInstall,
          gamePersonalQuests, gamePersonalNamed, gameAccoundBindGoogle}) {
        // The flag's number goes into the message, since the loop alone would not tell which one
        // is missing.
        EXPECT_TRUE(Knows(flag)) << static_cast<int>(flag);
    }
    // A fresh visit to the hub gives a leftover lesson its chance to appear. The wait outlasts the
    // first hint's delay; without it, finding no highlight would prove nothing.
    VisitTheSettings();
    Pass(Tutorial::HubLesson::kFirstShowDelay + 0.5);
    EXPECT_FALSE(Find("tutorHighlight"));
}

}  // namespace Tavro

/*
 * Runs two lessons that follow each other through the player's flags: the chest lesson offers a
 * target only while gameFirstPersChest is unset, and the card lesson ignores screens and windows
 * until it is set. Both build on the hub lesson for their hint on the home screen, and listen for
 * opened windows to drop that hint or move on. The card lesson goes from the hub to the tuning
 * screen and then to a card window, putting a new hint in the same place at each step. Its delayed
 * steps check that their targets are still in play before touching them.
 */
#include "tutorial/scripts/card_lessons.h"

#include "framework/localization.h"
#include "framework/timer.h"
#include "game/player/chests.h"
#include "game/player/flags.h"
#include "game/player/player_state.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/buttons/sprite_button.h"
#include "game_ui/stack/screen_manager.h"
#include "screens/common/card_window/card_window.h"
#include "screens/common/card_window/upgrade_button.h"
#include "screens/common/card_window/window_header.h"
#include "screens/common/cards/owned_detail_card.h"
#include "screens/garage/tuning/owned_details_list.h"
#include "screens/garage/tuning/tuning_screen.h"
#include "screens/home/chests/chests_block.h"
#include "screens/home/home_screen.h"
#include "screens/home/menu/main_menu.h"
#include "screens/home/menu/menu_buttons.h"
#include "screens/rewards/chest_windows/slot_crate_window.h"

namespace Tavro::Tutorial {
namespace {

using namespace UI::Tutorial;
using UI::Home::Windows::Chests::SlotCrateWindow;

constexpr float kHintTextWidth = 0.8046f;

const HubLesson::Look kFirstChestLook{
    .padding = 0,
    .hintKey = "tutorial.chest.1st.hint.1",
    .hintPosition = HintPosition::top,
    .skipAlign = SkipTutorialLink::Align::Right,
    .dialogueKey = "tutorial.chest.1st.dialogue.1",
    .side = CharacterPosition::left,
    .dialogueStyle = "c:0.41sh;m:-0.10sh;z-index:10;width:0.96sh;",
    .tapStyle = "center:0.05sh;top:0.24sh;",
    .timerName = "FirstChest.ProcessMainScreen",
};

const HubLesson::Look kCardInstallLook{
    .padding = 0,
    .hintKey = "tutorial.tuning.hint.1",
    .hintPosition = HintPosition::top,
    .skipAlign = SkipTutorialLink::Align::Right,
    .dialogueKey = "tutorial.tuning.dialog.1",
    .side = CharacterPosition::left,
    .dialogueStyle = "c:0.2sh;m:-0.2sh;z-index:10;width:0.97sh;",
    .tapStyle = "center:0.02sh;top:0.07sh;",
    .tapScale = 0.5f,
    .timerName = "CardInstall.ProcessMainScreen",
};

}  // namespace

FirstChest::FirstChest() : HubLesson(PlayerFlagFeature::gameFirstPersChest, kFirstChestLook) {}

void FirstChest::BindEvents(GameState& gameState) {
    HubLesson::BindEvents(gameState);
    UI::Window::onAnyWindowOpened.Subscribe(this, &FirstChest::WindowOpened);
}

void FirstChest::UnbindEvents() {
    HubLesson::UnbindEvents();
    UI::Window::onAnyWindowOpened.Unsubscribe(this, &FirstChest::WindowOpened);
}

// Chooses what the hub's hint points at; null means that the lesson has nothing to show. With
// gameFirstMmrRace set, gameFirstPersChest unset and one chest held, the answer is slot 0; with no
// chests it is null, whatever the flags say.
UI::Element* FirstChest::PrepareHome(UI::HomeScreen& home) {
    const Flags& flags = playerFlags();
    if (!flags.GetFlag(PlayerFlagFeature::gameFirstMmrRace) ||
        flags.GetFlag(PlayerFlagFeature::gameFirstPersChest) || Player().Chests->isEmpty()) {
        return nullptr;
    }
    // The row is brought in only after the checks have passed, so a visit that they turn down
    // leaves the hub's chest row as it was.
    UI::Home::ChestsBlock::ChestsBlock& chests = home.chests();
    chests.Show();
    chests.Appear();
    return &chests.slot(0);
}

// Any window clears the hint, not just the chest's, and any window's closing leads to
// WindowClosed. Only the chest's window loses its ways out.
void FirstChest::WindowOpened(UI::Window& window) {
    ClearHint();
    if (auto* chestWindow = dynamic_cast<SlotCrateWindow*>(&window)) {
        activeWindow_ = *chestWindow;
        // The chest is dealt with in its window, which only its own buttons close.
        chestWindow->buttonClose().Hide();
        chestWindow->rect_eventAdapter().Hide();
    }
    window.onClosed.Subscribe(this, &FirstChest::WindowClosed);
}

// Only over the hub: a window closed on another screen must not leave the hub's hint over that one.
void FirstChest::WindowClosed(const UI::WindowClosed&) {
    UI::HomeScreen* home = homeScreen();
    // The pointer is tested first because both sides can be null, off the hub with no home screen,
    // and would then compare equal.
    if (home && UI::ScreenManager::Current<UI::HomeScreen>() == home) {
        ShowOnHome(*home);
    }
}

CardInstall::CardInstall() : HubLesson(PlayerFlagFeature::cardsInstall, kCardInstallLook) {}

void CardInstall::BindEvents(GameState& gameState) {
    HubLesson::BindEvents(gameState);
    UI::Window::onAnyWindowOpened.Subscribe(this, &CardInstall::WindowOpened);
}

void CardInstall::UnbindEvents() {
    HubLesson::UnbindEvents();
    UI::Window::onAnyWindowOpened.Unsubscribe(this, &CardInstall::WindowOpened);
}

// Reads the flag afresh at each call, so a lesson bound before the first chest wakes up once the
// flag is set, with no need to bind it again.
bool CardInstall::Started() const {
    return playerFlags().GetFlag(PlayerFlagFeature::gameFirstPersChest);
}

void CardInstall::ScreenChanged(const UI::ActiveScreenChanged& change) {
    if (!Started()) {
        return;
    }
    // The tuning screen is handled here and returns; any other screen goes to the base, which
    // looks after the hub part.
    if (auto* tuning = dynamic_cast<UI::TuningScreen*>(&change.screen)) {
        ShowOnTuning(*tuning);
        return;
    }
    HubLesson::ScreenChanged(change);
}

UI::Element* CardInstall::PrepareHome(UI::HomeScreen& home) {
    return &home.mainMenu().button_tuning();
}

// Called on entering the tuning screen and again when a card window closes too early. The screen
// is kept weakly, so the timer and CardWindowClosed can tell whether it is still there.
void CardInstall::ShowOnTuning(UI::TuningScreen& tuning) {
    tuningScreen_ = tuning;
    ClearHint();
    const Ref<TutorialHint> shown = Make<TutorialHint>(tuning.sparesBlock(), 0.01f, kHintTextWidth);
    shown->SetHintText(" ", HintPosition::left);
    hint = shown;
    // The exchange yields the old value, so only the first call finds false, makes the overlay
    // transparent and starts the two-second wait. Later calls show the plain hint at once, without
    // the guide's words.
    if (!std::exchange(tuningShown_, true)) {
        hint->SetOverlayType(HighlighterOverlay::transparent);
        Timer::Once(kTuningShowDelay, {this, &CardInstall::ShowTuningDialogue}, "CardInstall.ProcessTuning");
    }
}

void CardInstall::ShowTuningDialogue() {
    // The player may have left within the two seconds, so the lesson, its hint and the screen are
    // each checked before any is used.
    if (removed() || !hint.inPlay() || !tuningScreen_.inPlay()) {
        return;
    }
    const Ref<TutorialCharacterDialogue> dialogue = Make<TutorialCharacterDialogue>(
        CharacterID::redHairGirl, Localization::GetString("tutorial.tuning.dialog.2"),
        CharacterPosition::left);
    hint->Adopt(*dialogue, {"tutorialDialogue", "c:-0.37sh;m:-0.0sh;z-index:10;width:1.02sh;"});
    dialogue->Appear();
    dialogue->RemoveNextButton();
    hint->SetOverlayType(HighlighterOverlay::visible);
    const auto& spares = tuningScreen_->sparesBlock().inventary();
    // The list can be empty; the guide then speaks without the tap icon, since front() on an empty
    // list is not allowed.
    if (!spares.empty()) {
        actionIcon = spares.front()->Add<Action_Tap>({"actionTap", "center:0.00sh;top:0.14sh;"});
    }
}

void CardInstall::WindowOpened(UI::Window& window) {
    if (!Started()) {
        return;
    }
    if (auto* cardWindow = dynamic_cast<UI::CardWindow*>(&window)) {
        ShowOnCardWindow(*cardWindow);
        return;
    }
    ClearHint();
}

// Locks the card window down to a single way on. The upgrade, settings and set buttons are
// switched off and the close button is hidden; of these only the set button comes back, through
// FreeSetButton after three seconds.
void CardInstall::ShowOnCardWindow(UI::CardWindow& window) {
    ClearHint();
    cardWindow_ = window;
    // Each window starts as not freed. A true left from an earlier one would let an early closing
    // of this one end the lesson.
    setButtonFreed_ = false;
    window.upgradeButton().SetActive(false, false);
    // A card window may have no settings button, hence the pointer and the test.
    if (UI::LabelButton* settings = window.settingsButton()) {
        settings->SetActive(false, false);
    }
    window.setCardButton().SetActive(false, false);
    window.header().HideCloseButton();
    const Ref<TutorialHint> shown = Make<TutorialHint>(window.setCardButton(), 0.0f, kHintTextWidth);
    shown->SetHintText(Localization::GetString("tutorial.tuning.hint.2"), HintPosition::left);
    shown->SetOverlayType(HighlighterOverlay::transparent);
    hint = shown;
    window.onClosed.Subscribe(this, &CardInstall::CardWindowClosed);
    // Each window waits for its own timer: one closed early and opened again must not take the first one's.
    Timer::Once(kCardWindowDelay,
                {this, [this, opened = Weak<UI::CardWindow>(window)] { FreeSetButton(opened); }},
                "CardInstall.CardWindow");
}

// Acts only for the window whose timer it is. If one window opens at 0 s and closes at 1 s, and
// another opens at 2 s, the timer at 3 s finds that its window is not the current one and does
// nothing; the second window's button is freed at 5 s.
void CardInstall::FreeSetButton(const Weak<UI::CardWindow>& opened) {
    if (removed() || !opened.inPlay() || opened.get() != cardWindow_.get() || opened->closed()) {
        return;
    }
    // CardWindowClosed reads this to tell a finished lesson from an early exit, so it must change
    // together with the button.
    setButtonFreed_ = true;
    cardWindow_->setCardButton().SetActive(true, true);
    if (hint.inPlay()) {
        hint->SetOverlayType(HighlighterOverlay::visible);
    }
}

// A window closed before its set button worked again leaves no hint swallowing the touches: the lesson goes
// back to the spare cards.
void CardInstall::CardWindowClosed(const UI::WindowClosed&) {
    if (setButtonFreed_) {
        if (manager()) {
            manager()->Remove(*this);
        }
        return;
    }
    ClearHint();
    // The spares are pointed at again only if the tuning screen is still the current one. As
    // tuningShown_ is already true by then, ShowOnTuning brings back the hint but not the
    // dialogue.
    if (tuningScreen_.inPlay() && UI::ScreenManager::Current<UI::TuningScreen>() == tuningScreen_.get()) {
        ShowOnTuning(*tuningScreen_);
    }
}

}  // namespace Tavro::Tutorial

/*
 * Runs the shared course of a lesson on the home screen, where a screen change either shows the
 * hint again or takes it away. ShowOnHome gets its target from the derived lesson's PrepareHome,
 * builds the hint around it, lifts the settings button and, on the first show, starts a timer for
 * ShowDialogue. On later shows the dialogue returns at once only if fromSettings_ was set. Remove
 * gives the settings button its old z-index and lets RestoreHome undo the rest.
 */
#include "tutorial/scripts/hub_lesson.h"

#include <vector>

#include "framework/localization.h"
#include "framework/timer.h"
#include "game_ui/buttons/hub_buttons.h"
#include "game_ui/buttons/icon_button.h"
#include "game_ui/stack/screen_manager.h"
#include "screens/home/home_environment.h"
#include "screens/home/home_screen.h"
#include "screens/home/menu/main_menu.h"
#include "screens/home/menu/main_menu_button.h"
#include "screens/home/settings/settings_screen.h"
#include "ui/gui.h"

namespace Tavro::Tutorial {
namespace {

using namespace UI::Tutorial;

constexpr float kHintTextWidth = 0.8046f;

/// What lies along the hub's lower edge, beside and above the skip link's corners.
std::vector<Weak<UI::Element>> BottomControls(const UI::HomeScreen& home) {
    const auto& menu = home.mainMenu().buttons();
    std::vector<Weak<UI::Element>> controls(menu.begin(), menu.end());
    if (UI::Element* race = home.raceButton()) {
        controls.emplace_back(*race);
    }
    return controls;
}

}  // namespace

HubLesson::HubLesson(PlayerFlagFeature flag, const Look& look) : FeatureScript(flag), look_(look) {}

void HubLesson::BindEvents(GameState& gameState) {
    FeatureScript::BindEvents(gameState);
    UI::ScreenManager::onScreenChanged.Subscribe(this, &HubLesson::ScreenChanged);
}

void HubLesson::UnbindEvents() {
    FeatureScript::UnbindEvents();
    UI::ScreenManager::onScreenChanged.Unsubscribe(this, &HubLesson::ScreenChanged);
}

void HubLesson::Remove() {
    // The base call comes first because it clears the hint and unsubscribes, so no screen change
    // can bring the hint back while the hub is being restored.
    FeatureScript::Remove();
    RestoreSettingsButton();
    if (homeScreen_.inPlay()) {
        RestoreHome();
    }
}

void HubLesson::ScreenChanged(const UI::ActiveScreenChanged& change) {
    if (auto* home = dynamic_cast<UI::HomeScreen*>(&change.screen)) {
        ShowOnHome(*home);
    } else if (dynamic_cast<UI::Settings::SettingsScreen*>(&change.screen)) {
        NoteSettingsVisit();
    } else {
        ClearHint();
    }
}

void HubLesson::NoteSettingsVisit() {
    ClearHint();
    fromSettings_ = true;
}

void HubLesson::ShowOnHome(UI::HomeScreen& home) {
    ClearHint();
    // The hint covers the active interface, which is another environment's while a race is on its way.
    const UI::GUI* active = UI::GUI::active();
    if (!active || !dynamic_cast<const HomeEnvironment*>(active->environment())) {
        return;
    }
    UI::Element* target = PrepareHome(home);
    // With a null target, homeScreen_ and the settings button stay as they were. A PrepareHome
    // that gives null on the first visit must therefore leave the hub unchanged, since Remove
    // would not call RestoreHome for it.
    if (!target) {
        return;
    }
    homeScreen_ = home;
    target_ = *target;
    // The z-index is saved only for a button not seen before. On a second show the same button
    // already stands at 690, and saving that value would leave it lifted after the lesson.
    if (settingsButton_.get() != &home.settingsButton()) {
        RestoreSettingsButton();
        settingsButton_ = home.settingsButton();
        settingsZIndex_ = settingsButton_->zIndex();
    }
    const Ref<TutorialHint> shown = Make<TutorialHint>(*target, look_.padding, kHintTextWidth);
    shown->SetHintText(Localization::GetString(look_.hintKey), look_.hintPosition);
    shown->CreateSkipButton(look_.skipAlign);
    shown->skipButton()->KeepClearOf(BottomControls(home));
    hint = shown;
    settingsButton_->SetZIndex(kLiftedSettingsZIndex);
    if (!std::exchange(mainShown_, true)) {
        hint->SetOverlayType(HighlighterOverlay::transparent);
        Timer::Once(kFirstShowDelay, {this, &HubLesson::ShowDialogue}, std::string(look_.timerName));
    } else if (std::exchange(fromSettings_, false)) {
        ShowDialogue();
    }
}

void HubLesson::ShowDialogue() {
    // The timer can fire after the lesson has ended or after a screen change has cleared the hint;
    // the dialogue then has nothing to attach to.
    if (removed() || !hint.inPlay() || !target_.inPlay()) {
        return;
    }
    const Ref<TutorialCharacterDialogue> dialogue = Make<TutorialCharacterDialogue>(
        CharacterID::redHairGirl, Localization::GetString(look_.dialogueKey), look_.side);
    hint->Adopt(*dialogue, {"tutorialDialogue", std::string(look_.dialogueStyle)});
    dialogue->Appear();
    dialogue->RemoveNextButton();
    hint->SetOverlayType(HighlighterOverlay::visible);
    actionIcon = target_->Add<Action_Tap>({"actionTap", std::string(look_.tapStyle)});
    if (look_.tapScale != 1) {
        actionIcon->SetScale({look_.tapScale, look_.tapScale});
    }
}

void HubLesson::RestoreSettingsButton() {
    if (settingsButton_.inPlay()) {
        settingsButton_->SetZIndex(settingsZIndex_);
    }
}

}  // namespace Tavro::Tutorial

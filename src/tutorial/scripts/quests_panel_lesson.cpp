/*
 * Teaches the quest panel in two steps, each spoken by a dialogue that the current hint adopts.
 * ShowOnHome brings in the panel and the hint, and a timer then calls ShowDialogue, which asks for
 * the panel to be pulled. The first toggle leads through PanelToggled to ShowExplanation, whose
 * dialogue ends in Continue. Leaving the hub or opening a window clears the hint, and ShowOnHome
 * builds it anew, with mainShown_ and toggled_ recording how far the lesson has come.
 */
#include "tutorial/scripts/quests_panel_lesson.h"

#include "commands/player_commands.h"
#include "framework/localization.h"
#include "framework/timer.h"
#include "game/player/flags.h"
#include "game_ui/stack/screen_manager.h"
#include "game_ui/windows/window.h"
#include "screens/home/home_environment.h"
#include "screens/home/home_screen.h"
#include "screens/rewards/quests/quest_panel.h"
#include "tutorial/overlays/dialogues.h"
#include "tutorial/overlays/tutorial_hint.h"
#include "ui/gui.h"

namespace Tavro::Tutorial {
namespace {

using namespace UI::Tutorial;

constexpr float kHintTextWidth = 0.8046f;
constexpr std::string_view kDialogueStyle = "c:0.42sh;m:-0.05sh;z-index:10;width:0.95sh;";

}  // namespace

QuestsPanel::QuestsPanel() : FeatureScript(PlayerFlagFeature::gamePersonalQuests) {}

void QuestsPanel::BindEvents(GameState& gameState) {
    FeatureScript::BindEvents(gameState);
    UI::ScreenManager::onScreenChanged.Subscribe(this, &QuestsPanel::ScreenChanged);
    UI::Window::onAnyWindowOpened.Subscribe(this, &QuestsPanel::WindowOpened);
}

void QuestsPanel::UnbindEvents() {
    FeatureScript::UnbindEvents();
    UI::ScreenManager::onScreenChanged.Unsubscribe(this, &QuestsPanel::ScreenChanged);
    UI::Window::onAnyWindowOpened.Unsubscribe(this, &QuestsPanel::WindowOpened);
    // Empty until the first show on the hub, which is where the toggle subscription is made.
    if (questPanel_) {
        questPanel_->onToggle.Unsubscribe(this, &QuestsPanel::PanelToggled);
    }
}

void QuestsPanel::ScreenChanged(const UI::ActiveScreenChanged& change) {
    if (auto* home = dynamic_cast<UI::HomeScreen*>(&change.screen)) {
        ShowOnHome(*home);
        return;
    }
    ClearHint();
}

// A window over the hub, such as the exit window that the back key opens there, puts the lesson aside until
// it closes: no window lies beneath the guide.
void QuestsPanel::WindowOpened(UI::Window& window) {
    ClearHint();
    window.onClosed.Subscribe(this, &QuestsPanel::WindowClosed);
}

void QuestsPanel::WindowClosed(const UI::WindowClosed&) {
    UI::HomeScreen* home = homeScreen_.get();
    // UnbindEvents does not drop the subscription to a window's closing, so this call can come
    // after the lesson has ended. The home screen must also be the current one, or the hint would
    // be built for a screen that the player has left. Until ShowOnHome has passed its checks once,
    // homeScreen_ is empty and a closing window shows nothing.
    if (!removed() && home && UI::ScreenManager::Current<UI::HomeScreen>() == home) {
        ShowOnHome(*home);
    }
}

void QuestsPanel::ShowOnHome(UI::HomeScreen& home) {
    ClearHint();
    // The old dialogue was adopted by the hint that ClearHint has just released, so only the
    // reference is left to drop.
    dialogue_ = nullptr;
    const UI::GUI* active = UI::GUI::active();
    if (!active || !dynamic_cast<const HomeEnvironment*>(active->environment()) ||
        !playerFlags().GetFlag(PlayerFlagFeature::cardsInstall)) {
        return;
    }
    homeScreen_ = home;
    UI::QuestPanel& panel = home.questPanel();
    panel.Show();
    panel.Appear();
    const Ref<TutorialHint> shown = Make<TutorialHint>(panel, -0.01f, kHintTextWidth);
    // The guide stands beside the panel, so the short bubble under it leaves her room.
    shown->FitBubbleToText().SetHintText(Localization::GetString("tutorial.quests.hint.1"),
                                         HintPosition::bottom);
    hint = shown;
    // The timer and the toggle subscription are set up on the first show only. A return to the hub
    // before the panel has been pulled shows the hint without starting a second timer.
    if (!std::exchange(mainShown_, true)) {
        hint->SetOverlayType(HighlighterOverlay::transparent);
        Timer::Once(kFirstShowDelay, {this, &QuestsPanel::ShowDialogue}, "QuestsPanel.ProcessMainScreen");
        questPanel_ = panel;
        panel.onToggle.Subscribe(this, &QuestsPanel::PanelToggled);
    } else if (toggled_) {
        // Nothing else would end the lesson now, and only the panel takes touches.
        ShowExplanation();
    }
}

void QuestsPanel::ShowDialogue() {
    // Leaving the hub or opening a window during the three seconds clears the hint, and the
    // delayed call then does nothing.
    if (removed() || !hint.inPlay()) {
        return;
    }
    dialogue_ = Make<TutorialCharacterDialogue>(CharacterID::redHairGirl,
                                                Localization::GetString("tutorial.quests.dialog.1"),
                                                CharacterPosition::right);
    hint->Adopt(*dialogue_, {"tutorialDialogue", std::string(kDialogueStyle)});
    dialogue_->Appear();
    dialogue_->RemoveNextButton();
    hint->SetOverlayType(HighlighterOverlay::visible);
    actionIcon = hint->Add<Action_Drag>({"actionDrag", "center:-0.2sh;top:0.16sh;z-index:20;"},
                                        Action_Drag::DragDirection::bottom);
}

void QuestsPanel::PanelToggled(bool) {
    // One toggle is enough to move the lesson on, so closing the panel later does not start the
    // explanation again.
    if (questPanel_) {
        questPanel_->onToggle.Unsubscribe(this, &QuestsPanel::PanelToggled);
    }
    if (removed() || !hint.inPlay()) {
        return;
    }
    toggled_ = true;
    ShowExplanation();
}

void QuestsPanel::ShowExplanation() {
    UI::Element::Release(dialogue_);
    if (!hint.inPlay()) {
        return;
    }
    // Only the hint's text goes. The hint itself must stay in play, because it adopts the second
    // dialogue just below.
    hint->RemoveHint();
    hint->SetOverlayType(HighlighterOverlay::visible);
    dialogue_ = Make<TutorialCharacterDialogue>(CharacterID::redHairGirl,
                                                Localization::GetString("tutorial.quests.dialog.2"),
                                                CharacterPosition::right);
    hint->Adopt(*dialogue_, {"tutorialDialogue", std::string(kDialogueStyle)});
    dialogue_->Appear();
    UI::Element::Release(actionIcon);
    // Unlike ShowDialogue, this step leaves the next button in place, as the tap on it is what
    // leads to Continue.
    dialogue_->onContinue.Subscribe(this, &QuestsPanel::Continue);
}

void QuestsPanel::Continue(DialogueContinue&) {
    // Nothing here removes the script. That happens in FeatureScript::FlagsChanged, once the
    // lesson's flag reads as set.
    Send<FeatureGotIt>(FeatureFlag);
    if (questPanel_.inPlay()) {
        questPanel_->ClosePanel(true);
    }
}

}  // namespace Tavro::Tutorial

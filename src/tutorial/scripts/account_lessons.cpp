#include "tutorial/scripts/account_lessons.h"

#include <string>

#include "commands/player_commands.h"
#include "framework/localization.h"
#include "framework/timer.h"
#include "game/player/common_data.h"
#include "game/player/player_state.h"
#include "game/player/social_data.h"
#include "game/player/statistic.h"
#include "game_ui/buttons/button_styles.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/stack/screen_manager.h"
#include "game_ui/windows/window.h"
#include "screens/home/change_name_window.h"
#include "screens/home/home_screen.h"
#include "screens/home/player_info_block.h"
#include "tutorial/overlays/dialogues.h"
#include "tutorial/overlays/tutorial_hint.h"
#include "ui/text/label.h"
#include "ui/text/markup.h"

namespace Tavro::Tutorial {
namespace {

using namespace UI::Tutorial;

constexpr float kHintTextWidth = 0.8046f;
constexpr std::string_view kDialogueStyle = "c:0.42sh;m:-0.05sh;z-index:10;width:0.95sh;";

/// The name that the server gives a new player.
std::string DefaultName() {
    return "usr" + std::to_string(Player().Uid());
}

}  // namespace

NamePlayer::NamePlayer() : FeatureScript(PlayerFlagFeature::gamePersonalNamed) {}

void NamePlayer::BindEvents(GameState& gameState) {
    FeatureScript::BindEvents(gameState);
    Player().Statistic->winsCount.BindObserver(this, &NamePlayer::WinsCountChanged);
}

void NamePlayer::UnbindEvents() {
    FeatureScript::UnbindEvents();
    Player().Statistic->winsCount.RemoveObserver(this, &NamePlayer::WinsCountChanged);
    UI::ScreenManager::onScreenChanged.Unsubscribe(this, &NamePlayer::ScreenChanged);
    UI::Window::onAnyWindowOpened.Unsubscribe(this, &NamePlayer::WindowOpened);
}

// The arena is compared as it stood at the change before, so that the hint never comes on the race that
// brought the player into the arena.
void NamePlayer::WinsCountChanged(const int&) {
    if (!UI::HomeScreen::exists()) {
        return;
    }
    if (Player().Common->name.value() != DefaultName()) {
        Finish();
        return;
    }
    if (prevArena_ < kTargetArena) {
        prevArena_ = Player().Common->maxArenaIndex.value();
        return;
    }
    needShowHint_ = true;
    if (!std::exchange(listening_, true)) {
        UI::ScreenManager::onScreenChanged.Subscribe(this, &NamePlayer::ScreenChanged);
    }
}

void NamePlayer::ScreenChanged(const UI::ActiveScreenChanged& change) {
    if (!dynamic_cast<UI::HomeScreen*>(&change.screen) || !needShowHint_ || UI::Window::windowOpenned) {
        return;
    }
    // No other hub window opens over the hint.
    UI::Window::windowOpenned = true;
    ShowHint();
    UI::Window::onAnyWindowOpened.Unsubscribe(this, &NamePlayer::WindowOpened);
    UI::Window::onAnyWindowOpened.Subscribe(this, &NamePlayer::WindowOpened);
}

void NamePlayer::ShowHint() {
    needShowHint_ = false;
    ClearHint();
    hint = Make<TutorialHint>(UI::HomeScreen::current().playerInfo(), -0.01f, kHintTextWidth);
    hint->SetHintText("", HintPosition::bottom);
    hint->SetOverlayType(HighlighterOverlay::onlySelection);
    if (!std::exchange(mainShown_, true)) {
        Timer::Once(kDialogueDelay, {this, &NamePlayer::ShowDialogue},
                    "NamePlayer.WinsCountChanged.ShowDialogue");
    }
}

void NamePlayer::ShowDialogue() {
    if (removed() || !hint.inPlay() || dialogue_.inPlay()) {
        return;
    }
    dialogue_ = Make<TutorialCharacterDialogue>(CharacterID::redHairGirl,
                                                Localization::GetString("tutorial.name.dialog.1"),
                                                CharacterPosition::right);
    hint->Adopt(*dialogue_, {"tutorialDialogue", std::string(kDialogueStyle)});
    dialogue_->label().Top(ScreenHeight(0.025f));
    dialogue_->Appear();
    dialogue_->RemoveNextButton();
}

// Only the name window leads on. Another one, such as the exit window that the back key opens on the hub,
// puts the guide aside until it closes, as in the hub's other lessons: a window never lies beneath the hint.
void NamePlayer::WindowOpened(UI::Window& window) {
    ClearHint();
    auto* nameWindow = dynamic_cast<UI::Home::ChangeNameWindow*>(&window);
    if (!nameWindow) {
        window.onClosed.Subscribe(this, &NamePlayer::OtherWindowClosed);
        return;
    }
    nameWindow->RemoveCloseButton();
    nameWindow->onClosed.Subscribe(this, &NamePlayer::NameWindowClosed);
}

// That window gave the hub back as it closed; the lesson holds it again, and the guide, whose words are the
// only ones of this hint, speaks again at once.
void NamePlayer::OtherWindowClosed(const UI::WindowClosed&) {
    if (removed() || !UI::ScreenManager::Current<UI::HomeScreen>()) {
        return;
    }
    UI::Window::windowOpenned = true;
    ShowHint();
    ShowDialogue();
}

void NamePlayer::NameWindowClosed(const UI::WindowClosed&) {
    Finish();
    UI::Window::windowOpenned = false;
}

void NamePlayer::Finish() {
    if (manager()) {
        manager()->Remove(*this);
    }
    Send<FeatureGotIt>(FeatureFlag);
}

BindGoogleAccount::BindGoogleAccount() : FeatureScript(PlayerFlagFeature::gameAccoundBindGoogle) {}

void BindGoogleAccount::BindEvents(GameState& gameState) {
    FeatureScript::BindEvents(gameState);
    Player().Common->rating.BindObserver(this, &BindGoogleAccount::RatingChanged);
}

void BindGoogleAccount::UnbindEvents() {
    FeatureScript::UnbindEvents();
    Player().Common->rating.RemoveObserver(this, &BindGoogleAccount::RatingChanged);
    UI::ScreenManager::onScreenChanged.Unsubscribe(this, &BindGoogleAccount::ScreenChanged);
    UI::Window::onAnyWindowOpened.Unsubscribe(this, &BindGoogleAccount::WindowOpened);
}

void BindGoogleAccount::RatingChanged(const int& rating) {
    if (!UI::HomeScreen::exists()) {
        return;
    }
    if (Player().Social->GameServices->State.value() != SocialNetworkState::NotBinded) {
        if (manager()) {
            manager()->Remove(*this);
        }
        Send<FeatureGotIt>(FeatureFlag);
        return;
    }
    if (rating < targetRating) {
        return;
    }
    needShowDialogue_ = true;
    if (!std::exchange(listening_, true)) {
        UI::ScreenManager::onScreenChanged.Subscribe(this, &BindGoogleAccount::ScreenChanged);
    }
}

void BindGoogleAccount::ScreenChanged(const UI::ActiveScreenChanged& change) {
    if (!needShowDialogue_) {
        return;
    }
    if (dynamic_cast<UI::HomeScreen*>(&change.screen)) {
        ShowOffer();
    } else {
        ClearHint();
    }
}

void BindGoogleAccount::ShowOffer() {
    if (UI::Window::windowOpenned) {
        return;
    }
    UI::Window::windowOpenned = true;
    ClearHint();
    UI::Window::onAnyWindowOpened.Unsubscribe(this, &BindGoogleAccount::WindowOpened);
    UI::Window::onAnyWindowOpened.Subscribe(this, &BindGoogleAccount::WindowOpened);
    if (!std::exchange(mainShown_, true)) {
        Timer::Once(kDialogueDelay, {this, &BindGoogleAccount::ShowDialogue},
                    "BindGoogleAccount.RatingChanged.ShowDialogue");
    }
}

void BindGoogleAccount::ShowDialogue() {
    if (removed() || windowsAside_ > 0 || dialogue_.inPlay()) {
        return;
    }
    // The player has left the hub meanwhile: the offer waits for the next visit, and holds nothing till then.
    if (!UI::ScreenManager::Current<UI::HomeScreen>()) {
        UI::Window::windowOpenned = false;
        UI::Window::onAnyWindowOpened.Unsubscribe(this, &BindGoogleAccount::WindowOpened);
        mainShown_ = false;
        return;
    }
    needShowDialogue_ = false;
    const std::string text = Localization::GetFormatetString("tutorial.bindAccount.dialog.1",
                                                             UI::LiteralText(Player().Common->name.value()));
    // The dialogue rides on its hint, above the dimmed layer, and only its window is the hole: the dialogue's
    // box reaches up past the window for the guide's head, and a hole that size would leave a band of the
    // hub's upper row undimmed.
    dialogue_ = Make<TutorialCharacterDialogue>(CharacterID::redHairGirl, text, CharacterPosition::right);
    hint = Make<TutorialHint>(dialogue_->window(), -0.01f, kHintTextWidth);
    hint->Adopt(*dialogue_, {"tutorialDialogue", std::string(kDialogueStyle)});
    hint->SetHintText("", HintPosition::bottom);
    hint->SetOverlayType(HighlighterOverlay::onlySelection);
    dialogue_->Appear();
    dialogue_->RemoveNextButton();
    accountButton_ = dialogue_->Add<UI::LabelButton>(
        {"accountButton", "l:0.15sh;b:0.03sh;w:0.3sh;h:0.1sh;z-index:15;"}, UI::ButtonStyles::GreenButton(),
        0.06f, "tutorial.bindAccount.button", true);
    accountButton_->label().Middle(ScreenHeight(-0.01f));
    accountButton_->Appear();
    accountButton_->SetAction({this, &BindGoogleAccount::SignIn}, true);
}

// A window that opens over the hub anyway, such as the exit window that the back key opens there, would lie
// beneath the offer, and would give the hub back as it closed. So the offer steps aside for it, and comes
// back and holds the hub again once it has gone.
void BindGoogleAccount::WindowOpened(UI::Window& window) {
    ++windowsAside_;
    ClearHint();
    UI::Element::Release(dialogue_);
    window.onClosed.Subscribe(this, &BindGoogleAccount::WindowClosed);
}

void BindGoogleAccount::WindowClosed(const UI::WindowClosed&) {
    if (--windowsAside_ > 0 || removed()) {
        return;
    }
    needShowDialogue_ = true;
    UI::Window::windowOpenned = true;
    ShowDialogue();
}

// The lesson is over whatever comes of the sign-in, which the player's binding carries on by itself.
void BindGoogleAccount::SignIn() {
    UI::Window::windowOpenned = false;
    Player().Social->GameServices->TryBind({this, [](SocialNetworkBindingResult) {}});
    ClearHint();
    UI::Element::Release(dialogue_);
    if (manager()) {
        manager()->Remove(*this);
    }
    Send<FeatureGotIt>(FeatureFlag);
}

}  // namespace Tavro::Tutorial

/*
 * Runs the home environment's navigation: one current screen, a stack of covered ones, and a lock
 * that admits one transition at a time. A push, replacement or pop takes the lock, deactivates the
 * current screen, and enters the next one from the completion callback. `Enter` makes that screen
 * current, announces it, activates it, and releases the lock once activation reports back.
 * Clearing the stack differs: it enters the bottom screen without waiting for the others to finish
 * leaving.
 */
#include "game_ui/stack/screen_manager.h"

#include <stdexcept>

#include "framework/services/metrics_controller.h"
#include "framework/type_name.h"
#include "game_ui/navigator.h"
#include "game_ui/top_bar/top_bar.h"
#include "ui/environment.h"
#include "ui/gui.h"

namespace Tavro::UI {
namespace {

/// Over a single screen the back button already leads home.
constexpr std::size_t kHomeButtonDepth = 2;

Weak<ScreenManager> lastMade;

void Discard(const Ref<Screen>& screen) {
    if (screen.inPlay()) {
        screen->Remove();
    }
}

}  // namespace

void StartupScreenRequest::ReplaceStartupScreen(Ref<Screen> replaced) {
    if (replacedScreen_) {
        throw std::logic_error("Setartup screen is already replaced");
    }
    replacedScreen_ = std::move(replaced);
}

ScreenManager& ScreenManager::instance() {
    return *lastMade;
}

// A screen is built on the active GUI. An environment that is made takes that up at once, a frame before it
// is pushed, and the home environment's GUI has it again only when the home environment is current again.
bool ScreenManager::AllowChange() {
    // The tests run from left to right, and `inPlay` must come first because the later ones
    // dereference the manager, which may be gone.
    return lastMade.inPlay() && !lastMade->locked_ && lastMade->environment_->activated() &&
           GUI::active() == lastMade->environment_->gui();
}

ScreenManager::ScreenManager(Environment& environment) : environment_(environment) {
    lastMade = this;
    // No top bar has been set yet, so `SetActiveScreen` skips the bar for this first screen.
    InitStartupScreen();
    environment.eventProcessing.Subscribe(this, &ScreenManager::Environment_eventProcessing);
}

void ScreenManager::InitStartupScreen() {
    StartupScreenRequest request;
    // A handler has to be subscribed before the manager is made, as the request is raised just
    // this once. The home screen is built only if nobody supplied a replacement.
    EvensManager::Execute(onStartupRequest, request, "ScreenManager.InitStartupScreen");
    const Ref<Screen> screen =
        request.replacedScreen() ? request.replacedScreen() : Navigator::MakeHomeScreen();
    SetActiveScreen(screen);
    screen->SetManager(this);
    // The first screen does not go through `Enter`, so the lock is not held while it appears.
    screen->Activation({});
}

void ScreenManager::Remove() {
    if (removed()) {
        return;
    }
    // Marks the manager as removed before the screens go, so that a transition callback arriving
    // later finds `removed()` true and does not enter another screen.
    Object::Remove();
    Discard(currentScreen_);
    for (const Ref<Screen>& screen : std::exchange(screenStack_, {})) {
        Discard(screen);
    }
}

void ScreenManager::PushScreen(const Ref<Screen>& screen) {
    if (!BeginTransitionTo(*screen)) {
        return;
    }
    // The old screen joins the stack before it has faded out, so `depth()` already counts it when
    // the callback runs. From the hub, the first push gives depth 1 and no home button; the second
    // gives 2 and enables it.
    screenStack_.push_back(currentScreen_);
    currentScreen_->Deactivation({this, [this, screen] {
                                      Enter(screen);
                                      if (depth() >= kHomeButtonDepth) {
                                          EnableHomeButton();
                                      }
                                  }});
}

void ScreenManager::ReplaceScreen(const Ref<Screen>& screen) {
    if (!BeginTransitionTo(*screen)) {
        return;
    }
    // `Enter` overwrites `currentScreen_`, so the old screen is captured here to be discarded
    // afterwards. The stack is untouched, and with it the depth and the home button.
    currentScreen_->Deactivation({this, [this, screen, replaced = currentScreen_] {
                                      Enter(screen);
                                      Discard(replaced);
                                  }});
}

void ScreenManager::PopScreen() {
    // An empty stack throws even during a transition; with screens beneath, a pop asked for during
    // a transition is silently dropped.
    if (screenStack_.empty()) {
        throw std::logic_error("SCREEN stack empty");
    }
    if (!locked_ && currentScreen_->TryDeactivate()) {
        locked_ = true;
        currentScreen_->Deactivation({this, &ScreenManager::ReturnToPrevious});
    }
}

void ScreenManager::ReturnToPrevious() {
    if (removed()) {
        return;
    }
    Discard(currentScreen_);
    const Ref<Screen> previous = screenStack_.back();
    screenStack_.pop_back();
    Enter(previous);
    // The mirror of the push: going from depth 2 to 1 disables the home button.
    if (depth() < kHomeButtonDepth) {
        DisableHomeButton();
    }
}

void ScreenManager::PopCurrentScreen(const Screen* screen) {
    // A screen that asks to close itself after it has been covered or replaced is ignored, so it
    // cannot pop the one above it.
    if (currentScreen_ == screen) {
        PopScreen();
    }
}

bool ScreenManager::TryPop() {
    if (screenStack_.empty()) {
        return false;
    }
    // A screen that agrees is asked once more by the pop itself.
    if (currentScreen_->TryDeactivate()) {
        PopScreen();
    }
    return true;
}

void ScreenManager::ClearScreenStack(Action onComplited) {
    // In these two cases `onComplited` is dropped without being run.
    if (screenStack_.empty() || locked_) {
        return;
    }
    Screen& leaving = *currentScreen_;
    if (!leaving.TryDeactivate()) {
        throw std::logic_error("Clear SCREEN stack exception. Deactivation fail " +
                               TypeName(typeid(leaving)));
    }
    locked_ = true;
    leaving.Deactivation({this, [screen = currentScreen_] { Discard(screen); }});
    // Those between were deactivated when they were covered, and are so again; a screen gives its camera
    // back only once (see `Screen::PopCameraController`).
    for (; screenStack_.size() > 1; screenStack_.pop_back()) {
        const Ref<Screen> covered = screenStack_.back();
        covered->Deactivation({this, [covered] { Discard(covered); }});
    }
    // The exchange empties the stack first, so `depth()` is 0 when the bottom screen is announced.
    // The old vector lives until `Enter` returns, which keeps the reference to its front valid.
    Enter(std::exchange(screenStack_, {}).front(), std::move(onComplited));
}

void ScreenManager::EscapeHomeScreen() {
    if (locked_) {
        return;
    }
    // `ClearScreenStack` leaves the home button as it is, so it is disabled here.
    DisableHomeButton();
    ClearScreenStack();
    environment_->ClearEscapeActionsStack();
    environment_->ClearCameraController();
}

void ScreenManager::Update() {
    currentScreen_->Update();
}

void ScreenManager::SetTopBarTitle(std::string_view title) {
    if (topBar_.inPlay()) {
        topBar_->SetTitle(title);
    }
}

void ScreenManager::EnableHomeButton() {
    topBar_->EnableHomeButton();
}

void ScreenManager::DisableHomeButton() {
    topBar_->DisableHomeButton();
}

bool ScreenManager::BeginTransitionTo(Screen& screen) {
    if (locked_) {
        // It is on the GUI already, where it would take the touches unseen.
        screen.Remove();
        return false;
    }
    // Only the callback in `Enter` releases this, so each path that sets it has to end there.
    locked_ = true;
    screen.SetManager(this);
    return true;
}

void ScreenManager::Enter(const Ref<Screen>& screen, Action onEntered) {
    // The manager can be removed while the old screen fades. A pushed screen is then neither
    // current nor on the stack, where `Remove` would have found it, so it is discarded here.
    if (removed()) {
        return Discard(screen);
    }
    SetActiveScreen(screen);
    screen->Activation({this, [this, onEntered] {
                            // Unlocked before the callback runs, so that the callback may itself
                            // start a transition.
                            locked_ = false;
                            onEntered();
                        }});
}

void ScreenManager::SetActiveScreen(const Ref<Screen>& screen) {
    currentScreen_ = screen;
    if (topBar_) {
        if (topBar_->consumablesExpanded()) {
            topBar_->ExpandConsumables();
        }
        topBar_->SetTopBarMode(screen->topBarMode());
    }
    // Listeners hear of the screen before `Enter` activates it, so they act as its appearance
    // begins and must not expect `activated()` to be true.
    AnnounceScreen();
    MetricsController::LogCustomEvent("navigation", {"screen", screen->name()});
}

void ScreenManager::AnnounceScreen() const {
    EvensManager::Execute(onScreenChanged, {*currentScreen_}, "activeScreenChanged");
}

void ScreenManager::Environment_eventProcessing(Environment& /*environment*/, EnvironmentState state) {
    if (state == EnvironmentState::deactivation) {
        susended_ = true;
    } else if (state == EnvironmentState::activation && std::exchange(susended_, false)) {
        AnnounceScreen();
    }
}

}  // namespace Tavro::UI

/*
 * Ties the home environment's screen stack to its top bar, its 3D picture and the back key.
 * `Created` builds the screen manager and then the bar, and from then on each announced screen
 * change decides whether the garage is frozen and whether the back button is enabled. A frame
 * updates the base GUI first and the current screen after it. The latest instance is held in a
 * weak static, so `current()` does not prolong its life.
 */
#include "game_ui/stack/home_gui.h"

#include "framework/application.h"
#include "game/player/consumables.h"
#include "game/player/player_state.h"
#include "game_ui/navigator.h"
#include "game_ui/stack/screen_manager.h"
#include "game_ui/top_bar/top_bar.h"
#include "ui/camera/camera3d.h"
#include "ui/environment.h"

namespace Tavro::UI {
namespace {

Weak<HomeGUI> lastMade;

}  // namespace

HomeGUI& HomeGUI::current() {
    return *lastMade;
}

const AnimationCurve& HomeGUI::shakeCurve() {
    static const AnimationCurve curve{
        {0, 0, -0.1734507f, -0.1734507f},
        {0.07043828f, -0.01215638f, 0.003626213f, 0.003626213f},
        {0.1391965f, 0.01005479f, 0.001168385f, 0.001168385f},
        {0.2145859f, -0.00694314f, -0.00148214f, -0.00148214f},
        {0.3094047f, 0.00755252f, 0.001817269f, 0.001817269f},
        {0.3888714f, -0.005965519f, 0.006455001f, 0.006455001f},
        {0.4638594f, 0.0002398381f, 0.01214662f, 0.01214662f},
        {0.666266f, 9.206333e-05f, 0.0008207801f, 0.0008207801f},
        {0.7290316f, 0.008766229f, -0.0351488f, -0.0351488f},
        {0.7876095f, -0.005718881f, 0.0109153f, 0.0109153f},
        {0.8418964f, 0.007621327f, 0.01639853f, 0.01639853f},
        {0.9015073f, -0.004946809f, 0.002017928f, 0.002017928f},
        {0.9542516f, 0.006199285f, 0.01230408f, 0.01230408f},
        {0.9999657f, 1.958082e-05f, -0.1351815f, -0.1351815f},
    };
    return curve;
}

HomeGUI::HomeGUI(Environment& homeEnv) : GUI(homeEnv) {
    lastMade = this;
}

void HomeGUI::Created() {
    GUI::Created();
    environment()->PushEscapeAction({this, &HomeGUI::DefaulEscapeAction});
    screenManager_ = Make<ScreenManager>(*environment());
    topBar_ = rootNode().Add<Top::TopBar>({});
    screenManager_->SetTopBar(topBar_);

    // The manager opens its first screen inside its own constructor, before this object has
    // subscribed, so that announcement is missed and the handler is called once by hand. The
    // handler uses `topBar_`, so the bar has to exist by now.
    ScreenChanged({screenManager_->currentScreen()});
    ScreenManager::onScreenChanged.Subscribe(this, &HomeGUI::ScreenChanged);
    Player().Consumables->onCoinsComing.Subscribe(
        this, [this](Currency currency, int count) { SpawnCoins(currency, count); });
}

void HomeGUI::Update() {
    GUI::Update();
    screenManager_->Update();
}

void HomeGUI::Remove() {
    // The screens go before `GUI::Remove` runs on the GUI that holds their containers.
    screenManager_->Remove();
    GUI::Remove();
}

void HomeGUI::SetTopBarTitle(std::string_view titleText) {
    topBar_->SetTitle(titleText);
}

void HomeGUI::SetTopCustomContent(Element& content) {
    topBar_->SetCustomContent(content);
}

void HomeGUI::SpawnCoins(Currency currency, int count, Vector2 spawnPosition) {
    topBar_->SpawnConsumable(currency, count, spawnPosition);
}

void HomeGUI::StopRendering() {
    // The flag changes even when there is no 3D camera, so it follows the last request; a repeated
    // call stops here and does not reach the camera.
    if (!std::exchange(renderingStopped_, true) && camera3d()) {
        // The screen covers the garage whole, so a last picture of it would never be seen.
        camera3d()->FreezeRendering();
    }
}

void HomeGUI::ContinueRendering() {
    if (std::exchange(renderingStopped_, false) && camera3d()) {
        camera3d()->ContinueRendering();
    }
}

void HomeGUI::ScreenChanged(const ActiveScreenChanged& event) {
    event.screen.StopRendering() ? StopRendering() : ContinueRendering();
    event.screen.isHub() ? topBar_->DesableBackButton() : topBar_->EnableBackButton();
}

bool HomeGUI::DefaulEscapeAction() {
    // `TryPop` gives false only for an empty stack. A screen that refuses to close, or a pop
    // dropped during a transition, still counts as handled, so the exit window stays shut.
    if (!screenManager_->TryPop()) {
        Application::ExecuteAfterUpdate({this, [] { Navigator::OpenExitWindow(); }});
    }
    return false;
}

}  // namespace Tavro::UI

/*
 * Builds the game on its model, loads it, and sets up one GUI environment with a full-screen
 * container that the UI tests add their widgets to. The order counts: texts, fonts and atlases
 * come before the load, and the environment is pushed before its GUI is used. Key presses and
 * pictures then go through that running stage.
 */
#include "tests/game_ui/support/game_ui_test.h"

#include <fmt/core.h>

#include "engine/input/virtual_input.h"
#include "engine/render/graphics.h"
#include "framework/localization.h"
#include "game_ui/buttons/button_updater.h"
#include "ui/sprites/atlas.h"
#include "ui/text/font.h"

namespace Tavro {
namespace {

constexpr const char* kAtlases[] = {"arena", "buttons", "cards", "cars",    "chests", "main",
                                    "race",  "season",  "shop",  "styling", "tuning", "events"};

}  // namespace

StageEnvironment::StageEnvironment() {
    SetGui(Make<UI::GUI>(*this));
}

GameUiTest::GameUiTest(int width, int height)
    : WatchedTest(width, height),
      RunningSdk(runtime()),
      ScriptedGame(static_cast<WatchedTest&>(*this)),
      Hands(static_cast<Engine::HeadlessEngine&>(*this)) {
    Localization::ParceResourceFolder("en", Localization::kFallbackFolder);
    for (const char* name : {"ReformaGroteskDemi", "Roboto", "Ubuntu"}) {
        UI::Font::AddFont(name, UI::Font::CreateDistanceFeildFont({name}));
    }
    UI::Font::SetDefault(UI::Font::Get("ReformaGroteskDemi"));
    for (const char* atlas : kAtlases) {
        UI::Atlas::LockTemporary(fmt::format("textures/gui/atlas/{}/", atlas), atlas);
    }
    Load();
    // Set before the environment is made, so that the factory is already in place when its GUI is
    // built. The destructor clears it, as a static would outlast the test.
    Environment::makeButtonUpdater = UI::ButtonUpdater::Create;
    environment_ = Make<StageEnvironment>();
    Environment::PushEnvironment(environment_);
    Step();
    UI::GUI::tapZoneSize = 0.02f * UI::GUI::screenHeight();
    screen_ = gui().rootNode().Add<UI::Rect>({"screen", "size:100%;"});
    Step();
}

GameUiTest::~GameUiTest() {
    Environment::makeButtonUpdater = nullptr;
}

void GameUiTest::PressBack() {
    Engine::VirtualInput::PressKey(Engine::Key::escape);
    StepFrames(2);
}

Engine::Image GameUiTest::Picture() {
    Draw();
    return Engine::Graphics::ReadScreen();
}

}  // namespace Tavro

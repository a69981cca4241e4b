#pragma once

#include "engine/render/image.h"
#include "tests/game/support/game_test.h"
#include "tests/ui/support/hands.h"
#include "ui/environment.h"
#include "ui/gui.h"
#include "ui/rect.h"
#include "ui/sdk.h"

namespace Tavro {

/// An environment of one GUI, as the home environment is to the screens.
class StageEnvironment final : public Environment {
public:
    StageEnvironment();
};

/// The framework and the toolkit, made before the game that needs them.
struct RunningSdk {
    explicit RunningSdk(Engine::Runtime& runtime) : sdk(runtime) {}
    UI::Sdk sdk;
};

/// The game's interface on the model: the baked atlases and fonts, one current environment whose buttons are
/// stepped, the player loaded, and hands to touch it with. Fails on any report it does not expect, so a test
/// that draws a sprite still missing from the atlases takes its reports.
class GameUiTest : public WatchedTest, private RunningSdk, public ScriptedGame, public UI::Hands {
protected:
    explicit GameUiTest(int width = 1280, int height = 720);
    ~GameUiTest() override;

    StageEnvironment& environment() const { return *environment_; }
    UI::GUI& gui() const { return *environment_->gui(); }
    /// A container that covers the screen.
    UI::Element& screen() const { return *screen_; }

    template <class T = UI::Rect, class... Args>
    Ref<T> Add(UI::Placement placement, Args&&... args) {
        return screen().Add<T>(placement, std::forward<Args>(args)...);
    }

    /// Presses the back key, and runs the frames that answer it.
    void PressBack();
    /// Runs a frame and draws it.
    Engine::Image Picture();

private:
    Ref<StageEnvironment> environment_;
    Ref<UI::Element> screen_;
};

}  // namespace Tavro

/*
 * Opens small test windows through the game UI fixture, runs time forward and checks how fading,
 * closing, removal and the back key behave. One test follows a bare canvas window from its fade-in
 * to its removal. The others stack two titled windows over an escape action registered before
 * them, so a back press that no window takes is counted in backOnScreen. A closed window stays
 * until time has run, so the tests let it settle before they look at what lies beneath.
 */
#include "game_ui/windows/large_titled_window.h"
#include "tests/game_ui/support/game_ui_test.h"

namespace Tavro::UI {
namespace {

class Note final : public LargeTitledWindow {
public:
    explicit Note(std::string_view name) : LargeTitledWindow(name, name, 0.6f, 0.4f) {}
};

class Panelled final : public CanvasWindow {
public:
    Panelled() : CanvasWindow(0.5f, 0.3f) { title = Add<Rect>({"title", "size:50%;"}); }

    Ref<Rect> title;
};

TEST_F(GameUiTest, ACanvasWindowFadesOnItsOwnPanelAndGoesSoonAfterItCloses) {
    // Held weakly, so the test does not keep the window alive and the empty handle at the end
    // proves that nothing else does.
    const Weak<Panelled> window = OpenWindow<Panelled>();
    RunFor(0.2);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->background().name(), "Background");
    EXPECT_EQ(window->background().zIndex(), 400);
    EXPECT_FLOAT_EQ(window->background().color().a, 1);
    EXPECT_FLOAT_EQ(window->title->color().a, 1);

    int closings = 0;
    window->onClosed.Subscribe(owner, [&] { ++closings; });
    window->Close();
    window->Close();
    // By 0.16 s the fade is over but the window still stands; 0.15 s more, 0.31 s in all, and it
    // is gone.
    RunFor(0.16);
    ASSERT_TRUE(window);
    EXPECT_FLOAT_EQ(window->background().color().a, 0);
    EXPECT_FALSE(window->removed()) << "not before its timer";
    RunFor(0.15);
    EXPECT_FALSE(window) << "removed with its panel, and held by nothing";
    EXPECT_EQ(closings, 1);
}

/// Windows over windows, as a shop window opens a shortfall window over itself.
class StackedWindows : public GameUiTest {
protected:
    StackedWindows() {
        environment().PushEscapeAction({owner, [this] {
                                            ++backOnScreen;
                                            return false;
                                        }});
    }

    // The strong reference lets a test ask removed() of a window that has already left the screen.
    Ref<Note> Open(std::string_view name) {
        const Ref<Note> window = OpenWindow<Note>(name);
        // The title strip and the close button are drawn by another hand.
        TakeReports();
        return window;
    }

    /// Lets a closing window go.
    void Settle() { RunFor(0.3); }

    int backOnScreen = 0;
};

TEST_F(StackedWindows, TheBackKeyClosesTheTopWindowFirst) {
    const Ref<Note> below = Open("below");
    const Ref<Note> above = Open("above");
    PressBack();
    EXPECT_TRUE(above->closed());
    EXPECT_FALSE(below->closed());
    Settle();
    EXPECT_TRUE(above->removed());

    PressBack();
    EXPECT_TRUE(below->closed());
    Settle();
    PressBack();
    EXPECT_EQ(backOnScreen, 1) << "with the windows gone the key reaches the screen";
}

TEST_F(StackedWindows, AWindowClosedBeneathAnotherTakesOnlyItsOwnHandler) {
    const Ref<Note> below = Open("below");
    const Ref<Note> above = Open("above");

    below->Close();
    Settle();
    EXPECT_TRUE(below->removed());
    EXPECT_FALSE(above->closed());

    PressBack();
    EXPECT_TRUE(above->closed()) << "the window on top still hears the back key";
    Settle();
    PressBack();
    EXPECT_EQ(backOnScreen, 1);
}

TEST_F(StackedWindows, AWindowDeafToTheBackKeyKeepsItFromThoseBelow) {
    const Ref<Note> below = Open("below");
    const Ref<Note> above = Open("above");
    above->disableEscapeAction = true;

    // Two presses, since one alone would not show that the second is also held back from the
    // window below.
    PressBack();
    PressBack();
    EXPECT_FALSE(above->closed());
    EXPECT_FALSE(below->closed());

    above->Close();
    Settle();
    PressBack();
    EXPECT_TRUE(below->closed());
    EXPECT_EQ(backOnScreen, 0);
}

}  // namespace
}  // namespace Tavro::UI

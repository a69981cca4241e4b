/*
 * Opens the developer console by touch, by key and by call, and checks which reports it shows and
 * which still reach the test. The console lives in the GUI of the current environment, so the
 * fixture enters a blank one first. Find, TextOf and Tap then address its elements by their path
 * below the console node.
 */
#include "ui/console.h"

#include "engine/input/virtual_input.h"
#include "engine/render/graphics.h"
#include "framework/dev_tools.h"
#include "tests/engine/support/pictures.h"
#include "tests/framework/support/framework_test.h"
#include "tests/ui/support/hands.h"
#include "ui/environment.h"
#include "ui/gui.h"
#include "ui/sdk.h"
#include "ui/text/label.h"

namespace YarroSDK::UI {
namespace {

using namespace Engine::VirtualInput;

class DeveloperConsole : public WatchedTest {
protected:
    struct Blank final : Environment {
        Blank() { SetGui(Make<GUI>(*this)); }
    };

    // Heights of touches, which count from the bottom.
    static constexpr float kTop = 700;
    static constexpr float kBottom = 20;

    // Members are built before this body runs, so the SDK is already up when the first environment
    // is pushed.
    DeveloperConsole() { Enter(); }

    void Enter() {
        Environment::PushEnvironment(Make<Blank>());
        // A push takes effect during a frame, so one has to pass before the new GUI is active.
        Step();
    }

    void Swipe(int fingers, float from, float to) {
        // All fingers go down, then all move, then all lift, with two frames after each stage so
        // that the gesture is seen in progress.
        for (const auto& [act, y] : {std::pair{&FingerDown, from}, {&FingerMove, to}, {&FingerUp, to}}) {
            for (int finger = 0; finger < fingers; ++finger) {
                act(finger, {100 * (finger + 1), y});
            }
            StepFrames(2);
        }
    }

    static Element* Find(const std::string& path) {
        return GUI::active()->rootNode().GetChild("console/" + path);
    }
    static std::string TextOf(const std::string& path) { return Ref(Find(path))->As<Label>()->text(); }

    void Tap(const std::string& path) { Hands(*this).Tap(*Ref(Find(path))); }

    Sdk sdk{runtime()};
};

TEST_F(DeveloperConsole, ThreeFingersDownOpenItAndOneUpClosesIt) {
    Swipe(2, kTop, kBottom);
    Swipe(4, kTop, kBottom);
    // Three fingers are right, but 400 pixels are too short a way; the swipe that opens the
    // console covers 680.
    Swipe(3, kTop, 300);
    EXPECT_FALSE(Console::isOpen());

    Swipe(3, kTop, kBottom);
    EXPECT_TRUE(Console::isOpen());
    Swipe(1, kBottom, kTop);
    EXPECT_FALSE(Console::isOpen());
}

TEST_F(DeveloperConsole, ShowsReportsInPlaceOfAnalytics) {
    DevTools::Report("Earlier", "", ReportLevel::log);
    PressKey(Engine::Key::f1);
    Step();
    DevTools::Report("Later", "The whole story", ReportLevel::error);
    Step();
    EXPECT_EQ(TextOf("line0/header"), "Later");
    // The report made before the console opened is listed too, below the newer one.
    EXPECT_EQ(TextOf("line1/header"), "Earlier");
    // While the console shows reports, they do not reach the test as well.
    EXPECT_TRUE(TakeReports().empty());

    Tap("line2");
    EXPECT_EQ(Find("report"), nullptr);
    Tap("line0");
    EXPECT_EQ(TextOf("report/frame/panel/content"), "The whole story");
    Draw();
    SavePicture(Engine::Graphics::ReadScreen(), "full-report");
    Tap("report/frame/panel/title/close");
    EXPECT_EQ(Find("report"), nullptr);
}

TEST_F(DeveloperConsole, SwallowsNothingOnceItsGuiIsCoveredOrGone) {
    Console::ShowConsole();
    // The new environment covers the GUI that holds the console, so the next report must go to the
    // test again.
    Enter();
    DevTools::Report("covered", "", ReportLevel::error);
    ExpectReport("covered");

    Console::ShowConsole();
    GUI::active()->Remove();
    DevTools::Report("gone", "", ReportLevel::error);
    ExpectReport("gone");
}

}  // namespace
}  // namespace YarroSDK::UI

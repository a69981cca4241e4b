/*
 * Plays scripted touches on buttons of two kinds and checks how often the action runs and when the
 * button looks pressed. `Pad` and `OldPad` write their looks to a shared journal, and `Play` turns
 * the words of a script into presses, moves and frames and returns the number of taps. The tables
 * of cases run nearly the same gestures on both controllers, and their differences show where the
 * two behave differently. Each check takes the count or the journal and leaves it empty, so the
 * next one starts afresh.
 */
#include <sstream>

#include "game_ui/buttons/button_controller.h"
#include "game_ui/legacy/button_controller_leg.h"
#include "tests/framework/support/journal.h"
#include "tests/game_ui/support/game_ui_test.h"

namespace Tavro::UI {
namespace {

/// A plain area that is a button of the current kind, and notes its looks: "H" pressed, "O" released.
class Pad final : public Rect, public Pressable {
public:
    Pad(Journal& journal, bool dragAllowed) : journal_(journal) {
        CreateController(HoveringType::sizeOnly, dragAllowed);
    }
    void Hover() override { journal_->Note("H"); }
    void Out() override { journal_->Note("O"); }

private:
    Ref<Journal> journal_;
};

/// The same with the older controller, which its owner ticks.
class OldPad final : public Rect {
public:
    OldPad(Journal& journal, bool dragAllowed)
        : journal_(journal), controller(Make<ButtonController_leg>(*this, dragAllowed)) {
        // The older controller announces its looks as events, where the current one calls `Hover`
        // and `Out` on the element itself.
        controller->OnHover.Subscribe(this, [this] { journal_->Note("H"); });
        controller->OnOut.Subscribe(this, [this] { journal_->Note("O"); });
    }
    // The controller advances only when its owner is updated, so a script needs a "hold" before
    // the button can look pressed.
    void Update() override {
        Rect::Update();
        controller->Update();
    }

private:
    Ref<Journal> journal_;

public:
    // Declared after `journal_`, because members are set up in the order of declaration and the
    // constructor's list follows the same order.
    const Ref<ButtonController_leg> controller;
};

/// A touch, word by word: "down" and "up" on the button, "hold" a frame, "out" and "in" across its edge (a
/// drag, then), "drag" beyond the tap zone but still on it, "wait" past the repeat guard, "back" the date set
/// back by a day.
struct Case {
    const char* name;
    bool dragAllowed;
    const char* script;
    // The notes expected in the journal, in order and with a space between them.
    const char* looks;
    int taps;
};

class ButtonInput : public GameUiTest {
protected:
    template <class T>
    Ref<T> MakePad(bool dragAllowed) {
        // The pad is 300 wide and 120 high around the centre, and the distances in `Play` depend
        // on this size.
        return Add<T>({"pad", "c:0sh;m:0sh;size:300px,120px;"}, *journal, dragAllowed);
    }

    /// Plays the script on the element, and gives how many times the action ran.
    int Play(const Element& pad, const char* script) {
        const Vector2 middle = MiddleOf(pad);
        std::istringstream words(script);
        for (std::string word; words >> word;) {
            if (word == "down") {
                Press(middle);
            } else if (word == "up") {
                // The finger is lifted where the last move left it, so "out up" releases outside
                // the button.
                Lift(at);
            } else if (word == "out") {
                // The edge is 150 from the middle, so 400 is well outside while the 60 used for
                // "drag" is still on the pad.
                MoveTo(at = middle + Vector2(400, 0));
            } else if (word == "in") {
                MoveTo(at = middle);
            } else if (word == "drag") {
                MoveTo(at = middle + Vector2(60, 0));
            } else if (word == "hold") {
                Step();
            } else if (word == "wait") {
                RunFor(0.8);
            } else if (word == "back") {
                // Moves only the date, by the 86400 seconds of a day; no frame passes.
                clock().SetWallTime(clock().wallTime() - 86400);
            }
            // Each touch starts and ends with the position back at the middle. This has to come
            // after the branches, since "up" still needs the old position.
            if (word == "down" || word == "up") {
                at = middle;
            }
        }
        // An action need not run in the very frame of the release, so some time passes before the
        // taps are counted.
        RunFor(0.3);
        // Gives the count and sets it back to zero, so each script is counted by itself.
        return std::exchange(taps, 0);
    }

    // The action is tied to the test's `owner` and not to the pad, so it stays valid after the pad
    // is removed.
    Action Counting() {
        return {owner, [this] { ++taps; }};
    }

    const Ref<Journal> journal = Make<Journal>();
    Vector2 at;
    int taps = 0;
};

// A second tap too soon neither counts nor shows: "H O" appears once. After the wait it does both.
// The last case sets the date back a day between two taps; a guard that measured by the date would
// still hold the second tap back, so the count of 2 shows that it does not.
constexpr Case kCurrent[] = {
    {"a tap", false, "down up", "H O", 1},
    {"a release outside", true, "down out up", "H O", 0},
    {"sliding off and back", true, "down out in up", "H O H O", 1},
    {"a drag in a list", false, "down drag up", "H O", 0},
    {"a drag where drags are allowed", true, "down drag up", "H O", 1},
    {"a second tap too soon", false, "down up down up", "H O", 1},
    {"a second tap after the guard", false, "down up wait down up", "H O H O", 2},
    {"the date set back between taps", false, "down up back wait down up", "H O H O", 2},
};

TEST_F(ButtonInput, TheCurrentControllerFollowsTheFinger) {
    for (const Case& test : kCurrent) {
        const Ref<Pad> pad = MakePad<Pad>(test.dragAllowed);
        pad->SetAction(Counting());
        Step();
        EXPECT_EQ(Play(*pad, test.script), test.taps) << test.name;
        EXPECT_EQ(journal->Take(), test.looks) << test.name;
        pad->Remove();
        // As long as a "wait", so that the repeat guard from one case cannot swallow the first tap
        // of the next.
        RunFor(0.8);
    }
}

TEST_F(ButtonInput, TheCurrentControllerIgnoresAnInactiveOrHiddenButtonAndRunsOnceIfSingleUse) {
    const Ref<Pad> pad = MakePad<Pad>(false);
    // The second argument makes the action single use: the two well-spaced taps at the end must
    // give one run. The attempts on the inactive and the hidden button must not use it up.
    pad->SetAction(Counting(), true);
    Step();
    pad->controller().active = false;
    EXPECT_EQ(Play(*pad, "down up"), 0);
    pad->controller().active = true;
    pad->Hide();
    EXPECT_EQ(Play(*pad, "down up"), 0);
    EXPECT_EQ(journal->Take(), "");
    pad->Show();
    EXPECT_EQ(Play(*pad, "down up wait down up"), 1);
}

TEST_F(ButtonInput, AnActionOutlivesItsRemovedButton) {
    const Ref<Pad> pad = MakePad<Pad>(false);
    pad->SetAction(Counting());
    Step();
    Press(MiddleOf(*pad));
    Lift(MiddleOf(*pad));
    // Removed straight after the release, before any further frame. `Play` would let time pass
    // first, so the touch is made by hand here.
    pad->Remove();
    RunFor(0.3);
    EXPECT_EQ(taps, 1);
}

TEST_F(ButtonInput, AButtonRemovedWhilePressedRunsNothing) {
    const Ref<Pad> pad = MakePad<Pad>(false);
    pad->SetAction(Counting());
    Step();
    Press(MiddleOf(*pad));
    pad->Remove();
    // The reference keeps the removed pad alive, so its position can still be asked for. The
    // release falls on the same spot, and only the removal can stop the action.
    Lift(MiddleOf(*pad));
    RunFor(0.3);
    EXPECT_EQ(taps, 0);
}

// It looks pressed only from the first frame in which it follows the finger.
constexpr Case kOlder[] = {
    {"a tap", false, "down hold up", "H O", 1},
    {"a release outside", true, "down hold out up", "H O", 0},
    {"sliding off and back", true, "down hold out in up", "H O H O", 1},
    {"a drag in a list", false, "down hold drag up", "H O", 0},
    {"a drag where drags are allowed", true, "down hold drag up", "H O", 1},
    {"two clicks half a second apart", false, "down hold up down hold up", "H O H O", 1},
    {"the date set back between clicks", false, "down hold up back wait down hold up", "H O H O", 2},
};

// Unlike the current controller, this one shows a second press that comes too soon: the journal
// has "H O H O" although only one tap counts. Its guard holds back the action and not the looks.
TEST_F(ButtonInput, TheOlderControllerFollowsTheFinger) {
    for (const Case& test : kOlder) {
        const Ref<OldPad> pad = MakePad<OldPad>(test.dragAllowed);
        pad->controller->SetAction(Counting());
        Step();
        EXPECT_EQ(Play(*pad, test.script), test.taps) << test.name;
        EXPECT_EQ(journal->Take(), test.looks) << test.name;
        pad->Remove();
        RunFor(0.8);
    }
}

TEST_F(ButtonInput, TheOlderControllerShrinksWhilePressedAndIgnoresWhatIsNotShown) {
    const Ref<OldPad> pad = MakePad<OldPad>(true);
    pad->controller->SetAction(Counting());
    std::vector<float> progress;
    pad->controller->OnAnimationUpdate.Subscribe(owner, [&](float value) { progress.push_back(value); });
    Step();
    Press(MiddleOf(*pad));
    RunFor(0.3);
    EXPECT_FLOAT_EQ(pad->controller->pressAnimProgress(), 1);
    // Fully pressed, the button is drawn at 95 percent of its size.
    EXPECT_FLOAT_EQ(pad->matrixMeshModif().x, 0.95f);
    Lift(MiddleOf(*pad));
    RunFor(0.3);
    EXPECT_FLOAT_EQ(pad->controller->pressAnimProgress(), 0);
    EXPECT_EQ(progress.back(), 0);
    // Empties the count by hand, since this tap was not made through `Play`.
    EXPECT_EQ(std::exchange(taps, 0), 1);

    pad->controller->SetButtonVisible(false);
    // The wait comes first so that the guard left by the tap above has run out, and a count of 0
    // is owed to the button being hidden.
    EXPECT_EQ(Play(*pad, "wait down up"), 0);
    pad->controller->SetButtonVisible(true);
    pad->controller->SetButtonActive(false);
    EXPECT_EQ(Play(*pad, "down hold up"), 0);
    // The journal covers the whole test, so the single pair belongs to the first press, and
    // neither the hidden nor the inactive button changed its looks.
    EXPECT_EQ(journal->Take(), "H O");
}

TEST_F(ButtonInput, TheOlderControllerTakesTouchesOnItsAdapterAndStillShrinksItsCanvas) {
    const Ref<OldPad> pad = MakePad<OldPad>(false);
    pad->controller->SetAction(Counting());
    // Lies in the top left corner, away from the pad in the centre, so a touch on one is not a
    // touch on the other.
    const Ref<Rect> adapter = Add<Rect>({"adapter", "l:0sh;t:0sh;size:200px,200px;"});
    pad->controller->BindEventAdapter(*adapter);
    Step();

    EXPECT_EQ(Play(*adapter, "down hold up"), 1);
    EXPECT_EQ(journal->Take(), "H O");
    Press(MiddleOf(*adapter));
    RunFor(0.3);
    // The touch is on the adapter, yet it is the pad that shrinks.
    EXPECT_FLOAT_EQ(pad->matrixMeshModif().x, 0.95f);
    Lift(MiddleOf(*pad));
    RunFor(0.8);
    EXPECT_EQ(std::exchange(taps, 0), 0) << "a release over the canvas is outside the adapter";
    EXPECT_EQ(journal->Take(), "H O");
}

}  // namespace
}  // namespace Tavro::UI

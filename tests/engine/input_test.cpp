/*
 * Feeds made-up mouse, finger, key and focus events into the engine and checks what Input and
 * TextEntry report frame by frame. Events wait until the next Step, so calls made between two
 * steps belong to the same frame. Touch tests read a frame through NextTouches, which steps first
 * and so must be called once for each frame expected. Text entry tests show that an open entry
 * takes the keys which the game would otherwise see.
 */
#include "engine/input/input.h"

#include <fmt/core.h>

#include "engine/input/text_entry.h"
#include "engine/input/virtual_input.h"
#include "tests/engine/support/engine_test.h"

namespace YarroSDK::Engine {
namespace {

using namespace VirtualInput;

class InputTest : public EngineTest {
protected:
    /// The next frame's touches, such as "0 began 10,20; ".
    std::string NextTouches() {
        // Indexed by the number of the touch's phase, so the order here has to match that of the
        // enum.
        constexpr const char* kPhases[] = {"began", "moved", "stationary", "ended", "canceled"};
        Step();
        std::string text;
        for (const Touch& touch : Input::touches()) {
            text += fmt::format("{} {} {:.0f},{:.0f}; ", touch.fingerId,
                                kPhases[static_cast<int>(touch.phase)], touch.position.x, touch.position.y);
        }
        return text;
    }
};

TEST_F(InputTest, MouseIsFingerZeroWhileItsButtonIsHeld) {
    MouseMove({5, 6});
    EXPECT_EQ(NextTouches(), "");
    EXPECT_EQ(Input::mousePosition(), Vector2(5, 6));
    MouseDown({10, 20});
    EXPECT_EQ(NextTouches(), "0 began 10,20; ");
    EXPECT_EQ(NextTouches(), "0 stationary 10,20; ");
    // Two moves within a frame become one touch at the last position.
    MouseMove({30, 40});
    MouseMove({50, 60});
    EXPECT_EQ(NextTouches(), "0 moved 50,60; ");
    MouseUp({51, 60});
    EXPECT_EQ(NextTouches(), "0 ended 51,60; ");
    EXPECT_EQ(NextTouches(), "");
}

TEST_F(InputTest, TwoClicksWithinOneFrameAreBothSeen) {
    // A touch shows one phase per frame, so four events sent at once are spread over four frames,
    // in the order in which they came.
    for (const Vector2& point : {Vector2(1, 2), Vector2(3, 4)}) {
        MouseDown(point);
        MouseUp(point);
    }
    for (const char* expected : {"0 began 1,2; ", "0 ended 1,2; ", "0 began 3,4; ", "0 ended 3,4; ", ""}) {
        EXPECT_EQ(NextTouches(), expected);
    }
}

TEST_F(InputTest, FingersTakeTheLowestFreeId) {
    FingerDown(700, {10, 10});
    FingerDown(40, {20, 20});
    EXPECT_EQ(NextTouches(), "0 began 10,10; 1 began 20,20; ");
    // Id 0 is still in use in the frame that reports its end, so finger 9 gets 2. A frame later 0
    // is free again, and the next finger down takes it.
    FingerUp(700, {10, 10});
    FingerDown(9, {30, 30});
    EXPECT_EQ(NextTouches(), "0 ended 10,10; 1 stationary 20,20; 2 began 30,30; ");
    FingerDown(700, {40, 40});
    FingerMove(9, {35, 30});
    EXPECT_EQ(NextTouches(), "0 began 40,40; 1 stationary 20,20; 2 moved 35,30; ");
}

TEST_F(InputTest, BoundKeyIsAFingerBesideTheMouse) {
    Input::BindFinger(Key::space, {100, 50});
    KeyDown(Key::space);
    MouseDown({1, 1});
    // The mouse has 0 although the key went down before it; the key's finger starts at 1.
    EXPECT_EQ(NextTouches(), "0 began 1,1; 1 began 100,50; ");
    KeyUp(Key::space);
    MouseUp({1, 1});
    EXPECT_EQ(NextTouches(), "0 ended 1,1; 1 ended 100,50; ");

    KeyDown(Key::space);
    Step();
    // The key is still down, so its touch is cut off as canceled and not ended. Later presses make
    // no touch.
    Input::UnbindFinger(Key::space);
    EXPECT_EQ(NextTouches(), "1 canceled 100,50; ");
    PressKey(Key::space);
    EXPECT_EQ(NextTouches(), "");
}

TEST_F(InputTest, LosingFocusCancelsTouchesAndReleasesKeys) {
    MouseDown({1, 1});
    KeyDown(Key::leftArrow);
    // By the second frame the key is still held but no longer newly pressed.
    StepFrames(2);
    EXPECT_TRUE(Input::GetKey(Key::leftArrow));
    EXPECT_FALSE(Input::GetKeyDown(Key::leftArrow));

    SetFocus(false);
    EXPECT_EQ(NextTouches(), "0 canceled 1,1; ");
    EXPECT_FALSE(Input::GetKey(Key::leftArrow));
    // The touch is already over, so a late release must not end it a second time.
    MouseUp({1, 1});
    EXPECT_EQ(NextTouches(), "");
}

TEST_F(InputTest, TypingLastsOneFrame) {
    Type("aЖ");
    PressKey(Key::backspace);
    PressKey(Key::enter);
    Step();
    // Backspace and enter arrive as characters of their own; backspace does not take back the
    // letter before it.
    EXPECT_EQ(Input::inputString(), "aЖ\b\n");
    EXPECT_TRUE(Input::GetKeyDown(Key::enter));
    Step();
    EXPECT_EQ(Input::inputString(), "");
}

TEST_F(InputTest, TextEntryEditsWholeCharacters) {
    // Traced with | as the cursor: Жу|к, Ж|к, Жé!|к, |Жé!к. Backspace at the start does nothing
    // and delete gives |é!к. At the end, right and delete do nothing, and the question mark makes
    // é!к?. Ж and é are two bytes each in UTF-8, so a step by bytes would break them.
    const auto entry = TextEntry::Open("Жук");
    PressKey(Key::leftArrow);
    PressKey(Key::backspace);
    Type("é!");
    PressKey(Key::home);
    PressKey(Key::backspace);
    PressKey(Key::delete_);
    PressKey(Key::end);
    PressKey(Key::rightArrow);
    PressKey(Key::delete_);
    Type("?");
    PressKey(Key::enter);
    Step();
    EXPECT_EQ(entry->text(), "é!к?");
    EXPECT_EQ(entry->status(), TextEntry::Status::done);
    EXPECT_EQ(Input::inputString(), "");
    EXPECT_FALSE(TextEntry::active());
}

TEST_F(InputTest, TextEntrySurvivesLostFocusAndKeepsEscapeFromTheGame) {
    const auto replaced = TextEntry::Open("");
    const auto entry = TextEntry::Open("");
    // Only one entry is open at a time, so the second cancels the first.
    EXPECT_EQ(replaced->status(), TextEntry::Status::canceled);

    SetFocus(false);
    Step();
    EXPECT_EQ(entry->status(), TextEntry::Status::lostFocus);
    // Lost focus is a passing state: the same entry becomes visible again, whereas escape ends it.
    SetFocus(true);
    Step();
    EXPECT_EQ(entry->status(), TextEntry::Status::visible);

    PressKey(Key::escape);
    Step();
    EXPECT_EQ(entry->status(), TextEntry::Status::canceled);
    EXPECT_FALSE(Input::GetKeyDown(Key::escape));
}

}  // namespace
}  // namespace YarroSDK::Engine

/*
 * Drives a text field and an on-screen text entry with simulated keys, typing and taps, then
 * checks the text, caret and signals that come out. Input given to VirtualInput takes effect as
 * frames are stepped, so tests step before they look at its result, whereas InsertString acts at
 * once. The second fixture gathers three signals in one list, which makes their order part of the
 * check.
 */
#include <gmock/gmock.h>

#include "engine/input/virtual_input.h"
#include "tests/ui/support/ui_test.h"
#include "ui/gui.h"
#include "ui/text/label.h"
#include "ui/text/simple_keyboard_controller.h"
#include "ui/text/text_area.h"

namespace YarroSDK::UI {
namespace {

using Engine::Key;
using testing::ElementsAre;
namespace VirtualInput = Engine::VirtualInput;

class TextAreaTest : public UiTest {
protected:
    TextAreaTest() { gui().SetFocus(area.get()); }

    void Press(Key key) {
        VirtualInput::PressKey(key);
        StepFrames(2);
    }

    const Ref<TextArea> area = Add<TextArea>({"area", "w:60px;h:40px;"}, Make<Label>(30), 6, 30);
    // Found through area, so it must stay declared after it: members are built in that order.
    Element& caret = *area->GetChild("pointer");
};

TEST_F(TextAreaTest, TypesWithinItsLengthAndNeverMarkup) {
    // A \b takes back one whole letter, even a two-byte one, and does nothing on empty text. A
    // slash or star right after "<" becomes a space.
    const std::pair<const char*, const char*> cases[] = {
        {"abcdefgh", "abcdef"}, {"яя\bю", "яю"}, {"\b\ba", "a"}, {"</><*", "< >< "}, {"a\r\nb", "ab"}};
    for (const auto& [typed, text] : cases) {
        area->Clear();
        area->InsertString(typed);
        EXPECT_EQ(area->text(), text);
    }
    // The last case has left "ab" in the field, and a disabled field keeps it.
    area->SetEnable(false);
    area->InsertString("c");
    EXPECT_EQ(area->text(), "ab");
}

TEST_F(TextAreaTest, CaretStaysInsideTheText) {
    area->SetText("abcdefgh");
    area->SetMaxLength(3);
    EXPECT_EQ(area->cursorPosition(), 3);

    Press(Key::home);
    // At position 0 backspace has nothing to take. Delete turns "abc" into "bc", the right arrow
    // moves to 1 and x goes in there, leaving the caret at 2.
    Press(Key::backspace);
    Press(Key::delete_);
    Press(Key::rightArrow);
    VirtualInput::Type("x");
    Step();
    EXPECT_EQ(area->text(), "bxc");

    // The key stays down: the caret goes from 2 to 1 within 0.25 seconds and repeats to 0 in the
    // next 0.25.
    VirtualInput::KeyDown(Key::leftArrow);
    RunFor(0.25);
    EXPECT_EQ(area->cursorPosition(), 1);
    RunFor(0.25);
    EXPECT_EQ(area->cursorPosition(), 0);
}

TEST_F(TextAreaTest, CaretBlinksAndIsScrolledIntoView) {
    Step();
    area->SetText("WWWWWW");
    Step();
    // The caret sits at the right edge of the 60 pixel field.
    EXPECT_EQ(caret.left().value - area->scrollX(), 60);
    EXPECT_TRUE(caret.bVisible());
    RunFor(0.6);
    EXPECT_FALSE(caret.bVisible());

    Press(Key::home);
    EXPECT_EQ(area->scrollX(), 0);
    EXPECT_TRUE(caret.bVisible());
}

TEST_F(TextAreaTest, SurvivesHandlersThatThrowOrRemoveIt) {
    struct Listener final : Object {
        void Heard() { ++count; }
        int count = 0;
    };
    const Ref<Listener> listener = Make<Listener>();
    area->OnChange({listener, &Listener::Heard})
        .OnEnter({listener, &Listener::Heard})
        .OnChange_Remove(listener.get(), &Listener::Heard)
        .OnEnter_Remove(listener.get(), &Listener::Heard);
    area->InsertString("\n");
    area->SetText("");
    EXPECT_EQ(listener->count, 0);

    area->OnChange({owner, [] { throw std::runtime_error("boom"); }});
    // The line break in "b\n" runs this while InsertString is still at work on the area it
    // removes.
    area->OnEnter({owner, [this] { area->Remove(); }});
    area->InsertString("a");
    ExpectReport("TextArea nChange exception boom");
    area->InsertString("b\n");
    EXPECT_TRUE(area->removed());
}

class KeyboardTest : public UiTest {
protected:
    KeyboardTest() {
        // The local reference ends with the constructor, yet signals arrive later, so the keyboard
        // is kept alive elsewhere.
        const auto keyboard = Make<SimpleKeyboardController>("Гонщик");
        keyboard->onEnter.Subscribe(owner, [this](const std::string& text) { heard.push_back(text); });
        keyboard->onCanceled.Subscribe(owner, [this] { heard.emplace_back("canceled"); });
        keyboard->onClosed.Subscribe(owner, [this] { heard.emplace_back("closed"); });
        StepFrames(2);
    }

    void Click(std::string_view path) {
        const Element* target = gui().rootNode().GetChild(path);
        // A failed ASSERT leaves this helper only; the calling test runs on.
        ASSERT_TRUE(target);
        Tap(*target);
        StepFrames(2);
    }

    std::vector<std::string> heard;
};

TEST_F(KeyboardTest, OutlastsALostFocusAndDeliversItsTextOnce) {
    VirtualInput::SetFocus(false);
    Step();
    VirtualInput::SetFocus(true);
    VirtualInput::Type(" <*77>");
    Click("textEntry/bar/row/field");
    SavePicture(Picture(), "editor", "Toolkit");
    EXPECT_THAT(heard, ElementsAre());

    Click("textEntry/bar/row/Enter");
    // The typed text follows the initial one, with its "<*" unchanged, and no "canceled" comes
    // before "closed".
    EXPECT_THAT(heard, ElementsAre("Гонщик <*77>", "closed"));
    EXPECT_FALSE(gui().rootNode().GetChild("textEntry"));
}

TEST_F(KeyboardTest, ClickBesideTheStripCancels) {
    Click("textEntry");
    EXPECT_THAT(heard, ElementsAre("canceled", "closed"));
}

}  // namespace
}  // namespace YarroSDK::UI

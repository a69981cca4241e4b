/*
 * Sends simulated fingers and keys at small trees of elements and checks who hears them, in what
 * order, and how a touch ends. Handlers append words to one string, and Heard empties it as it
 * reads, so an expectation covers just what came since the last look. Some tests make a touch go
 * missing by bringing up a second GUI while the finger lifts. The later tests use a minimal field
 * to follow keyboard focus and the order in which Tab moves it.
 */
#include "engine/input/virtual_input.h"
#include "tests/ui/support/ui_test.h"
#include "ui/input/finger_touch_state.h"
#include "ui/input/focus_element.h"
#include "ui/widgets/scrolling_zone.h"

namespace YarroSDK::UI {
namespace {

class Touches : public UiTest {
protected:
    /// Notes the signal as the element's name and that word.
    void Note(Element& element, Element& (Element::*listen)(EventHandler), const char* word) {
        (element.*
         listen)({owner, [this, word](Element& sender, Event&) { heard += sender.name() + word + " "; }});
    }

    Ref<Rect> AddTappable(Element& parent, const char* name, const char* style) {
        const Ref<Rect> rect = parent.Add<Rect>({name, style});
        rect->OnTap({owner, [this](Element& sender, Event& event) {
                         heard += sender.name();
                         // Without this the tap would go on to the parents, and their names would
                         // be added as well.
                         Element::BlockPropagation(sender, event);
                     }});
        return rect;
    }

    /// An element that notes its taps, and how each touch that began on it ended.
    Ref<Rect> AddFollower() {
        // The name ends in a space because it goes into the string as it stands.
        const Ref<Rect> rect = AddTappable(screen(), "tap ", "size:100px;");
        rect->OnFingerDown(
            {owner, [this](Element&, Event& event) {
                 // The listener hangs on the touch itself, not on the element, so it hears the end
                 // even if the element has been removed by then.
                 event.touchState()->onEnded.Subscribe(
                     owner, [this](FingerTouchState& finger) { heard += finger.lost ? "lost " : "ended "; });
             }});
        return rect;
    }

    std::string Heard() { return std::exchange(heard, ""); }
    std::string Tapped(Vector2 point) {
        Tap(point);
        return Heard();
    }

    std::string heard;
};

TEST_F(Touches, ComeInTheirOrder) {
    const Ref<Rect> parent = Add({"p", "size:200px;"});
    const Ref<Rect> child = parent->Add<Rect>({"c", "size:100px;"});
    for (Element* element : {parent.get(), child.get()}) {
        Note(*element, &Element::OnFingerOver, ".over");
        Note(*element, &Element::OnFingerDown, ".down");
        Note(*element, &Element::OnFingerDrag, ".drag");
        Note(*element, &Element::OnFingerUp, ".up");
        Note(*element, &Element::OnFingerOut, ".out");
        Note(*element, &Element::OnTap, ".tap");
    }
    // These two are noted for the child alone, so the lists below say nothing of the parent's
    // moves and hovers.
    Note(*child, &Element::OnFingerMove, ".move");
    Note(*child, &Element::OnFingerHover, ".hover");

    Press({50, 50});
    // Over runs from the parent to the child, down from the child to the parent.
    EXPECT_EQ(Heard(), "p.over c.over c.hover c.down p.down ");
    Step();
    // A finger that rests still hovers, but gives no move.
    EXPECT_EQ(Heard(), "c.hover c.hover ");
    MoveTo({60, 50});
    // Ten pixels are too few to start a drag.
    EXPECT_EQ(Heard(), "c.move c.hover c.move c.hover ");
    MoveTo({150, 50});
    // The finger has left the child, so the drag is heard by the parent alone.
    EXPECT_EQ(Heard(), "c.out p.drag ");
    // It has come back, so it still taps.
    Lift({50, 50});
    // Up and tap go to the child first, out to the parent first, and the taps come last.
    EXPECT_EQ(Heard(), "c.over c.hover c.up p.up p.out c.out c.tap p.tap ");

    Drag({150, 50}, {150, 100});
    // The whole path lies outside the child. It ends 50 pixels from its start, which is a drag and
    // no tap.
    EXPECT_EQ(Heard(), "p.over p.down p.drag p.up p.out ");
}

TEST_F(Touches, GoToTheHighestElement) {
    const Ref<Rect> back = AddTappable(screen(), "back", "size:300px;");
    // With z-index 0 it does not rise above its parent, so the tap at (25, 25) goes to "back".
    AddTappable(*back, "flat", "size:50px;z-index:0;");
    AddTappable(*back, "earlier", "l:100px;size:50px;");
    const Ref<Rect> later = AddTappable(*back, "later", "l:100px;size:50px;");
    AddTappable(*back, "high", "l:200px;size:50px;z-index:2;");
    AddTappable(*back, "low", "l:200px;size:50px;");
    // It begins at 400, beyond the 300 pixels of its parent, and is therefore out of reach. The
    // next one lies outside too, but SetOuter lets it be hit.
    AddTappable(*back, "clipped", "l:400px;size:50px;");
    AddTappable(*back, "outer", "l:500px;size:50px;")->SetOuter();
    const Ref<Rect> adapter = back->Add<Rect>({"adapter", "t:200px;size:50px;"});
    // The adapter has no tap handler of its own; a touch on it counts as one on "later" until the
    // reference is cleared.
    adapter->SetEventReference(later.get());

    EXPECT_EQ(Tapped({25, 25}), "back");
    EXPECT_EQ(Tapped({125, 25}), "later");
    EXPECT_EQ(Tapped({225, 25}), "high");
    EXPECT_EQ(Tapped({425, 25}), "");
    EXPECT_EQ(Tapped({525, 25}), "outer");
    EXPECT_EQ(Tapped({25, 225}), "later");
    adapter->SetEventReference(nullptr);
    EXPECT_EQ(Tapped({25, 225}), "back");
    later->IgnoreEvents();
    EXPECT_EQ(Tapped({125, 25}), "earlier");
    back->Hide();
    EXPECT_EQ(Tapped({125, 25}), "");
}

TEST_F(Touches, FollowTheElementsShapeAndRotation) {
    const Ref<Rect> rect = AddTappable(screen(), "hit", "l:200px;t:200px;size:100px,50px;");
    for (const auto shape : {Element::PointTestType::ellipsoid, Element::PointTestType::horizotnalHexogon}) {
        rect->SetTestPointType(shape);
        // The point (203, 225) is at the middle of the left edge, inside both shapes, while (203,
        // 203) is in the corner that both cut off.
        EXPECT_EQ(Tapped({203, 225}), "hit");
        EXPECT_EQ(Tapped({203, 203}), "");
    }
    // The turn is about the top left corner (200, 200): the rectangle then covers x from 150 to
    // 200 and y from 200 to 300. Its old middle (250, 225) is empty, and the new one is (175,
    // 250).
    rect->SetRotation(90);
    EXPECT_EQ(Tapped({250, 225}), "");
    EXPECT_EQ(Tapped({175, 250}), "hit");
}

// Only a turned element keeps its turn, and so does a child that takes it from its parent.
TEST_F(Touches, FollowTheTurnOfTheirParent) {
    const Ref<Rect> parent = Add({"parent", "l:200px;t:200px;size:100px,50px;"});
    AddTappable(*parent, "hit", "size:100%;");
    parent->SetRotation(90);
    // Called after SetRotation, here and again below, so that the child takes the turn the parent
    // has at that moment.
    parent->ApplayRotationToChild();
    EXPECT_EQ(Tapped({250, 225}), "");
    EXPECT_EQ(Tapped({175, 250}), "hit");
    parent->SetRotation(0);
    parent->ApplayRotationToChild();
    EXPECT_EQ(Tapped({250, 225}), "hit");
    EXPECT_EQ(Tapped({175, 250}), "");
}

TEST_F(Touches, SurviveAHandlerThatRemovesItsOwnWindow) {
    const Ref<Rect> window = AddFollower();
    // The window goes while the finger is still down, so no tap follows, yet the touch must still
    // report its end.
    window->OnFingerDown({window, &Element::Remove});
    EXPECT_EQ(Tapped({50, 50}), "ended ");
}

TEST_F(Touches, EndWithoutATapWhenTheLiftIsMissed) {
    AddFollower();
    Press({50, 50});
    // Making another GUI takes the input away from this one until Activation, so the lift in
    // between is not seen. The next step finds the finger gone and ends the touch as lost.
    Make<GUI>("race")->Remove();
    Lift({50, 50});
    gui().Activation();
    Step();
    EXPECT_EQ(Heard(), "lost ");
    // The next touch works as usual, and its tap is heard before its end.
    EXPECT_EQ(Tapped({50, 50}), "tap ended ");
}

TEST_F(Touches, LeaveNoScrollingZoneHeldByAFingerThatWasLost) {
    const Ref<ScrollingZoneVertical> zone = Add<ScrollingZoneVertical>({"", "size:400px;"});
    zone->SetScrollingZoneSize(1000).Add<Rect>({"", "size:100%,1000px;"});
    Press({200, 380});
    MoveTo({200, 340});
    // The move to 340 only leaves the tap zone; the one from 340 to 300 scrolls by 40.
    MoveTo({200, 300});
    Make<GUI>("race")->Remove();
    Lift({200, 300});
    gui().Activation();
    Step();
    // Lost in mid-flight, it leaves the list where it was, without a glide.
    const float left = zone->scrollOffset();
    EXPECT_EQ(left, 40);
    RunFor(1);
    EXPECT_EQ(zone->scrollOffset(), left);

    Drag({200, 380}, {200, 180});
    // Of the 200 pixels, the first 20 go into leaving the tap zone.
    EXPECT_EQ(zone->scrollOffset(), left + 180);
}

TEST_F(Touches, EndWithoutATapWhenAHandlerThrowsAsTheyLift) {
    // The exception is reported rather than passed on, and the touch then counts as lost, so no
    // tap comes.
    AddFollower()->OnFingerUp({owner, [] { throw std::runtime_error("broken handler"); }});
    Tap({50, 50});
    StepFrames(3);
    EXPECT_EQ(Heard(), "lost ");
    ExpectReport("broken handler");
}

TEST_F(Touches, ReachOnlyAnElementsOwnTypesAndTheHandlersStillThere) {
    struct Counter final : Object {
        void Count() { ++count; }
        int count = 0;
    };
    const Ref<Counter> counter = Make<Counter>();
    const Ref<Rect> plain = Add({"plain", "size:100px;"});
    plain->OnTap({counter, &Counter::Count})
        .OnTap({counter, &Counter::Count})
        .OnTap_Remove(counter.get(), &Counter::Count);
    Tap(*plain);
    EXPECT_EQ(counter->count, 1);

    try {
        plain->Emulate(EventType::change);
        ADD_FAILURE() << "a plain element took a change";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Element plain not support event change");
    }

    Event event(EventType::tap);
    event.StopPropagation();
    event.CanselDefault();
    // A new type clears both flags, so one event object can serve again.
    event.SetEventType(EventType::fingerUp);
    EXPECT_FALSE(event.propagationStoped());
    EXPECT_FALSE(event.defaultCanceled());
}

class Field final : public Rect, public IFocusElement {
public:
    explicit Field(int tabIndex) { SetAttribute("_tabIndex", tabIndex); }

    void SetFocus(bool focusEnable) override { focused = focusEnable; }
    void InsertString(std::string_view typed) override { text += typed; }
    void UpdateInput() override {}
    Element& AsElement() override { return *this; }

    bool focused = false;
    std::string text;
};

using Focus = UiTest;

TEST_F(Focus, TakesTheKeyboardWhileItIsVisible) {
    const Ref<Field> first = Add<Field>({}, 0);
    const Ref<Field> second = Add<Field>({}, 0);
    gui().SetFocus(first.get());
    gui().SetFocus(second.get());
    // Typed text reaches the focused field during the next step.
    Engine::VirtualInput::Type("да");
    Step();
    EXPECT_FALSE(first->focused);
    EXPECT_EQ(second->text, "да");

    second->Hide();
    // The focus is given up in the frame after hiding, which also frees the keyboard.
    Step();
    EXPECT_FALSE(second->focused);
    EXPECT_FALSE(gui().KeyboardLocked());
}

TEST_F(Focus, TabsByIndexPastRemovedFields) {
    screen().MakeTabGroup();
    gui().SetFocus(Add<Field>({"b"}, 2).get());
    Add<Field>({"a"}, 1);
    Add<Field>({"gone"}, 2)->Remove();
    // Index 0 asks for the next free number, here 2 + 1 = 3. From "b" Tab goes to "c", which
    // shares index 2 but was added later, then to "d" with 3, and round to "a" with 1.
    Add<Field>({"d"}, 0);
    Add<Field>({"c"}, 2);

    std::string order;
    for (int press = 0; press < 4; ++press) {
        Engine::VirtualInput::PressKey(Engine::Key::tab);
        StepFrames(2);
        order += gui().focusElement()->AsElement().name();
    }
    EXPECT_EQ(order, "cdab");
}

TEST_F(Focus, NumbersNewcomersAfterTheLastAndRefusesTabOutsideAGroup) {
    const auto fails = [](Element& element, const char* message) {
        try {
            element.FocusOnNextTabElement();
            // Reached only if nothing was thrown.
            ADD_FAILURE() << "Tab moved without " << message;
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), message);
        }
    };
    const Ref<Field> lone = Add<Field>({}, 0);
    fails(*lone, "Элемент не имеет предка с _tabGroup");
    fails(*Add({}), "Текущий Объект не реализует IFocusElement");
    EXPECT_THROW(screen().GetMaxChildTabIndex(), std::logic_error);

    screen().MakeTabGroup();
    fails(*lone, "Невозмрожно применить изменение фокуса так как нет корневого элемента");
    Add<Field>({}, -3);
    // The highest index counted is -3, so the newcomer gets -2. The 0 of the field added before
    // the group existed does not count, or the result would be 1.
    EXPECT_EQ(Add<Field>({}, 0)->GetAttribute<int>("_tabIndex"), -2);
    Add<Field>({}, 4);
    EXPECT_EQ(Add<Field>({}, 0)->GetAttribute<int>("_tabIndex"), 5);
}

}  // namespace
}  // namespace YarroSDK::UI

/*
 * Exercises scrolling zones, sliders, a pager, drag and drop, and particles through simulated
 * fingers and stepped time. Expected numbers follow from pixel sizes in the styles and a screen
 * 720 pixels high. Sliders and drop zones write what they hear into a string, so that the order of
 * calls is checked along with the values. The gesture helpers step frames themselves, and RunFor
 * then lets glides and animations play out.
 */
#include <gmock/gmock.h>

#include "engine/input/virtual_input.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh.h"
#include "engine/scene/node.h"
#include "tests/ui/support/ui_test.h"
#include "ui/input/drag_drop.h"
#include "ui/widgets/page_slider.h"
#include "ui/widgets/particles.h"
#include "ui/widgets/scrolling_zone.h"
#include "ui/widgets/slider.h"

namespace YarroSDK::UI {
namespace {

class Scrolling : public UiTest {
protected:
    // A content of 1000 in a zone of 400 leaves 600 to scroll, the figure behind the percentages
    // and ends below.
    Scrolling() { zone->SetScrollingZoneSize(1000); }

    const Ref<ScrollingZoneVertical> zone = Add<ScrollingZoneVertical>({"", "size:400px;"});
    const Ref<Rect> row = zone->Add<Rect>({"", "size:100%,1000px;"});
};

TEST_F(Scrolling, FollowsADragAlongItsOwnAxisOnly) {
    const Ref<ScrollingZoneHorizontal> strip = row->Add<ScrollingZoneHorizontal>({"", "size:100%;"});
    strip->SetScrollingZoneSize(800);

    // The first step of each drag only leaves the tap zone.
    Drag({200, 380}, {200, 180});
    RunFor(0.5);
    EXPECT_EQ(row->v2Position().y, -180);
    // The drag scrolled 180 of 600, which is 0.3.
    EXPECT_FLOAT_EQ(zone->scrollPercent(), 0.3f);
    EXPECT_EQ(strip->scrollOffset(), 0);

    Drag({380, 200}, {180, 200});
    EXPECT_FLOAT_EQ(strip->scrollOffset(), 180);
    zone->BlockScrilling(true);
    Drag({200, 380}, {200, 180});
    // The row has not moved since the first drag: the sideways one went to the strip, and this one
    // came while scrolling was blocked.
    EXPECT_EQ(row->v2Position().y, -180);
}

TEST_F(Scrolling, GlidesAfterAFlickUntilTouchedOrAtTheEnd) {
    const auto flick = [&] {
        Press({200, 380});
        // This move leaves the tap zone; the lift at 320 then scrolls 30 more and lets go at
        // speed.
        MoveTo({200, 350});
        Lift({200, 320});
    };
    flick();
    StepFrames(3);
    // The finger moved the content by about 30, so an offset above 100 can only come from the
    // glide, which this tap stops.
    Tap({200, 200});
    const float caught = zone->scrollOffset();
    EXPECT_GT(caught, 100);
    RunFor(1);
    EXPECT_EQ(zone->scrollOffset(), caught);

    flick();
    RunFor(1);
    // The glide ends exactly at the limit, 1000 - 400, without running over.
    EXPECT_EQ(zone->scrollOffset(), 600);
}

TEST_F(Scrolling, SquashesPastAnEndAndTakesNoDragUntilRelaxed) {
    Press({200, 20});
    MoveTo({200, 50});
    // At offset 0 a pull downwards has nowhere to scroll, so the row is squashed instead.
    MoveTo({200, 250});
    EXPECT_FLOAT_EQ(row->matrixMeshModif().y, 1 - 0.0575f);
    EXPECT_EQ(row->perspectiveCenter(), Vector2(400, 400));

    Lift({200, 600});
    // Straight after the lift the zone is still relaxing and ignores this drag. After 0.2 seconds
    // the same drag works: of its two steps of 100, the first leaves the tap zone and the second
    // scrolls.
    Drag({200, 380}, {200, 180}, 2);
    EXPECT_EQ(zone->scrollOffset(), 0);
    RunFor(0.2);
    Drag({200, 380}, {200, 180}, 2);
    EXPECT_EQ(zone->scrollOffset(), 100);
}

TEST_F(Scrolling, StaysFiniteWithoutTimeOrRange) {
    Press({200, 380});
    MoveTo({200, 350});
    Engine::VirtualInput::FingerUp(0, {200, 400});
    // The lift falls in a frame that lasts no time, where a speed taken as distance over time
    // would not be finite. A NaN offset would fail both comparisons below.
    Step(0);
    RunFor(2);
    EXPECT_TRUE(zone->scrollOffset() >= 30 && zone->scrollOffset() <= 600);

    // Content as large as the zone leaves a range of 0, and the percentage must still be 0 rather
    // than 0 / 0.
    zone->SetScrollingZoneSize(400).SetScrolling(5);
    EXPECT_EQ(zone->scrollPercent(), 0);
}

class Sliding : public UiTest {
protected:
    Ref<ShortSlider> AddSlider(std::int16_t end, const char* style) {
        const Ref<ShortSlider> slider = Add<ShortSlider>({"", style}, 0, end, 0, true);
        // Borders are 8 wide and the padding is 10, so a slider of 520 has a track of 500, or 50
        // pixels for each of 10 values.
        slider->SetStretch(8, 10, Sprites()["plate"], 16)
            .SetProgressBar(8, Sprites()["plate"], 16)
            .SetRunner(0, Sprites()["disc"]);
        slider->onChange.Subscribe(owner,
                                   [this](ShortSlider&, int value) { heard += std::to_string(value) + " "; });
        slider->onEditComplited.Subscribe(owner, [this] { heard += "done "; });
        return slider;
    }

    std::string heard;
};

TEST_F(Sliding, FollowsTheFirstFingerOnly) {
    const Ref<ShortSlider> slider = AddSlider(10, "w:520px;");
    // (134 - 10) / 50 is 2.48, which rounds to 2, and x = 136 gives 2.52, so 3. The finger may
    // leave the slider sideways: y = 300 changes nothing.
    Press({134, 20});
    Step();
    MoveTo({136, 300});
    Press({400, 20}, 1);
    Lift({400, 20}, 1);
    // Beyond the track's end the value is held at 10. The second finger in between added no value
    // and no "done".
    Lift({900, 20});
    EXPECT_EQ(heard, "2 3 10 done ");

    heard.clear();
    // 12 is held to 10 and -1 to 0; the three calls are heard as two changes.
    slider->SetValue(10).SetValue(12).SetValue(-1);
    EXPECT_EQ(heard, "10 0 ");
}

// A screen that closes under a finger on its slider: the slider lets go of the value, and still hears the
// lift, so that it is not held by that finger for good.
TEST_F(Sliding, StaysStillOnceRemovedUnderTheFinger) {
    const Ref<ShortSlider> slider = AddSlider(10, "w:520px;");
    Press({134, 20});
    Step();
    // (300 - 10) / 50 is 5.8, so 6, and that value stays once the slider is removed.
    MoveTo({300, 20});
    slider->Remove();
    MoveTo({500, 20});
    Lift({500, 20});
    EXPECT_EQ(heard, "2 6 done ");
    EXPECT_EQ(slider->value(), 6);
}

TEST_F(Sliding, StaysStillWithoutARangeOrATrack) {
    const Ref<ShortSlider> fixed = AddSlider(0, "w:520px;");
    const Ref<ShortSlider> narrow = AddSlider(10, "t:100px;w:20px;");
    Step();
    Tap(*fixed);
    // Its padding leaves no track, so a touch on either side of the middle is nowhere on it.
    Tap(narrow->v2Position() + Vector2(5, 1));
    Tap(narrow->v2Position() + Vector2(15, 1));
    EXPECT_EQ(heard, "done done done ");
    EXPECT_EQ(fixed->currentOffset(), 0);
}

TEST_F(Sliding, DrawsTheBarUpToTheRunnerInWholePixels) {
    // 500 pixels of values between paddings of 10; the runner is 64 / 1080 of the 720 pixel screen.
    const Ref<ShortSlider> slider = AddSlider(10, "w:520px;");
    // The three parts share one mesh: vertices from 0 are the background, from 8 the bar and from
    // 16 the runner.
    const auto columns = [&](int first, int count) {
        std::vector<float> xs;
        for (int vertex = first; vertex < first + count; ++vertex) {
            xs.push_back(slider->mesh().data().positions.at(vertex).x);
        }
        return xs;
    };
    Step();
    slider->SetValue(5);
    EXPECT_THAT(columns(0, 4), testing::ElementsAre(0, 8, 512, 520));
    // Value 5 lies at 10 + 5 * 50 = 260, where the bar ends.
    EXPECT_THAT(columns(8, 4), testing::ElementsAre(10, 18, 252, 260));
    // The runner is 64 / 1080 * 720 = 42.67 pixels, drawn as 43, and centred on 260: from 239 to
    // 282.
    EXPECT_THAT(columns(16, 2), testing::ElementsAre(239, 282));
    EXPECT_EQ(slider->mesh().data().positions.at(18), Vector3(282, 43, 0));

    slider->SetValue(0);
    // At value 0 the bar has no width, but its two borders keep their 8 pixels and cross over.
    EXPECT_THAT(columns(8, 4), testing::ElementsAre(10, 18, 2, 10));
    EXPECT_THAT(columns(16, 2), testing::ElementsAre(-11, 32));
    EXPECT_THROW(AddSlider(10, "")->SetStretch(8, Percent(5), Sprites()["plate"], 16), std::logic_error);
}

TEST_F(Sliding, TurnsAPageOnlyPastTheThreshold) {
    const Ref<PageSlider> pager = Add<PageSlider>({"", "size:400px;"}, 2);
    const auto swipe = [&](float distance) {
        Drag({200, 200}, {200 + distance, 200});
        RunFor(0.6);
        return pager->curentPageIndex();
    };
    // The first page has none before it, so a swipe to the right stays there. 60 pixels to the
    // left are too few, and 150 turn the page.
    EXPECT_EQ(swipe(150), 0);
    EXPECT_EQ(swipe(-60), 0);
    EXPECT_FALSE(pager->GetPage(1).realVisible());
    EXPECT_EQ(swipe(-150), 1);
    EXPECT_EQ(pager->GetPage(1).v2Position().x, 0);
    EXPECT_FALSE(pager->GetPage(0).realVisible());
}

class Card final : public Rect, public IDragableElement {
public:
    explicit Card(std::string& heard) : heard_(heard) {
        OnFingerDown({this, [this](Element&, Event& event) {
                          owner().dragDropManager().StartDrag(*this, *event.touchState());
                      }});
    }

    using Rect::Update;
    void StartDrag(FingerTouchState&) override { heard_ += "start "; }
    // Declaring this overload hides the Update of Rect by C++ name lookup, so the using line above
    // brings it back.
    void Update(FingerTouchState&) override {}
    // The zone is cast sideways to its element; one that is no Element would throw std::bad_cast.
    void DropTo(IDropZone& zone) override { heard_ += "drop:" + dynamic_cast<Element&>(zone).name() + " "; }
    void Cansel() override { heard_ += "cancel "; }

private:
    std::string& heard_;
};

class Slot final : public Rect, public IDropZone {
public:
    Slot(std::string& heard, bool willing, bool takes) : heard_(heard), willing_(willing), takes_(takes) {
        owner().dragDropManager().AddDropZone(*this);
    }

    // Asked as the drag starts: a zone that answers false gets no over, out or drop in the tests
    // below, however the finger moves.
    bool DragStarted(IDragableElement&) override { return willing_; }
    void DragEnded(IDragableElement&) override { heard_ += name() + ".end "; }
    void Over(IDragableElement&) override { heard_ += name() + ".over "; }
    void Out(IDragableElement&) override { heard_ += name() + ".out "; }
    // The last two numbers are the right and bottom edges: (250, 50) is inside, (450, 50) is not.
    StyleRect GetPosition() override { return {200, 0, 300, 100}; }
    bool AcceptDrop(IDragableElement&) override { return takes_; }

private:
    std::string& heard_;
    bool willing_;
    bool takes_;
};

class Dragging : public UiTest {
protected:
    // Declared before card, whose constructor takes a reference to it.
    std::string heard;
    const Ref<Card> card = Add<Card>({"", "size:100px;"}, heard);
};

TEST_F(Dragging, DropsOnTheFirstWillingZoneThatAccepts) {
    Add<Slot>({"a"}, heard, false, true);
    Drag({50, 50}, {250, 50});
    // With no willing zone the drag is cancelled, and nobody is told of its end.
    EXPECT_EQ(std::exchange(heard, ""), "start cancel ");

    Add<Slot>({"b"}, heard, true, false);
    Add<Slot>({"c"}, heard, true, true);
    Drag({50, 50}, {250, 50});
    // The zones lie on the same spot. Both b and c are entered, b refuses and c takes the card.
    // The end is told to the three in the order they were added, including a, which was unwilling.
    EXPECT_EQ(std::exchange(heard, ""), "start b.over c.over drop:c a.end b.end c.end ");
    Drag({50, 50}, {450, 50});
    EXPECT_EQ(heard, "start b.over c.over b.out c.out cancel a.end b.end c.end ");
}

TEST_F(Dragging, PassesOverZonesThatWentDuringTheDrag) {
    const Ref<Slot> removed = Add<Slot>({"a"}, heard, true, true);
    const Ref<Slot> withdrawn = Add<Slot>({"b"}, heard, true, true);
    Press({50, 50});
    // One zone leaves with its element, the other by its own request. Both were willing when the
    // drag began, yet neither is called afterwards.
    removed->Remove();
    gui().dragDropManager().RemoveDropZone(*withdrawn);
    Lift({250, 50});
    EXPECT_EQ(heard, "start cancel ");
}

using Effects = UiTest;

TEST_F(Effects, AreSetUpInLengthsAndMayOutliveTheirElement) {
    // The node has no particle system to work with, so the constructor refuses it.
    EXPECT_THROW(Make<Particles>(Make<Engine::Node>("empty")), std::invalid_argument);

    const Ref<Engine::Node> node = Make<Engine::Node>("sparks");
    const Engine::ParticleSettings& settings = node->AddComponent<Engine::ParticleSystem>()->settings;
    const Ref<Particles> sparks = Add<Particles>({"", "size:30px,20px;"}, node);
    int inits = 0;
    sparks->onEmitterInited.Subscribe(owner, [&] { ++inits; });
    sparks->SetParticleSize(ScreenHeight(0.05f))
        .SetParticleSize(Percent(50))
        .SetParticleNoise(4, ScreenHeight(0.5f));
    StepFrames(2);
    // The signal comes once, although two frames have passed.
    EXPECT_EQ(inits, 1);
    EXPECT_EQ(node->localScale(), Vector3(30, 20, 0));
    // 0.05 of the 720 pixel height is 36, and the noise length of 0.5 is 360 pixels, whose inverse
    // is the frequency.
    EXPECT_FLOAT_EQ(settings.size.max, 36);
    EXPECT_FLOAT_EQ(settings.noise.frequency, 1.0f / 360);

    // Detached, the node outlives its element by 0.5 seconds: it is still active after 0.4 and
    // removed by 0.6. The test's own reference keeps the object there to be asked.
    sparks->DetachParticles(0.5f).Remove();
    RunFor(0.4);
    EXPECT_TRUE(node->activeInHierarchy());
    RunFor(0.2);
    EXPECT_TRUE(node->removed());
}

}  // namespace
}  // namespace YarroSDK::UI

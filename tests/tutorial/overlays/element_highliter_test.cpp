/*
 * Checks an overlay that leaves a hole over one target element: where the hole lies, how it
 * follows the target and which touches the overlay takes. Each layout test places a target, makes
 * the highlighter on it, sets its sizes in screen heights and steps a frame before it reads
 * anything. GetLayout gives the edges of the hole and of the band around it, while the mesh is a
 * grid of six by six corners stored row by row.
 */
#include "tutorial/overlays/element_highliter.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/render/mesh.h"
#include "tests/ui/support/ui_test.h"
#include "ui/gui.h"
#include "ui/widgets/scrolling_zone.h"

namespace Tavro::UI::Tutorial {
namespace {

class ElementHighliterTest : public YarroSDK::UI::UiTest {
protected:
    void SetUp() override {
        target_ = Add({"target", "left:0.5sh;top:0.3sh;width:0.2sh;height:0.1sh;"});
        highlighter_ = Make<ElementHighliter>(*target_);
        // The first size is the width of the band around the hole, the second the padding that the
        // hole loses on each side.
        highlighter_->SetBorderSize(ScreenHeight(0.22592f), ScreenHeight(0.03f));
        Step();
    }

    Ref<YarroSDK::UI::Rect> target_;
    Ref<ElementHighliter> highlighter_;
};

TEST_F(ElementHighliterTest, TheHoleIsTheTargetInsetByThePaddingWithTheBandBeyondIt) {
    const float sh = GUI::screenHeight();
    const ElementHighliter::LayoutData layout = highlighter_->GetLayout();
    // The padding comes off both sides: 0.2 - 2 * 0.03 = 0.14 across, and 0.1 - 2 * 0.03 = 0.04
    // down.
    EXPECT_NEAR(layout.rightInner - layout.leftInner, 0.14f * sh, 0.5f);
    EXPECT_NEAR(layout.bottomInner - layout.topInner, 0.04f * sh, 0.5f);
    EXPECT_NEAR(layout.leftInner - layout.leftOuter, 0.22592f * sh, 0.5f);
    EXPECT_NEAR(layout.bottomOuter - layout.bottomInner, 0.22592f * sh, 0.5f);
    // Twenty-four cells of two triangles: the centre one is left open.
    EXPECT_EQ(highlighter_->mesh().Edit().indices.size(), 144u);
    // Five cells a side need six corners a side, and neighbouring cells share them: 6 * 6 = 36.
    EXPECT_EQ(highlighter_->mesh().Edit().positions.size(), 36u);
}

TEST_F(ElementHighliterTest, TheHoleFollowsATargetThatMoves) {
    // Subscribed after the step in SetUp, so the first build is not counted. The move costs one
    // rebuild, and a further step with the target at rest costs none.
    int rebuilds = 0;
    highlighter_->meshRebuilded.Subscribe(target_, [&] { ++rebuilds; });
    const float before = highlighter_->GetLayout().leftInner;
    target_->Left(ScreenHeight(0.7f));
    Step();
    EXPECT_EQ(rebuilds, 1);
    EXPECT_NEAR(highlighter_->GetLayout().leftInner - before, 0.2f * GUI::screenHeight(), 0.5f);
    Step();
    EXPECT_EQ(rebuilds, 1);
}

TEST_F(ElementHighliterTest, TheHoleFollowsATargetInARowScrolledOutOfSight) {
    const Ref<YarroSDK::UI::ScrollingZoneVertical> list =
        Add<YarroSDK::UI::ScrollingZoneVertical>({"", "l:100px;t:100px;size:400px,300px;"});
    list->SetScrollingZoneSize(2000);
    std::vector<Ref<YarroSDK::UI::Rect>> rows;
    for (int index = 0; index < 40; ++index) {
        rows.push_back(list->Add<YarroSDK::UI::Rect>({"", "w:100%;h:50px;"}));
        rows.back()->Top(50.0f * static_cast<float>(index));
    }
    const Ref<YarroSDK::UI::Rect> button = rows[2]->Add<YarroSDK::UI::Rect>({"", "l:10px;t:5px;size:40px;"});
    const Ref<ElementHighliter> highlighter = Make<ElementHighliter>(*button);
    // With no padding the top of the hole is the top of the button, which the loop relies on.
    highlighter->SetBorderSize(ScreenHeight(0.1f), ScreenHeight(0));
    Step();
    // Row 2 covers 100 to 150 px of the content and the window is 300 px high, so each of these
    // offsets leaves the row outside it.
    for (const float scroll : {700.0f, 900.0f, 300.0f}) {
        list->SetScrolling(scroll);
        Step();
        Step();
        // Worked out from the row and the button's own offset of 10 and 5 px, so that a stale
        // button position cannot pass for the right one; the second check below looks at the
        // button itself.
        const Vector2 expected = rows[2]->v2Position() + Vector2(10, 5);
        EXPECT_NEAR(highlighter->GetLayout().topInner, expected.y, 0.5f) << scroll;
        EXPECT_NEAR(button->v2Position().y, expected.y, 0.5f) << scroll;
    }
}

TEST_F(ElementHighliterTest, OnlyTheTargetTakesTouchesUnlessTheOverlayIsTransparent) {
    const Vector2 onTarget = MiddleOf(*target_);
    const Vector2 elsewhere{10, 10};
    // False means that the overlay lets the touch through to what lies beneath, here the target.
    EXPECT_FALSE(highlighter_->TestPoint(onTarget));
    EXPECT_TRUE(highlighter_->TestPoint(elsewhere));

    // A transparent overlay has no opening for touches: it takes them over the target too, though
    // nothing of it is seen.
    highlighter_->SetOverlayType(HighlighterOverlay::transparent);
    EXPECT_TRUE(highlighter_->TestPoint(onTarget));
    EXPECT_EQ(highlighter_->color().a, 0);

    highlighter_->SetOverlayType(HighlighterOverlay::onlySelection);
    EXPECT_FALSE(highlighter_->TestPoint(onTarget));
}

TEST_F(ElementHighliterTest, SizesInAnyUnitButScreenHeightsAreRefused) {
    // The second size is valid, so the refusal comes from the plain Unit in the first.
    EXPECT_THROW(highlighter_->SetBorderSize(Unit(20), ScreenHeight(0.03f)), std::invalid_argument);
}

// On a 4:3 screen the layouts measure in a height less than the screen's; the overlay still reaches the
// screen's own edges, and nothing of it lies over the hole of a target near the bottom, as a menu button is.
class NarrowScreenHighliterTest : public YarroSDK::UI::UiTest {
protected:
    NarrowScreenHighliterTest() : UiTest(1024, 768) {}
};

TEST_F(NarrowScreenHighliterTest, TheOverlayReachesTheScreensEdgesAndLeavesTheHoleOpen) {
    // The case rests on the two heights being different; if they were equal, the checks below
    // would not tell one from the other.
    ASSERT_LT(GUI::screenHeight(), 768);
    // The button ends at 666 + 81 = 747, only 21 px above the bottom of the screen. At a GUI
    // height of 576 the band is about 130 px wide, so its outer edge would fall below the screen.
    const Ref<YarroSDK::UI::Rect> button = Add({"", "l:354px;t:666px;size:111px,81px;"});
    const Ref<ElementHighliter> highlighter = Make<ElementHighliter>(*button);
    highlighter->SetBorderSize(ScreenHeight(0.22592f), ScreenHeight(0.03f));
    Step();
    const ElementHighliter::LayoutData layout = highlighter->GetLayout();
    const std::vector<Vector3>& corners = highlighter->mesh().Edit().positions;
    ASSERT_EQ(corners.size(), 36u);
    const Vector2 origin = highlighter->v2Position();
    // Corners are relative to the highlighter, hence the origin. The index is 6 * row + column, so
    // 5 is the top right corner and 30 the bottom left.
    EXPECT_FLOAT_EQ(corners[5].x + origin.x, 1024);
    EXPECT_FLOAT_EQ(corners[30].y + origin.y, 768);
    // The rows below the hole's lower edge and the columns right of its right edge stay beyond it.
    for (const int row : {4, 5}) {
        EXPECT_GE(corners[6 * row].y + origin.y, layout.bottomInner) << row;
    }
    for (const int column : {4, 5}) {
        EXPECT_GE(corners[column].x + origin.x, layout.rightInner) << column;
    }
}

}  // namespace
}  // namespace Tavro::UI::Tutorial

#include "tutorial/overlays/tutorial_hint.h"

#include <gtest/gtest.h>

#include "framework/localization.h"
#include "tests/game/support/game_test.h"
#include "tests/ui/support/ui_test.h"
#include "ui/gui.h"
#include "ui/sprites/atlas.h"

namespace Tavro::UI::Tutorial {
namespace {

/// A screen 720 pixels high: the bubble of 0.5 sh is 360 pixels wide and keeps 21.6 pixels from the edges.
/// Layout lands on whole pixels.
class TutorialHintTest : public YarroSDK::UI::UiTest, public ScriptedGame {
protected:
    static constexpr float kTextWidth = 0.5f;

    TutorialHintTest() : UiTest(1280, 720), ScriptedGame(static_cast<WatchedTest&>(*this)) {
        Localization::ParceResourceFolder("en", Localization::kFallbackFolder);
        for (const char* atlas : {"main", "tutorial"}) {
            Atlas::LockTemporary(std::string("textures/gui/atlas/") + atlas + "/", atlas);
        }
        Load();
        Step(0);
    }

    /// A hint on a square of 72 pixels with its left edge at `left`, laid out.
    Ref<TutorialHint> HintAt(float left, HintPosition position) {
        target_ = Add({"target", "top:300px;width:72px;height:72px;"});
        target_->Left(Unit(left));
        const Ref<TutorialHint> hint = Make<TutorialHint>(*target_, 0.01f, kTextWidth);
        hint->SetHintText("Tap here", position);
        StepFrames(3);
        return hint;
    }

    static const Element* Bubble(const TutorialHint& hint) { return hint.GetChild("hintBack"); }

    Ref<Rect> target_;
};

TEST_F(TutorialHintTest, TheBubbleKeepsOffTheEdgesItIsPlacedAgainst) {
    struct Case {
        float targetLeft;
        HintPosition position;
        float bubbleLeft;
        float bubbleTop;
    };
    // The top bubble is held off both edges, the bottom one only off the right.
    const Case cases[] = {
        {36, HintPosition::top, 21.6f, 300 - 43.2f - 121.97f},
        {36, HintPosition::bottom, 72 - 180, 372 + 43.2f},
        {1208, HintPosition::top, 1280 - 21.6f - 360, 300 - 43.2f - 121.97f},
        {1208, HintPosition::bottom, 1280 - 21.6f - 360, 372 + 43.2f},
        {600, HintPosition::left, 600 - 86.4f - 360, 336 - 60.98f},
    };
    for (const Case& c : cases) {
        const Ref<TutorialHint> hint = HintAt(c.targetLeft, c.position);
        const Element* bubble = Bubble(*hint);
        ASSERT_TRUE(bubble);
        EXPECT_NEAR(bubble->v2Position().x, c.bubbleLeft, 2) << c.targetLeft << ' ' << EnumName(c.position);
        EXPECT_NEAR(bubble->v2Position().y, c.bubbleTop, 2) << c.targetLeft << ' ' << EnumName(c.position);
        hint->Remove();
        target_->Remove();
        Step(0);
    }
}

TEST_F(TutorialHintTest, ASideThatIsNotPlacedFails) {
    target_ = Add({"target", "top:300px;left:300px;width:72px;height:72px;"});
    const Ref<TutorialHint> hint = Make<TutorialHint>(*target_, 0.01f, kTextWidth);
    EXPECT_THROW(
        {
            try {
                hint->SetHintText("Tap here", HintPosition::right);
            } catch (const std::invalid_argument& error) {
                EXPECT_STREQ(error.what(), "Not implement text position right");
                throw;
            }
        },
        std::invalid_argument);
    hint->Remove();
}

TEST_F(TutorialHintTest, ARemovedHintKeepsItsHoleAndDoesNotComeBack) {
    const Ref<TutorialHint> hint = HintAt(300, HintPosition::top);
    hint->RemoveHint();
    target_->Left(Unit(500));
    StepFrames(3);
    EXPECT_FALSE(Bubble(*hint));
    EXPECT_FALSE(hint->GetChild("arrow"));
    EXPECT_FALSE(hint->TestPoint(MiddleOf(*target_))) << "the target still takes touches";
    EXPECT_TRUE(hint->TestPoint({10, 10}));
}

TEST_F(TutorialHintTest, TheSkipLinkSkipsOnceAfterThreeSecondsHeld) {
    const Ref<TutorialHint> hint = HintAt(300, HintPosition::top);
    hint->CreateSkipButton(SkipTutorialLink::Align::Left);
    StepFrames(2);
    const Vector2 link = MiddleOf(*hint->skipButton());

    Press(link);
    RunFor(2.9);
    Lift(link);
    RunFor(1);
    EXPECT_TRUE(Queued().empty()) << "let go too soon";

    Press(link);
    MoveTo(link + Vector2(30, 0));
    RunFor(3.5);
    Lift(link + Vector2(30, 0));
    EXPECT_TRUE(Queued().empty()) << "a drag along the link is no press";

    Press(link);
    RunFor(3.1);
    EXPECT_EQ(Queued(), std::vector<std::string>{"tutorial.skipBasic"});
    RunFor(2);
    Lift(link);
    RunFor(1);
    Press(link);
    RunFor(3.5);
    Lift(link);
    EXPECT_EQ(Queued(), std::vector<std::string>{"tutorial.skipBasic"}) << "once in the link's life";
    EXPECT_TRUE(hint->skipButton()->skiped());
}

}  // namespace
}  // namespace Tavro::UI::Tutorial

#include "tutorial/overlays/tutorial_hint.h"

#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "framework/localization.h"
#include "tests/game/support/game_test.h"
#include "tests/ui/support/ui_test.h"
#include "ui/gui.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"

namespace Tavro::UI::Tutorial {
namespace {

/// A screen 720 pixels high: the bubble of 0.5 sh is 360 pixels wide and keeps 21.6 pixels from the edges.
/// Layout lands on whole pixels.
class TutorialHintTest : public YarroSDK::UI::UiTest, public ScriptedGame {
protected:
    static constexpr float kTextWidth = 0.5f;

    explicit TutorialHintTest(int width = 1280, int height = 720)
        : UiTest(width, height), ScriptedGame(static_cast<WatchedTest&>(*this)) {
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

/// A 4:3 screen, where the GUI's screen height is 576 of its 768 pixels: the skip link's corner is 28.8
/// pixels in from the right and from the bottom, beside a strip of seven buttons like the hub's, whose last
/// one ends 121 pixels from that corner, under a wide button that ends 67 pixels above it.
class SkipLinkRoomTest : public TutorialHintTest {
protected:
    static constexpr float kSh = 576;

    SkipLinkRoomTest() : TutorialHintTest(1024, 768) {}

    std::vector<Weak<Element>> HubControls() {
        std::vector<Weak<Element>> controls;
        for (int i = -3; i <= 3; ++i) {
            controls.emplace_back(
                *Add({fmt::format("menu{}", i),
                      fmt::format("w:0.192sh;h:0.141sh;b:0.038sh;center:{}sh;", 0.1778f * i)}));
        }
        controls.emplace_back(*Add({"race", "w:0.4sh;h:0.16sh;r:0.005sh;b:0.167sh;"}));
        return controls;
    }

    static StyleRect TextRect(const Label& text) {
        const Vector2 at = text.v2Position();
        const Vector2 size = text.calculatedSize();
        return {at.x, at.y, at.x + size.x, at.y + size.y};
    }

    static bool Overlap(const StyleRect& a, const StyleRect& b) {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    }

    /// The padding around the glyphs may hang a few pixels below, as it does under one line at full size.
    static bool Inside(const StyleRect& inner, const StyleRect& outer) {
        return inner.left >= outer.left - 1 && inner.right <= outer.right + 1 && inner.top >= outer.top - 1 &&
               inner.bottom <= outer.bottom + 0.005f * kSh;
    }
};

// German and Russian would run over the last menu button on one line: in every language the link stays in its
// corner, clear of the buttons beside and above it, and no smaller than three quarters of its size.
TEST_F(SkipLinkRoomTest, TheSkipLinkGoesOnInLinesRatherThanOverTheButtonsBesideIt) {
    const std::vector<Weak<Element>> controls = HubControls();
    const Ref<TutorialHint> hint = HintAt(300, HintPosition::top);
    hint->CreateSkipButton(SkipTutorialLink::Align::Right);
    hint->skipButton()->KeepClearOf(controls);
    for (const std::string language : {"de", "ru", "fr", "es-es", "pt-br", "en"}) {
        Localization::ReloadLocalization(language, "local/" + language + "/strings/");
        StepFrames(2);
        const SkipTutorialLink& link = *hint->skipButton();
        const StyleRect box = link.clientRect();
        const StyleRect text = TextRect(link.label());
        EXPECT_NEAR(box.right, 1024 - 0.05f * kSh, 1) << language;
        EXPECT_NEAR(box.bottom, 768 - 0.05f * kSh, 1) << language;
        EXPECT_TRUE(Inside(text, box)) << language << ' ' << text.ToString() << " in " << box.ToString();
        EXPECT_GE(link.label().fontParams().charSize.value, 0.03f) << language;
        for (const Weak<Element>& control : controls) {
            EXPECT_FALSE(Overlap(box, control->clientRect())) << language << " over " << control->name();
        }
    }
    EXPECT_NEAR(hint->skipButton()->v2Size().y, 0.06f * kSh, 1) << "English keeps its one line";
}

TEST_F(SkipLinkRoomTest, TheSkipLinkIsSetSmallerOnlyWhereLinesDoNotFitAndStaysReadable) {
    Localization::ReloadLocalization("ru", "local/ru/strings/");
    struct Case {
        const char* beside;
        float smallest;
        float largest;
        float height;
    };
    // With nothing given it is the one line it always was; a button 0.15 sh from the corner leaves room for
    // its longest word at about two thirds of its size; one right at the corner leaves none, and it keeps
    // half.
    const Case cases[] = {
        {"", SkipTutorialLink::kTextSize, SkipTutorialLink::kTextSize, 0.06f},
        {"w:0.1sh;h:0.2sh;b:0sh;r:0.2sh;", 0.024f, 0.028f, 0},
        {"w:0.1sh;h:0.2sh;b:0sh;r:0.05sh;", 0.02f, 0.02f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.beside);
        std::vector<Weak<Element>> controls;
        Ref<Rect> beside;
        if (*c.beside) {
            beside = Add({"beside", c.beside});
            controls.emplace_back(*beside);
        }
        const Ref<TutorialHint> hint = HintAt(300, HintPosition::top);
        hint->CreateSkipButton(SkipTutorialLink::Align::Right);
        hint->skipButton()->KeepClearOf(controls);
        StepFrames(2);
        const SkipTutorialLink& link = *hint->skipButton();
        const float size = link.label().fontParams().charSize.value;
        EXPECT_GE(size, c.smallest - 0.0005f);
        EXPECT_LE(size, c.largest + 0.0005f);
        if (c.height > 0) {
            EXPECT_NEAR(link.v2Size().y, c.height * kSh, 1);
            EXPECT_NEAR(link.v2Size().x, link.label().calculatedSize().x, 1) << "as wide as its words";
        }
        if (beside && c.smallest < c.largest) {
            EXPECT_FALSE(Overlap(link.clientRect(), beside->clientRect()));
        }
        hint->Remove();
        target_->Remove();
        if (beside) {
            beside->Remove();
        }
        Step(0);
    }
}

}  // namespace
}  // namespace Tavro::UI::Tutorial

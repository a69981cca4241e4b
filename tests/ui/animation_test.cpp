/*
 * Checks how animations change an element: blending of values, chaining, stopping, fading and
 * calling back. The fixture adds one rect, and the tests queue animations on it or on elements of
 * their own, move the clock with Step, StepFrames or RunFor, and then read the resulting
 * properties. Callbacks made by Note append a letter to one shared string, so that string shows
 * both which links finished and in what order.
 */
#include "core/animation_curve.h"
#include "tests/ui/support/ui_test.h"
#include "ui/color_filling_style.h"
#include "ui/text/label.h"

namespace YarroSDK::UI {
namespace {

class Animating : public UiTest {
protected:
    Action Note(char mark) {
        return {owner, [this, mark] { finished += mark; }};
    }

    // Lengths in sh are shares of the screen height, which is 720 pixels here, so the rect starts
    // 0.2 * 720 = 144 pixels wide.
    const Ref<Rect> rect = Add({"", "l:0.1sh;m:10px;size:0.2sh,50%;"});
    std::string finished;
};

TEST_F(Animating, RunsAChainFromWhereEachLinkLeftOff) {
    // The second link animates nothing and so acts as a pause of 0.25 seconds. The third starts
    // from the alpha of 0 that the first one reached, so halfway to 0.5 it reads 0.25.
    rect->Animate(0.5f, Note('a'), Anim::Opacity(0), Anim::Width(0.4f))
        .Animate(0.25f)
        .Animate(0.5f, Note('b'), Anim::Opacity(0.5f));
    Step(0.25);
    EXPECT_FLOAT_EQ(rect->color().a, 0.5f);
    // Halfway from 0.2 to 0.4 of the height is 0.3, and 0.3 * 720 = 216.
    EXPECT_EQ(rect->v2Size().x, 216);
    Step(0.25);
    EXPECT_EQ(finished, "a");
    Step(0.25);
    EXPECT_EQ(rect->color().a, 0);
    Step(0.25);
    EXPECT_FLOAT_EQ(rect->color().a, 0.25f);
    Step(0.25);
    EXPECT_EQ(finished, "ab");
    EXPECT_FALSE(rect->animating());
}

TEST_F(Animating, LetsOnlyLengthsOvershoot) {
    // This curve ends at 1.5 rather than 1. The middle therefore runs from 10 to 10 + 1.5 * 10 =
    // 25 and the perspective scale from 1 to 2.5, while opacity, rotation, scale and scrolling
    // must stop at their targets.
    rect->Animate(0, AnimationCurve::Linear(0, 0, 1, 1.5f), Anim::Middle(20), Anim::Opacity(0.5f),
                  Anim::Rotation(90), Anim::Scale({2, 2}), Anim::Scrolling({10, 0}),
                  Anim::PerspectiveScale(1, 2));
    Step(0);
    EXPECT_EQ(rect->middle(), Unit(25));
    EXPECT_EQ(rect->matrixMeshModif(), Vector4(2.5f, 2.5f, 0, 0));
    EXPECT_EQ(rect->color().a, 0.5f);
    EXPECT_EQ(rect->rotationAngle(), 90);
    EXPECT_EQ(rect->scale(), Vector2(2));
    EXPECT_EQ(rect->scrollX(), 10);
}

TEST_F(Animating, EndsAtOnceWithoutTimeEvenInAFrameOfNone) {
    rect->Animate(0, Note('a'), Anim::Opacity(0.5f), Anim::Width(0.4f));
    // Neither the link nor the frame takes any time, so progress can't be had by dividing elapsed
    // time by duration; the link must still reach its end values.
    Step(0);
    EXPECT_EQ(finished, "a");
    EXPECT_EQ(rect->color().a, 0.5f);
    EXPECT_EQ(rect->width(), ScreenHeight(0.4f));
    EXPECT_FALSE(rect->animating());
}

TEST_F(Animating, KeepsTheMiddleInPlaceWhenScalingInSync) {
    rect->Style("l:100px;t:100px;size:40px,20px;").Animate(0, Anim::Scale({2, 3}, true));
    Step();
    // The rect grows by 40 * (2 - 1) = 40 pixels across and 20 * (3 - 1) = 40 down. Half of each
    // goes to the near side, which moves both edges from 100 to 80.
    EXPECT_EQ(rect->v2Position(), Vector2(80, 80));
}

TEST_F(Animating, StopsWithOrWithoutFinishing) {
    // Stopping with false drops the callback and leaves the alpha where it was, before any frame
    // has run.
    rect->Animate(1, Note('a'), Anim::Opacity(0)).StopAnimation(false);
    EXPECT_EQ(rect->color().a, 1);
    // Stopping with true finishes the links that are still waiting too, in order, so both letters
    // arrive and the left edge gets its final value.
    rect->Animate(1, Note('b')).Animate(1, Note('c'), Anim::Left(0.5f)).StopAnimation(true);
    EXPECT_EQ(finished, "bc");
    EXPECT_EQ(rect->left(), ScreenHeight(0.5f));
}

TEST_F(Animating, CallsBackOnceWhateverTheCallbackDoes) {
    const std::function<void(Element&)> deeds[] = {
        [](Element& self) { self.StopAnimation(true); },
        [](Element& self) { self.StopAnimation(false).Animate(1); },
        [](Element& self) { self.Remove(); },
        [](Element&) { throw std::runtime_error("broken callback"); },
    };
    // Each deed disturbs the animation from inside its own callback, while a further link is still
    // queued. Four frames give a second call the chance to show up.
    for (const auto& deed : deeds) {
        int calls = 0;
        const Ref<Rect> element = Add({});
        element
            ->Animate(0, {owner,
                          [&] {
                              ++calls;
                              deed(*element);
                          }})
            .Animate(0, Anim::Opacity(0));
        StepFrames(4);
        EXPECT_EQ(calls, 1);
    }
    ExpectReport("broken callback");
}

TEST_F(Animating, FadesOnlyWhatIsVisible) {
    const Ref<Rect> child = rect->Add<Rect>({});
    rect->FadeOutChildrenRecursively(0.1f).FadeOut(0.1f, Note('a'));
    RunFor(0.2);
    EXPECT_FALSE(rect->bVisible());
    EXPECT_EQ(child->color().a, 0);

    // The rect is already hidden, so fading it out again must not call back. The fade-in that
    // comes last wins: the rect is not removed, and its child is back at full alpha.
    rect->FadeOut(0.1f, Note('b')).FadeRemove(0.1f).FadeInRecursively(0.1f);
    RunFor(0.5);
    EXPECT_EQ(finished, "a");
    EXPECT_TRUE(child->realVisible());
    EXPECT_EQ(child->color().a, 1);

    rect->FadeRemove(0.1f);
    RunFor(0.2);
    EXPECT_TRUE(child->removed());
}

TEST_F(Animating, RefusesAnElementOfTheWrongKind) {
    // The rect is placed by its top edge here, so there is no middle to animate. A refused
    // animation must not leave a half-started one running.
    EXPECT_THROW(rect->Top(0).Animate(1, Anim::Middle(0)), std::logic_error);
    EXPECT_THROW(rect->Animate(1, Anim::Label::Stroke({}, {})), std::logic_error);
    EXPECT_FALSE(rect->animating());
}

TEST_F(Animating, BlendsALabelToItsInactiveFilling) {
    const Ref<Label> label = Add<Label>({}, 20);
    label->SetColorFilling(ColorFillingStyles::LightBronze);
    label->Animate(0.5f, Anim::ColorFillingStyle(ColorFillingStyles::LightBronze.GetInactive()));
    Step(0.25);
    EXPECT_EQ(label->fontParams().textColor, Rgba(0.5f, 0.5f, 0.5f, 1));
    EXPECT_FLOAT_EQ(label->fontParams().textColor2.r, 0.4294f);

    // A gradient and a solid filling can't be blended, which is reported instead of thrown.
    label->StopAnimation().Animate(0.5f, Anim::ColorFillingStyle(ColorFillingStyles::DefaultWhite));
    ExpectReport("Can't animate different CollorFillinStyles:verticalGradient->solid");

    // A solid filling has one colour to blend; the second is left as it was.
    label->StopAnimation();
    label->SetColorFilling(kWhite, Rgba(0, 0, 1, 1), FontColorFilling::solid);
    label->Animate(0.5f, Anim::ColorFillingStyle(UI::ColorFillingStyle(Rgba(0, 1, 0, 1))));
    Step(0.25);
    // Halfway from white to green: red and blue fall from 1 to 0.5, and green stays at 1.
    EXPECT_EQ(label->fontParams().textColor, Rgba(0.5f, 1, 0.5f, 1));
    EXPECT_EQ(label->fontParams().textColor2, Rgba(0, 0, 1, 1));
    EXPECT_EQ(label->fontParams().colorFilling, FontColorFilling::solid);
}

}  // namespace
}  // namespace YarroSDK::UI

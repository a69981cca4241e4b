/*
 * Runs the load screen and the waiting spinner against the clock and checks what is visible at
 * chosen moments. The load screen is made with false for a race cover, which has its word and dots
 * from the first frame, or with true for start-up, where they wait for ShowLabel. Times add up
 * across the RunFor calls of a test, so changing one of them shifts every later expectation.
 */
#include "game_ui/indicators/load_screen.h"

#include "framework/localization.h"
#include "game_ui/indicators/waiting_icon.h"
#include "tests/engine/support/pictures.h"
#include "tests/game_ui/support/game_ui_test.h"
#include "ui/text/label.h"

namespace Tavro::UI {
namespace {

class LoadScreenTest : public GameUiTest {
protected:
    // Matches by prefix because a name can end in a varying part, as the advice does. Gives null
    // when nothing matches, which the start-up test uses to show that the word is not there yet.
    static Element* Child(const Element& of, std::string_view prefix) {
        return of.GetChild([prefix](Element& child) { return child.name().starts_with(prefix); }, false);
    }

    /// Each dot as shown "o", gone "." or fading "~".
    static std::string Dots(Element& loader) {
        std::string dots;
        loader.EachChildren(
            [&](Element& child) {
                // Other children are passed over, so an empty string means that there are no dots
                // at all, not that they are all gone.
                if (child.name() == "loadingDot") {
                    const float alpha = child.color().a;
                    // The margins of 0.01 keep a fade that has all but ended from reading as "~".
                    dots += alpha > 0.99f ? 'o' : alpha < 0.01f ? '.' : '~';
                }
            },
            false);
        return dots;
    }
};

TEST_F(LoadScreenTest, ARaceCoverShowsItsWordAtOnceAndGoesNoSoonerThanAsked) {
    const Ref<Load::LoadScreen> loader = Make<Load::LoadScreen>(false);
    loader->ShowAdvice();
    Step();
    const Element* word = Child(*loader, "loadingLabel");
    ASSERT_TRUE(word);
    EXPECT_EQ(word->color().a, 1) << "no fade away from start-up";
    const Element* advice = Child(*loader, "RAdvice#");
    ASSERT_TRUE(advice);
    const auto& tip = dynamic_cast<const Label&>(*advice);
    // The prefix "RAdvice#" is 8 characters long, so substr(8) leaves the advice's own number:
    // "RAdvice#4" would be looked up as "loading.test_arena.advice.4".
    EXPECT_EQ(tip.text(), Localization::GetString("loading.test_arena.advice." + advice->name().substr(8)));
    EXPECT_EQ(Dots(*loader), "~oo");
    Engine::SavePicture(Picture(), "load");

    // The dots go one by one, half a second each, and come back in the same order.
    RunFor(0.55);
    EXPECT_EQ(Dots(*loader), ".~o");
    RunFor(1.0);
    EXPECT_EQ(Dots(*loader), "~..");
    RunFor(0.5);
    EXPECT_EQ(Dots(*loader), "o~.");

    // Shown 2.1 seconds so far: asked to stay 3 in all, it waits the rest.
    loader->Desappear(3);
    // 2.1 + 0.7 = 2.8 seconds is still short of 3. The next 0.4 brings it to 3.2, which leaves
    // about 0.2 for the screen to go.
    RunFor(0.7);
    EXPECT_FALSE(loader->removed());
    RunFor(0.4);
    EXPECT_TRUE(loader->removed());
}

TEST_F(LoadScreenTest, AtStartUpTheWordWaitsForTheLanguageAndFadesIn) {
    const Ref<Load::LoadScreen> loader = Make<Load::LoadScreen>(true);
    RunFor(0.5);
    EXPECT_FALSE(Child(*loader, "loadingLabel"));
    EXPECT_EQ(Dots(*loader), "");
    loader->ShowLabel();
    RunFor(0.5);
    const Element* word = Child(*loader, "loadingLabel");
    ASSERT_TRUE(word);
    EXPECT_GT(word->color().a, 0);
    EXPECT_LT(word->color().a, 1);
    RunFor(1.6);
    EXPECT_EQ(word->color().a, 1);

    // Long enough shown already: it goes at once.
    loader->Desappear(1);
    // The screen has been up for 0.5 + 0.5 + 1.6 = 2.6 seconds, more than the 1 asked for, so only
    // its departure has to fit in here.
    RunFor(0.2);
    EXPECT_TRUE(loader->removed());
}

TEST_F(LoadScreenTest, TheSpinnerStopsOnlyWhatItStartedAndTurnsMeanwhile) {
    const Ref<Helpers::WaitingIcon> spinner = Add<Helpers::WaitingIcon>({"", "c:0sh;m:0sh;"}, 0.085f);
    int stopped = 0;
    const Action count{owner, [&] { ++stopped; }};
    spinner->StopWaitingAnimation(count);
    RunFor(0.6);
    EXPECT_EQ(stopped, 0) << "never started";

    spinner->StartWaitingAnimation();
    RunFor(0.25);
    const float halfway = spinner->Icon().color().a;
    spinner->StartWaitingAnimation();
    // A fade begun anew would be only 0.05 seconds old here and so fainter than the value saved
    // after 0.25 seconds.
    RunFor(0.05);
    EXPECT_GT(spinner->Icon().color().a, halfway) << "a second start does not begin the fade again";
    RunFor(0.7);
    EXPECT_EQ(spinner->Icon().color().a, 1);
    // 0.25 + 0.05 + 0.7 = 1 second since the first start, at 360 / 3 = 120 degrees a second. The
    // tolerance of 3 degrees allows for 0.025 seconds of frame rounding.
    EXPECT_NEAR(spinner->rotationAngle(), 120, 3) << "one turn in three seconds";

    spinner->Hide();
    spinner->StopWaitingAnimation(count);
    RunFor(0.6);
    EXPECT_EQ(stopped, 0) << "hidden";
    spinner->Show();
    spinner->StopWaitingAnimation(count);
    RunFor(0.6);
    // Exactly one call: the actions handed over before the start and while hidden were dropped,
    // not kept for later.
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(spinner->Icon().color().a, 0);
}

TEST_F(LoadScreenTest, TheRewardsSpinnerTurnsItsRefreshArrows) {
    Add<TexturedRect>({"ground", "size:100%;color:#002433;"});
    const Ref<Helpers::WaitingIcon> spinner =
        Add<Helpers::WaitingIcon>({"", "c:0sh;m:0sh;"}, 0.1f, Helpers::WaitingIcon::kRefreshSprite);
    EXPECT_EQ(spinner->name(), "waitingIcon Rect");
    EXPECT_FLOAT_EQ(spinner->Icon().width().value, 0.1f);
    spinner->StartWaitingAnimation();
    RunFor(0.75);
    EXPECT_EQ(spinner->Icon().color().a, 1);
    // 0.75 seconds at 120 degrees a second.
    EXPECT_NEAR(spinner->rotationAngle(), 90, 3);
    Engine::SavePicture(Picture(), "rewards-spinner", "GameUi");
}

}  // namespace
}  // namespace Tavro::UI

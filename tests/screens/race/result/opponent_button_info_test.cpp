/*
 * Checks that the opponent's info button and its letter appear and vanish together, and that a tap
 * reaches the action only while the button is shown. The taps are counted in one variable
 * throughout, so each stage builds on the count left by the one before.
 */
#include <gtest/gtest.h>

#include "screens/race/result/player_info_blocks.h"
#include "tests/game_ui/support/game_ui_test.h"
#include "ui/text/label.h"

namespace Tavro::UI::Race::Result {
namespace {

using OpponentButtonInfoTest = GameUiTest;

TEST_F(OpponentButtonInfoTest, TheLetterComesAndGoesWithItsButtonWhichTakesTapsOnlyWhenShown) {
    const Ref<OpponentButtonInfo> button = Add<OpponentButtonInfo>({"", "c:0sh;m:0sh;"});
    int taps = 0;
    button->SetAction({button.get(), [&] { ++taps; }});
    RunFor(0.3);
    EXPECT_FLOAT_EQ(button->width().value, 0.09f);
    EXPECT_FLOAT_EQ(button->height().value, 0.09f);
    EXPECT_EQ(button->letter().text(), "i");
    EXPECT_EQ(button->letter().color().a, 0);
    Tap(*button);
    RunFor(0.3);
    EXPECT_EQ(taps, 0) << "not yet shown";

    button->Appear();
    RunFor(0.3);
    EXPECT_EQ(button->letter().color().a, 1);
    EXPECT_NEAR(button->letter().color().r, 0.8588f, 1e-4f);
    Tap(*button);
    RunFor(1);
    EXPECT_EQ(taps, 1);

    // Hiding must also switch the taps off again: the count stays at 1 after the next tap.
    button->Desappear();
    RunFor(0.3);
    EXPECT_EQ(button->letter().color().a, 0);
    Tap(*button);
    RunFor(1);
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace Tavro::UI::Race::Result

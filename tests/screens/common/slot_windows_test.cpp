/*
 * Checks which answer the card swap window gives when it is dismissed: its cross runs the cancel
 * action, while the back key closes it and runs neither action. Both windows of the test share the
 * fixture's two counters, so the second is judged against what the first left in them.
 */
#include "screens/common/card_window/slot_windows.h"

#include "game_ui/buttons/sprite_button.h"
#include "tests/game_ui/support/game_ui_test.h"

namespace Tavro::UI::Tuning {
namespace {

class SlotWindows : public GameUiTest {
protected:
    void TearDown() override {
        TakeReports();  // the window's sprites are still to be drawn
        GameUiTest::TearDown();
    }

    Ref<ChangeCardWindow> OpenSwap() {
        Ref<ChangeCardWindow> window = Make<ChangeCardWindow>(Action{owner, [this] { ++accepted; }},
                                                              Action{owner, [this] { ++cancelled; }});
        RunFor(0.3);
        return window;
    }

    int accepted = 0;
    int cancelled = 0;
};

TEST_F(SlotWindows, TheSwapWindowTakesItsCrossForANoAndTheBackKeyForNeither) {
    const Ref<ChangeCardWindow> crossed = OpenSwap();
    Tap(crossed->buttonClose());
    RunFor(0.6);  // the button acts a moment after the finger lifts
    EXPECT_TRUE(crossed->removed());
    EXPECT_EQ(cancelled, 1);

    const Ref<ChangeCardWindow> backed = OpenSwap();
    PressBack();
    RunFor(0.6);
    EXPECT_TRUE(backed->removed());
    // Still 1 from the cross above, so the back key has not added a second refusal.
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(accepted, 0);
}

}  // namespace
}  // namespace Tavro::UI::Tuning

/*
 * Taps an area selector and a painting menu whose subscribers throw on purpose, then compares what
 * the subscriber received, what the control holds afterwards and the report that names it. The two
 * differ in what a failure leaves behind: the selector still has its old area, while the menu is
 * already on the new pool.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "screens/garage/styling/area_selector.h"
#include "screens/garage/styling/rubricator_menu.h"
#include "tests/game_ui/support/game_ui_test.h"

namespace Tavro::UI {
namespace {

using StylingControls = GameUiTest;

// The controls only report; a section that fails on the report is named by the control it came from, and the
// control stays as it was.
TEST_F(StylingControls, ReportTheChoiceAndNameTheControlOfAFailingSection) {
    const Ref<PaintingAreaSelector> areas =
        Add<PaintingAreaSelector>({{}, "l:0.02sh;t:0.2sh;w:1sh;h:0.2sh;"});
    areas->Appear();
    // Starts at a value that is no area, so an event that never came cannot be taken for one.
    int chosenArea = -1;
    areas->item(1).selectAction.Subscribe(owner, [&](const AreaSelectorAction& action) {
        chosenArea = action.selectedAreaID;
        throw std::runtime_error("the section is gone");
    });
    RunFor(0.3);
    Tap(areas->item(1));
    RunFor(0.3);
    EXPECT_EQ(chosenArea, 1);
    EXPECT_EQ(areas->selectedArea(), 0);
    ExpectReport("AreaSelectorItemEvent with areaID:1");

    const Ref<PaintingMenu> pools = Add<PaintingMenu>({});
    pools->Appear();
    int changes = 0;
    pools->onChange.Subscribe(owner, [&](const RubricatorPoolChangeEvent& change) {
        ++changes;
        EXPECT_EQ(change.poolIndex, 3);
        throw std::runtime_error("the list is gone");
    });
    RunFor(2.5);
    Tap(pools->button(1));
    RunFor(0.3);
    // The tap on button 1 must not report a change, so the single change counted below comes from
    // button 3.
    EXPECT_EQ(changes, 0);

    Tap(pools->button(3));
    RunFor(0.3);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(pools->activePoolIndex(), 3);
    EXPECT_FALSE(pools->button(1).selected());
    EXPECT_TRUE(pools->button(3).selected());
    EXPECT_TRUE(pools->poolTitleBlock().animating());
    ExpectReport("PaintingMenu rubricator change pool to3");

    // Clearing the button's own mark must not reach back into the menu, which holds its active
    // pool separately.
    pools->button(3).Unselected();
    EXPECT_FALSE(pools->button(3).selected());
    EXPECT_EQ(pools->activePoolIndex(), 3) << "the menu keeps its pool";
}

}  // namespace
}  // namespace Tavro::UI

#include "screens/common/main_menu_canvas.h"

#include "tests/game_ui/support/game_ui_test.h"

namespace Tavro::UI {
namespace {

using CanvasStyle = MainMenuCanvas::CanvasStyle;

class MainMenuCanvasTest : public GameUiTest {};

TEST_F(MainMenuCanvasTest, AChestLookKeepsTheNameAndAnUnknownLookDrawsNothing) {
    const Ref<MainMenuCanvas> canvas = Make<MainMenuCanvas>(CanvasStyle::largeBlue);
    EXPECT_EQ(canvas->name(), "mmCanvas large blue");

    // The chest row turns a slot between its two looks; the slot's name stays.
    canvas->SetName("ChestSlot 2");
    canvas->SetStyle(CanvasStyle::chestSlot);
    canvas->SetStyle(CanvasStyle::chestSlotOpened);
    EXPECT_EQ(canvas->name(), "ChestSlot 2");
    canvas->SetStyle(CanvasStyle::chestPopup);
    EXPECT_EQ(canvas->name(), "mmCanvas chestPopup");

    // A number from outside the list asks the atlas for no sprite, which it reports, and lays out with no
    // edge.
    canvas->SetStyle(static_cast<CanvasStyle>(6));
    EXPECT_EQ(canvas->name(), "mmCanvas chestPopup");
    ExpectReport("not contain sprite");
    canvas->Style("w:0.3sh;h:0.2sh;");
    Picture();
    canvas->Remove();
}

}  // namespace
}  // namespace Tavro::UI

/*
 * Checks a settings row made of a slider, a minus and a plus button, an input field and a caption.
 * AddRow builds the row, makes it appear and runs 0.3 s, so each test starts from a row already on
 * the screen. The tests then tap the buttons and compare the row's value with the texts in the
 * field and the tooltip, or measure how the caption was fitted.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "game_ui/legacy/rect_button.h"
#include "screens/garage/tuning/config/card_config_screen.h"
#include "tests/game_ui/support/game_ui_test.h"
#include "ui/sprites/textured_rect.h"
#include "ui/text/label.h"

namespace Tavro::UI {
namespace {

class ConfigRows : public GameUiTest {
protected:
    Ref<ConfigSliderBlock> AddRow(std::int16_t min, std::int16_t max, std::int16_t current,
                                  std::string_view caption = "Gear") {
        // The slider gets a plain integer formatter, which is why the tests expect texts such as
        // "4" and "-2".
        const Ref<ConfigSliderBlock> row = Add<ConfigSliderBlock>(
            {"row", "c:0sh;m:0sh;"}, caption,
            Make<ConfigSlider>(min, max, current, [](std::int16_t value) { return std::to_string(value); }));
        row->Appear();
        RunFor(0.3);
        return row;
    }
};

// A gear whose setting allows a single value still answers its buttons, with its tooltip in the middle.
TEST_F(ConfigRows, ARowOfOneValueKeepsItAndShowsItsTooltipOverTheMiddle) {
    const Ref<ConfigSliderBlock> row = AddRow(4, 4, 4);
    Tap(row->buttonMinus());
    RunFor(0.3);
    EXPECT_EQ(row->value(), 4);
    EXPECT_EQ(row->inputArea().value(), "4");
    ASSERT_TRUE(row->slider().tooltipShown());
    EXPECT_EQ(row->slider().tooltipLabel().text(), "4");
    const TexturedRect& tooltip = row->slider().tooltipBack();
    const float tooltipMiddle = tooltip.v2Position().x + tooltip.v2Size().x / 2;
    const float sliderMiddle = row->slider().v2Position().x + row->slider().v2Size().x / 2;
    // With equal ends, the place of the value as a share of the range would be (4 - 4) / (4 - 4),
    // which is NaN in floating point. This check names that case before the positions are
    // compared.
    ASSERT_TRUE(std::isfinite(tooltipMiddle));
    EXPECT_NEAR(tooltipMiddle, sliderMiddle, 1);
}

TEST_F(ConfigRows, TheButtonsStopAtTheEndsAndTheTooltipStillShowsTheValue) {
    const Ref<ConfigSliderBlock> row = AddRow(-2, 2, 2);
    Tap(row->buttonPlus());
    RunFor(0.3);
    EXPECT_EQ(row->value(), 2);
    EXPECT_TRUE(row->slider().tooltipShown());
    EXPECT_EQ(row->slider().tooltipLabel().text(), "2");
    // A button takes one tap at a time.
    for (int tap = 0; tap < 5; ++tap) {
        // At one step a tap, four taps lead from 2 to -2 and the fifth finds the row at its end,
        // where the value must hold.
        Tap(row->buttonMinus());
        RunFor(0.8);
    }
    EXPECT_EQ(row->value(), -2);
    EXPECT_EQ(row->inputArea().value(), "-2");
}

// Left of the minus button there is room for about a dozen letters before the edge of a wide screen.
TEST_F(ConfigRows, ALongCaptionIsSetSmallerToStayOnTheScreen) {
    const Ref<ConfigSliderBlock> shortRow = AddRow(0, 8, 4, "1st gear");
    const Ref<ConfigSliderBlock> longRow = AddRow(0, 8, 4, "Остальные передачи");
    Step();
    const float screenHeight = static_cast<float>(GUI::screenHeight());
    EXPECT_FLOAT_EQ(shortRow->sliderLabel().fontParams().charSize.ToPixels().value(), 0.045f * screenHeight);
    EXPECT_LT(longRow->sliderLabel().fontParams().charSize.ToPixels().value(), 0.045f * screenHeight);
    // The caption may take up to 0.29 of the screen height, with 1 added for rounding. The lower
    // bound of 0.25 below catches a caption made much smaller than the room requires.
    EXPECT_LE(longRow->sliderLabel().calculatedSize().x, 0.29f * screenHeight + 1);
    EXPECT_GT(longRow->sliderLabel().calculatedSize().x, 0.25f * screenHeight);
}

}  // namespace
}  // namespace Tavro::UI

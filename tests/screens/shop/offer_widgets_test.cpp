/*
 * Checks the time block and the sale button of a special offer through their labels and colours.
 * The time block counts against the server clock, which the tests set by hand and follow with a
 * Step, so that a frame can renew the text. The sale button is read before Appear, after it and
 * after Desappear, with a wait for each change to finish.
 */
#include "screens/shop/special/offer_widgets.h"

#include <vector>

#include "framework/application.h"
#include "framework/localization.h"
#include "game_ui/indicators/expire_timer.h"
#include "game_ui/widgets/iconed_label.h"
#include "tests/game_ui/support/game_ui_test.h"

namespace Tavro::UI::Shop::Special {
namespace {

class OfferWidgets : public GameUiTest {};

/// The caption and the time after the clock icon.
::testing::AssertionResult Shows(const Label& label, int seconds) {
    const std::string timeLeft = "> " + Localization::GetString("shop.specialoffer.timeleft") + " " +
                                 ExpireTimer::GetOpenTime(seconds, false);
    // Only the end is compared, since the clock icon's part of the text stands before it.
    if (label.text().ends_with(timeLeft)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << '"' << label.text() << "\" is not \"" << timeLeft << '"';
}

TEST_F(OfferWidgets, TimeLeftCountsDownByWholeSecondsAndStopsAtZero) {
    const int now = Application::serverTime();
    const auto block = Add<TimeLeftBlock>({"", "center:0sh;middle:0sh;"}, now + 3700);
    block->Appear();
    Step();
    const Label& label = block->timerLabel();
    EXPECT_TRUE(Shows(label, 3700));

    // One second short of the end: 3700 - 3699 = 1.
    Application::SetServerTime(now + 3699);
    Step();
    EXPECT_TRUE(Shows(label, 1));

    // Once past, it shows nothing left and no longer follows the clock.
    Application::SetServerTime(now + 4000);
    Step();
    EXPECT_TRUE(Shows(label, 0));
    Application::SetServerTime(now);
    Step();
    EXPECT_TRUE(Shows(label, 0));

    // Started again, it follows the clock again.
    block->StartTimer(now + 60);
    Step();
    EXPECT_TRUE(Shows(label, 60));
}

TEST_F(OfferWidgets, AnOfferAlreadyOverShowsZeroOnItsFirstFrame) {
    const int now = Application::serverTime();
    const auto block = Add<TimeLeftBlock>({"", "center:0sh;middle:0sh;"}, now - 500);
    Step();
    EXPECT_TRUE(Shows(block->timerLabel(), 0));
    // The clock now stands 500 seconds before the end, so a timer still running would show 500
    // instead of zero.
    Application::SetServerTime(now - 1000);
    Step();
    EXPECT_TRUE(Shows(block->timerLabel(), 0));
}

TEST_F(OfferWidgets, ASaleButtonShowsBothPricesOnlyOnceItAppears) {
    const auto button = Add<BuyWithSaleButton>({"", "center:0sh;middle:0sh;"}, "$4.99", "$19.99");
    const Element& line = *button->GetChild("oldPriceCrossingLine");
    // Reads the opacities anew at each call, in the order price, old price, crossing line.
    const auto alphas = [&] {
        return std::vector{button->label().color().a, button->additionalLabel()->color().a, line.color().a};
    };
    Step();
    EXPECT_EQ(alphas(), (std::vector<float>{0, 0, 0}));
    // The old price and its line are laid out while still clear; only their opacity waits for
    // Appear. "$19.99" has six characters, hence the width of 6 / 54.
    EXPECT_EQ(button->additionalLabel()->text(), "$19.99");
    EXPECT_FLOAT_EQ(line.width().value, 6.0f / 54);

    button->Appear();
    RunFor(0.5);
    EXPECT_EQ(alphas(), (std::vector<float>{1, 1, 1}));
    button->Desappear();
    RunFor(0.5);
    EXPECT_EQ(alphas(), (std::vector<float>{0, 0, 0}));
}

}  // namespace
}  // namespace Tavro::UI::Shop::Special

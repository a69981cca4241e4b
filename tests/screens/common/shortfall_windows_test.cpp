/*
 * Checks that the gold and silver shortfall windows lead to the shop at the section of their own
 * currency, and that leaving by the back key does not. The fixture replaces the global
 * Navigator::OpenShop with a recorder, so a test can compare the sections asked for with the
 * number of times the window ran the action it was given. The last case builds an offer window
 * from an empty layout and expects it to be closed from the start.
 */
#include "screens/common/shortfall_windows.h"

#include "game_ui/buttons/label_button.h"
#include "game_ui/navigator.h"
#include "screens/common/special_offer_window.h"
#include "tests/game_ui/support/game_ui_test.h"

namespace Tavro::UI::Windows {
namespace {

class ShortfallWindows : public GameUiTest {
protected:
    ShortfallWindows() {
        Navigator::OpenShop = [this](ShopSectionID section) { opened.push_back(section); };
    }

    // The recorder captures this fixture, so it must not stay in the global hook after the fixture
    // is gone.
    ~ShortfallWindows() override { Navigator::OpenShop = nullptr; }

    void TearDown() override {
        TakeReports();  // the window's sprites are still to be drawn
        GameUiTest::TearDown();
    }

    Action Noting() {
        return {owner, [this] { ++goneToShop; }};
    }

    std::vector<ShopSectionID> opened;
    int goneToShop = 0;
};

TEST_F(ShortfallWindows, TheShopButtonOpensTheShopOnceAtTheRightSection) {
    for (const bool gold : {true, false}) {
        const Ref<ShortfallWindow> window =
            gold ? Ref<ShortfallWindow>(Make<NotEnoughtGoldWindow>(Noting()))
                 : Ref<ShortfallWindow>(Make<NotEnoughtSilverWindow>(Noting()));
        RunFor(0.3);
        Element& button = *window->windowCanvas().GetChild("shopButton");
        Tap(button);
        // The second tap on the same window must add nothing: after both windows the count is 2,
        // not 4.
        Tap(button);
        RunFor(1);
        EXPECT_TRUE(window->removed());
    }
    EXPECT_EQ(opened, (std::vector{ShopSectionID::goldSection, ShopSectionID::silverSection}));
    EXPECT_EQ(goneToShop, 2);
}

TEST_F(ShortfallWindows, TheBackKeyClosesOneWithoutGoingToTheShop) {
    const Ref<NotEnoughtGoldWindow> window = Make<NotEnoughtGoldWindow>(Noting());
    RunFor(0.3);
    PressBack();
    RunFor(0.3);
    EXPECT_TRUE(window->removed());
    EXPECT_EQ(goneToShop, 0);
    EXPECT_TRUE(opened.empty());
}

TEST_F(ShortfallWindows, AnOfferWithoutALayoutOpensNoWindow) {
    const Ref<SpecialOfferWindow> window = Make<SpecialOfferWindow>(Ref<Element>());
    EXPECT_TRUE(window->closed());
    EXPECT_FALSE(Window::windowOpenned);
}

}  // namespace
}  // namespace Tavro::UI::Windows

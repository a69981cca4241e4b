/*
 * Checks how the window that lists cards by title splits them into columns: five fit in one, while
 * six are set as four and two. Open shows the window with the first cards of a fixed list, and
 * Tops collects the vertical positions of a column's names for comparison. The title at the head
 * of the second column is also checked, to show that the order of the cards carries over.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "catalogues/cards.h"
#include "framework/localization.h"
#include "rules/cards/card_prefab.h"
#include "screens/garage/cars/car_skin_item.h"
#include "tests/game_ui/support/game_ui_test.h"
#include "ui/text/label.h"

namespace Tavro::UI {
namespace {

class LessSlots : public GameUiTest {
protected:
    Ref<LessSlotsWindow> Open(std::size_t count) {
        // The order matters: the fifth entry is the one whose title the test expects at the top of
        // the second column. There are six entries, so count may be at most 6.
        const CardID ids[] = {CardID::filter_high_flow, CardID::flywheel_light,  CardID::ecu_standart,
                              CardID::boost_controller, CardID::turbo_normal_t3, CardID::engine_l6};
        std::vector<const CardPrefab*> cards;
        for (std::size_t i = 0; i < count; ++i) {
            cards.push_back(Cards::GetPrefab(ids[i]));
        }
        const Ref<LessSlotsWindow> window = OpenWindow<LessSlotsWindow>(std::move(cards));
        RunFor(0.3);
        return window;
    }

    /// The tops of the names in the column, in screen heights, in their order.
    static std::vector<float> Tops(const Element& column) {
        std::vector<float> tops;
        // Follows the sibling links from the first child, so a column without names gives an empty
        // list.
        for (const Element* name = column.firstChild(); name; name = name->nextElement()) {
            tops.push_back(name->top().value);
        }
        return tops;
    }
};

TEST_F(LessSlots, FiveNamesStandInOneColumnAndASixthOpensASecond) {
    const Ref<LessSlotsWindow> five = Open(5);
    EXPECT_FALSE(five->secondColumn());
    // Names start at 0.02 and stand 0.04 apart, so the fifth is at 0.02 + 4 × 0.04 = 0.18.
    EXPECT_THAT(
        Tops(five->firstColumn()),
        testing::Pointwise(testing::FloatNear(1e-6f), std::vector<float>{0.02f, 0.06f, 0.1f, 0.14f, 0.18f}));
    five->Close();
    RunFor(0.3);

    // The fifth name heads the second column, beside the first four.
    const Ref<LessSlotsWindow> six = Open(6);
    ASSERT_TRUE(six->secondColumn());
    EXPECT_THAT(Tops(six->firstColumn()),
                testing::Pointwise(testing::FloatNear(1e-6f), std::vector<float>{0.02f, 0.06f, 0.1f, 0.14f}));
    // The second column starts again at 0.02, level with the first.
    EXPECT_THAT(Tops(*six->secondColumn()),
                testing::Pointwise(testing::FloatNear(1e-6f), std::vector<float>{0.02f, 0.06f}));
    EXPECT_FLOAT_EQ(six->firstColumn().center().value, -0.175f);
    // Children are held as plain elements, so the cast has to succeed before the text can be read.
    const auto* fifth = dynamic_cast<const Label*>(six->secondColumn()->firstChild());
    ASSERT_TRUE(fifth);
    EXPECT_EQ(fifth->text(), Localization::GetString(
                                 fmt::format("card.title.{}", static_cast<int>(CardID::turbo_normal_t3))));
}

}  // namespace
}  // namespace Tavro::UI

/*
 * Runs the clan widgets that need no clan screen around them: the join question, the info plate,
 * the recommended list, the chat block and the founding button. Each test puts its widgets on the
 * fixture's GUI, lets time run so that fades and layout finish, then reads sizes, texts or
 * counters. The recommended list also needs scripted answers to its requests before it has rows to
 * show.
 */
#include <stdexcept>
#include <string>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "game_ui/buttons/label_button.h"
#include "game_ui/widgets/backgrounds.h"
#include "game_ui/widgets/iconed_label.h"
#include "screens/clans/clan_block.h"
#include "screens/clans/clan_info_block.h"
#include "screens/clans/create_clan_button.h"
#include "screens/clans/join_to_clan_window.h"
#include "screens/clans/recommend_clans_block.h"
#include "tests/engine/support/pictures.h"
#include "tests/game/support/small_state.h"
#include "tests/game_ui/support/game_ui_test.h"
#include "ui/gui.h"
#include "ui/text/label.h"
#include "ui/text/markup.h"
#include "ui/widgets/scrolling_zone.h"

namespace Tavro::UI {
namespace {

/// The clan views that stand by themselves, on a GUI of their own.
class StandAloneClanViews : public GameUiTest {
protected:
    // Finds an element of an overlay window by name. It throws when there is none, so a renamed
    // button fails with its name in the message instead of a null dereference. The constness is
    // cast away because Tap() and the like are given the result as a mutable element.
    static Element& Named(const Window& window, std::string_view name) {
        const Element* found = dynamic_cast<const OverlayWindow&>(window).windowCanvas().GetChild(
            [name](Element& child) { return child.name() == name; }, true);
        if (!found) {
            throw std::runtime_error("No element " + std::string(name));
        }
        return const_cast<Element&>(*found);
    }
};

TEST_F(StandAloneClanViews, JoiningAsksFirstAndOnlyAcceptingJoins) {
    int joins = 0;
    // The name carries colour markup on purpose: a player's text must reach the label in its
    // LiteralText() form, so that it is shown as typed and does not colour the message.
    const Ref<JoinToClanWindow> asked =
        OpenWindow<JoinToClanWindow>("<* c:f00;>Ночной дозор", Action{owner, [&] { ++joins; }});
    RunFor(0.3);
    const auto& message = dynamic_cast<const Label&>(Named(*asked, "messageLabel"));
    EXPECT_NE(message.text().find(LiteralText("<* c:f00;>Ночной дозор")), std::string::npos);
    Engine::SavePicture(Picture(), "join-window", "StandAloneClanViews");

    Tap(Named(*asked, "button.cancel"));
    RunFor(0.4);
    EXPECT_TRUE(asked->closed());
    EXPECT_EQ(joins, 0);

    // A second window is needed because the first has closed. Both actions raise the same counter,
    // so the final 1 also proves that cancelling added nothing.
    const Ref<JoinToClanWindow> accepted =
        OpenWindow<JoinToClanWindow>("Dock Runners", Action{owner, [&] { ++joins; }});
    RunFor(0.3);
    Tap(Named(*accepted, "button.accept"));
    RunFor(0.4);
    EXPECT_TRUE(accepted->closed());
    EXPECT_EQ(joins, 1);
}

TEST_F(StandAloneClanViews, AClanRatingOfManyDigitsKeepsInsideItsPlate) {
    const Ref<ClanInfoBlock> low =
        Add<ClanInfoBlock>({"low", "c:0sh;t:0.1sh;"}, 1, "Dock Runners", 640, 12, 1);
    const Ref<ClanInfoBlock> high =
        Add<ClanInfoBlock>({"high", "c:0sh;t:0.2sh;"}, 2, "Full House", 66255, 50, 1);
    for (const Ref<ClanInfoBlock>& block : {low, high}) {
        block->Appear();
    }
    RunFor(0.3);
    for (const Ref<ClanInfoBlock>& block : {low, high}) {
        const IconedLabel& rating = block->ratingLabel();
        const float plate = block->ratingBack().v2Size().x;
        // The text and its icon share the plate, so their widths are added before comparing. The
        // next check keeps the icon from sticking out on the left, which the sum of widths alone
        // would not notice.
        EXPECT_LT(rating.calculatedSize().x + rating.Icon->v2Size().x, plate) << block->name();
        EXPECT_GE(rating.Icon->v2Position().x, block->ratingBack().v2Position().x) << block->name();
    }
    // The five-digit rating may be shrunk to fit, but the three-digit one must keep the full
    // character size.
    EXPECT_FLOAT_EQ(low->ratingLabel().fontParams().charSize.value, 0.036f) << "a short one keeps its size";
}

TEST_F(StandAloneClanViews, FoundClansAreListedBestRatedFirstOneRowApart) {
    const Ref<ReccomendClansBlock> found = Make<ReccomendClansBlock>();
    const Ref<ReccomendClansBlock> none = Make<ReccomendClansBlock>();
    screen().Append(*found);
    std::vector<std::string> clans;
    // The ratings are shuffled so that the order shown can come only from sorting. Id, name and
    // rating share one number, which lets the clan's name reveal its rating: row 0 must be "Clan
    // 1000" and row 9 "Clan 100".
    for (const int rating : {300, 900, 100, 700, 500, 1000, 200, 800, 400, 600}) {
        clans.push_back(
            fmt::format(R"({{"id": {0}, "name": "Clan {0}", "rating": {0}, "partCount": 12}})", rating));
    }
    // The answers go out in the order in which the blocks were made: the first gets ten clans, the
    // second an empty list.
    ConfirmAll({J(fmt::format(R"({{"clans": [{}]}})", fmt::join(clans, ","))), J(R"({"clans": []})")});
    Step();

    const float screenHeight = GUI::screenHeight();
    ASSERT_EQ(found->shownClans().size(), 10u);
    // The height is 0.1 of the screen plus 0.093 for each row: 0.1 + 10 * 0.093 = 1.03. The empty
    // list below keeps just the 0.1.
    EXPECT_NEAR(found->scrollingZone().scrollingZoneSize(), 1.03f * screenHeight, 0.5f);
    for (std::size_t i = 0; i < 10; ++i) {
        const ClanInfoBlock& block = *found->shownClans()[i];
        EXPECT_EQ(block.clanName().text(), fmt::format("Clan {}", 1000 - 100 * i));
        EXPECT_NEAR(block.v2Position().y - found->scrollingZone().v2Position().y,
                    (0.047f + 0.093f * static_cast<float>(i)) * screenHeight, 1)
            << i;
    }
    EXPECT_EQ(found->shownClans().front()->memdersCount().text(), "12/50");
    EXPECT_TRUE(none->shownClans().empty());
    EXPECT_NEAR(none->scrollingZone().scrollingZoneSize(), 0.1f * screenHeight, 0.5f);
    found->Remove();
    none->Remove();
}

TEST_F(StandAloneClanViews, TheStandAloneBlocksShow) {
    const Ref<ClanChatBlock> block = Add<ClanChatBlock>({"block", "c:0sh;t:0.05sh;"}, "Clan");
    const Ref<CreateClanButton> button =
        block->Add<CreateClanButton>({"create", "c:0sh;m:0sh;"}, 0.444f, 0.15f);
    block->Appear();
    button->Appear();
    RunFor(0.3);
    EXPECT_NEAR(block->v2Size().x / block->v2Size().y, ClanBlock::kWidth / ClanBlock::kHeight, 0.01f);
    // The price is searched for within the text, so anything else that the label holds does not
    // matter.
    EXPECT_NE(button->priceLabel().text().find("1000"), std::string::npos);
    Engine::SavePicture(Picture(), "blocks", "StandAloneClanViews");
}

}  // namespace
}  // namespace Tavro::UI

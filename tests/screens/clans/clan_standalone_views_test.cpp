#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "game_ui/buttons/label_button.h"
#include "screens/clans/clan_block.h"
#include "screens/clans/create_clan_button.h"
#include "screens/clans/join_to_clan_window.h"
#include "tests/engine/support/pictures.h"
#include "tests/game_ui/support/game_ui_test.h"
#include "ui/text/label.h"
#include "ui/text/markup.h"

namespace Tavro::UI {
namespace {

/// The clan views that stand by themselves, on a GUI of their own.
class StandAloneClanViews : public GameUiTest {
protected:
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

    const Ref<JoinToClanWindow> accepted =
        OpenWindow<JoinToClanWindow>("Dock Runners", Action{owner, [&] { ++joins; }});
    RunFor(0.3);
    Tap(Named(*accepted, "button.accept"));
    RunFor(0.4);
    EXPECT_TRUE(accepted->closed());
    EXPECT_EQ(joins, 1);
}

TEST_F(StandAloneClanViews, TheStandAloneBlocksShow) {
    const Ref<ClanChatBlock> block = Add<ClanChatBlock>({"block", "c:0sh;t:0.05sh;"}, "Clan");
    const Ref<CreateClanButton> button =
        block->Add<CreateClanButton>({"create", "c:0sh;m:0sh;"}, 0.444f, 0.15f);
    block->Appear();
    button->Appear();
    RunFor(0.3);
    EXPECT_NEAR(block->v2Size().x / block->v2Size().y, ClanBlock::kWidth / ClanBlock::kHeight, 0.01f);
    EXPECT_NE(button->priceLabel().text().find("1000"), std::string::npos);
    Engine::SavePicture(Picture(), "blocks", "StandAloneClanViews");
}

}  // namespace
}  // namespace Tavro::UI

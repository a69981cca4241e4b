/*
 * Drives the two-button menu above a deck and checks its switching, the slide of its underline,
 * its button spacing and its badges for new cards. The fixture first puts cards into the scripted
 * player, then loads it and builds the menu, whose handler logs each switch in switched_. The
 * tests tap, run frames and compare that log with the state of the menu. The badge test also marks
 * cards as seen through the player's storage and reads the counts again.
 */
#include "screens/common/deck/tuning_menu.h"

#include <gtest/gtest.h>

#include "framework/localization.h"
#include "game/player/player_cards.h"
#include "game/player/player_state.h"
#include "tests/game/support/game_test.h"
#include "tests/ui/support/ui_test.h"
#include "ui/sprites/atlas.h"

namespace Tavro::UI {
namespace {

/// A player with three new basic parts (one of them the tyres of the small state) and one new piece of
/// equipment, and the menu above a deck.
class TuningMenuTest : public UiTest, public ScriptedGame {
protected:
    TuningMenuTest() : UiTest(1280, 720), ScriptedGame(static_cast<WatchedTest&>(*this)) {
        Localization::ParceResourceFolder("en", Localization::kFallbackFolder);
        for (const char* atlas : {"main", "tuning", "cards"}) {
            Atlas::LockTemporary(std::string("textures/gui/atlas/") + atlas + "/", atlas);
        }
        // The list is filled before Load() so that the loaded player has these cards by the time
        // the menu is built. Three of the five entries carry flags 1; the fourth new card that the
        // badge test counts is the one already in the small state.
        Json& owned = playerJson()["cards"]["owned"]["list"];
        owned.Append(J(R"({"id": 42, "level": 1, "count": 1, "flags": 1})"));
        owned.Append(J(R"({"id": 21, "level": 1, "count": 1, "flags": 1})"));
        owned.Append(J(R"({"id": 2, "level": 1, "count": 1})"));
        owned.Append(J(R"({"id": 111, "level": 1, "count": 1, "flags": 1})"));
        owned.Append(J(R"({"id": 120, "level": 1, "count": 1})"));
        Load();
        menu_ =
            Add<TuningMenu>({}, Handler<int>(listener_, [this](int index) { switched_.push_back(index); }));
        menu_->Appear();
        Step(0.5);
    }

    // A button without the badge element and one whose badge is hidden both count as not shown.
    static bool BadgeShown(const TuningMenuButton& button) {
        const Element* badge =
            button.GetChild([](Element& child) { return child.name() == "attention back"; }, true);
        return badge && badge->bVisible();
    }

    // Splits the time into frames of 0.02 s, so animations and delayed taps advance in small
    // steps; 0.5 s takes about 25 of them.
    void Settle(double seconds) {
        for (double time = 0; time < seconds; time += 0.02) {
            Step(0.02);
        }
    }

    /// A tap acts a moment after the finger lifts.
    void ActSoon() {
        // Ends at the first logged switch, or after 20 frames of 0.01 s, so the caller can look at
        // the underline early in its slide. As it tests for an empty log, it waits only for the
        // first switch of a test.
        for (int frame = 0; frame < 20 && switched_.empty(); ++frame) {
            Step(0.01);
        }
    }

    // The looked-up card is dereferenced at once, so the id must be one the player owns.
    static PlayerOwnedCard& Owned(CardID id) { return *Player().Cards->storage.GetCard(id); }

    // Owner of the menu's handler. It is declared before menu_, so the fixture lets go of it after
    // the menu.
    Ref<Object> listener_ = Make<Object>();
    Ref<TuningMenu> menu_;
    std::vector<int> switched_;
};

TEST_F(TuningMenuTest, OnlyATapOnTheOtherButtonSwitchesAndTheUnderlineFollowsIt) {
    ASSERT_TRUE(menu_->button(0).selected());
    EXPECT_FALSE(menu_->button(1).selected());
    EXPECT_NEAR(menu_->underline().center().value, -0.185, 1e-4);

    Tap(menu_->button(0));
    Settle(0.5);
    EXPECT_TRUE(switched_.empty()) << "the selected button does nothing";
    EXPECT_EQ(menu_->selectedIndex(), 0);

    Tap(menu_->button(1));
    ActSoon();
    // This leaves the underline part of the way between -0.185 and 0.185. The 0.22 s further down
    // brings the total to at least 0.32 s, past the end of the 0.3 s slide.
    Step(0.1);
    EXPECT_EQ(switched_, std::vector<int>{1});
    EXPECT_EQ(menu_->selectedIndex(), 1);
    EXPECT_TRUE(menu_->button(1).selected());
    EXPECT_FALSE(menu_->button(0).selected());
    const double moving = menu_->underline().center().value;
    EXPECT_GT(moving, -0.185);
    EXPECT_LT(moving, 0.185) << "it slides, in 0.3 s";
    Settle(0.22);
    EXPECT_NEAR(menu_->underline().center().value, 0.185, 1e-4);

    // Button 1 is selected by now, so this tap must not be logged; the list ends as 1, 0 and not
    // 1, 1, 0.
    Tap(menu_->button(1));
    Settle(0.5);
    Tap(menu_->button(0));
    Settle(0.5);
    EXPECT_EQ(switched_, (std::vector<int>{1, 0}));
    EXPECT_NEAR(menu_->underline().center().value, -0.185, 1e-4);
}

TEST_F(TuningMenuTest, TheSmallStyleSpacesItsButtonsCloser) {
    const Ref<TuningMenu> small =
        Add<TuningMenu>({}, Handler<int>(listener_, [](int) {}), TuningMenu::UIStyle::small);
    Step(0.05);
    EXPECT_NEAR(small->button(0).center().value, -0.152, 1e-4);
    EXPECT_NEAR(small->button(1).center().value, 0.152, 1e-4);
    EXPECT_NEAR(small->underline().center().value, -0.152, 1e-4);
}

TEST_F(TuningMenuTest, BadgesCountTheNewCardsOfEachSectionInThePlayersOwnDeckOnly) {
    // A deck that is not the player's shows none, new cards or not.
    EXPECT_FALSE(BadgeShown(menu_->button(0)));
    EXPECT_FALSE(BadgeShown(menu_->button(1)));
    EXPECT_EQ(menu_->button(0).newCards(), 0);

    menu_->SetPlayerTuningMode();
    EXPECT_EQ(menu_->button(0).newCards(), 3);
    EXPECT_EQ(menu_->button(1).newCards(), 1);
    EXPECT_TRUE(BadgeShown(menu_->button(0)));
    EXPECT_TRUE(BadgeShown(menu_->button(1)));

    // Opening a card elsewhere counts again at once.
    Owned(CardID::filter_high_flow).Lookup();
    // No frame runs between Lookup() and this check, so the count has to change within that call.
    EXPECT_EQ(menu_->button(1).newCards(), 0);
    EXPECT_FALSE(BadgeShown(menu_->button(1)));
    Owned(CardID::turbo_large_t4).Lookup();
    EXPECT_EQ(menu_->button(0).newCards(), 2);
    // Two of the three new parts are left, so the badge stays; it goes when the count reaches 0,
    // as on the other button.
    EXPECT_TRUE(BadgeShown(menu_->button(0)));

    // The count ends with the menu.
    menu_->Remove();
    // Dropping the last reference of the fixture and running a frame lets the menu go, so the
    // Lookup() below changes a card that the menu used to count, with no menu to tell.
    menu_ = {};
    Step(0.05);
    Owned(CardID::receiver_l6).Lookup();
}

}  // namespace
}  // namespace Tavro::UI

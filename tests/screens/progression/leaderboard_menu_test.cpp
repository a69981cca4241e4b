/*
 * Taps the buttons of the leaderboard menu and checks which categories it passes on and where its
 * side line comes to rest. The handler appends each choice to chosen_, and RunFor lets slides and
 * fades go on between taps. The single test is one sequence, so each part starts from the line's
 * position and the choices left by the part before.
 */
#include "screens/progression/leaderboards/leaderboard_menu.h"

#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "framework/localization.h"
#include "game_ui/buttons/label_button.h"
#include "tests/ui/support/ui_test.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/sliced_images.h"

namespace Tavro::UI::Leaderboard {
namespace {

class LeaderboardMenu : public UiTest {
protected:
    LeaderboardMenu() {
        Localization::ParceResourceFolder("en", Localization::kFallbackFolder);
        for (std::string_view atlas : {"main", "buttons"}) {
            Atlas::LockTemporary(fmt::format("textures/gui/atlas/{}/", atlas), atlas);
        }
        menu_ = Add<VerticalLeaderboardMenu>(
            {{}, ""}, Handler<BoardCategory>(
                          listener_, [this](BoardCategory category) { chosen_.push_back(category); }));
        menu_->Appear();
        RunFor(0.5);
    }

    Ref<Object> listener_ = Make<Object>();
    Ref<VerticalLeaderboardMenu> menu_;
    std::vector<BoardCategory> chosen_;
};

// A screen left while the line slides, and shown again, keeps the line on the chosen button.
TEST_F(LeaderboardMenu, TheSideLineReachesTheChosenButtonEvenWhenTheMenuFadesMidSlide) {
    EXPECT_FLOAT_EQ(menu_->sideline().color().a, 1);
    EXPECT_FLOAT_EQ(menu_->sideline().top().value, 0);

    Tap(menu_->button(BoardCategory::playerSpeed));
    // Waits for the choice itself rather than a fixed time, so that the menu fades soon after the
    // slide towards 0.33 has begun.
    while (chosen_.empty()) {
        RunFor(0.02);
    }
    ASSERT_LT(menu_->sideline().top().value, 0.2f) << "still on its way";
    menu_->Desappear();
    RunFor(1);
    EXPECT_FLOAT_EQ(menu_->sideline().top().value, 0.33f);
    EXPECT_FLOAT_EQ(menu_->sideline().color().a, 0);
    menu_->Appear();
    RunFor(0.5);
    EXPECT_FLOAT_EQ(menu_->sideline().color().a, 1);

    // A second tap on a button waits out its own cool-down; another button takes a tap at once.
    Tap(menu_->button(BoardCategory::playerRating));
    Tap(menu_->button(BoardCategory::playerRating));
    Tap(menu_->button(BoardCategory::clanRating));
    RunFor(0.5);
    using enum BoardCategory;
    // The repeated tap on playerRating is missing here: four taps in all gave three choices.
    EXPECT_EQ(chosen_, (std::vector{playerSpeed, playerRating, clanRating}));
    EXPECT_FLOAT_EQ(menu_->sideline().top().value, 0.22f);

    // An inactive menu drops the tap: no fourth choice is added and the line stays at 0.22.
    menu_->ActivateMenu(false);
    Tap(menu_->button(BoardCategory::playerRating));
    RunFor(0.5);
    EXPECT_EQ(chosen_.size(), 3u);
    EXPECT_FLOAT_EQ(menu_->sideline().top().value, 0.22f);
}

}  // namespace
}  // namespace Tavro::UI::Leaderboard

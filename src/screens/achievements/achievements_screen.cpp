/*
 * Shows the player's achievements as cards in a horizontally scrolling grid under a title. The
 * constructor creates the cards once, in the order of the data, and sizes the scrolling zone to
 * fit them. From then on each card follows its own data, and the screen only passes its own
 * appearing and disappearing on to the title and the cards.
 */
#include "screens/achievements/achievements_screen.h"

#include <cmath>

#include "game/player/player_achivements.h"
#include "game/player/player_state.h"
#include "game_ui/fades.h"
#include "screens/achievements/achievement_block.h"
#include "ui/gui.h"
#include "ui/sprites/sliced_images.h"
#include "ui/text/label.h"
#include "ui/widgets/scrolling_zone.h"

namespace Tavro::UI::Achievements {
namespace {

constexpr float kFirstColumn = 0.042f;
constexpr float kScrollTail = 0.06f;
constexpr Rgba kTitleBottom{0.7725f, 0.8667f, 0.9961f, 1};

}  // namespace

AchievementsScreen::AchievementsScreen()
    : CanvasScreen("AchievementsScreen", {.showBottomGradient = true, .topOffset = true}) {
    titleBack_ = backCanvas().Add<StretchHorizontal>(
        {"titleBack", "t:0.002sh;c:0sh;w:100%;h:0.07037037037037037037sh;color:#fff0;"}, ScreenHeight(0.7f));
    titleBack_->GradientVertexPaint(Rgba(0, 0, 0, 0.5f), Rgba(0, 0, 0, 0.5f), Rgba(0, 0, 0, 0));
    titleLabel_ = titleBack_->Add<Label>(
        {"titleLabel", "t:0.003sh;l:0.047sh;w:100%;h:0.04sh;z-index:3;color:#fff0;"}, ScreenHeight(0.053f));
    titleLabel_->SetColorFilling(kWhite, kTitleBottom);
    titleLabel_->SDF_SetThreshold(0.2f, 0.55f);
    titleLabel_->SDF_Effect_Stroke(kTitleBottom, 0.2f, 0.8f);
    titleLabel_->SetTextByID("achievements.title");

    scrollingZone_ =
        backCanvas().Add<ScrollingZoneHorizontal>({"scrollingZone", "t:0.1sh;c:0sh;w:100%;h:0.787sh;"});
    // Counts the cards placed so far, and so gives the next card's place in the grid.
    int k = 0;
    // An empty place ends the list: the server counts the achievements by position.
    for (const Ref<AchivementData>& data : Player().Achivements->achivementData()) {
        if (!data) {
            break;
        }
        const auto block = scrollingZone_->Add<AchievementBlock>({"AchievementBlock", ""}, *data);
        // The grid fills downwards first: the remainder gives the line and the quotient the
        // column, so card number `lineCount`, counting from 0, starts the second column.
        block->Top(ScreenHeight(static_cast<float>(k % lineCount) * offsetY));
        block->Left(ScreenHeight(static_cast<float>(k / lineCount) * offsetX + kFirstColumn));
        achievmentList_.push_back(block);
        ++k;
    }
    // A column that is only partly filled still needs its full width, hence the rounding up. With
    // no cards the zone is just the tail.
    const float columns = std::ceil(static_cast<float>(k) / lineCount);
    // The sum is in screen heights and is multiplied out here, whereas the cards' places are
    // passed as ScreenHeight values.
    scrollingZone_->SetScrollingZoneSize((columns * offsetX + kScrollTail) * GUI::screenHeight());
}

void AchievementsScreen::Appear() {
    CanvasScreen::Appear();
    TintIn(*titleBack_);
    TintIn(*titleLabel_);
    AppearAll(achievmentList_);
}

void AchievementsScreen::Desappear() {
    CanvasScreen::Desappear();
    TintOut(*titleBack_);
    TintOut(*titleLabel_);
    DesappearAll(achievmentList_);
}

}  // namespace Tavro::UI::Achievements

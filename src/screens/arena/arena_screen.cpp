/*
 * Puts the arenas and the reward gaps between them on one strip that scrolls sideways, and opens
 * it at the player's arena. ArenaScrollingZone first works out all positions in screen heights and
 * then creates the blocks at them, so InitScrollingZone must run before CreateComponents.
 * ArenaScreen passes Appear and Desappear on to the zone, which hands them to its blocks.
 */
#include "screens/arena/arena_screen.h"

#include <algorithm>

#include "catalogues/arenas_manager.h"
#include "framework/application.h"
#include "game/player/common_data.h"
#include "game/player/player_state.h"
#include "game_ui/fades.h"
#include "screens/arena/arena_block.h"
#include "screens/arena/arena_rewards_block.h"
#include "ui/gui.h"
#include "ui/sprites/textured_rect.h"

namespace Tavro::UI::Arena {
namespace {

/// The player's arena stands this far right of the view's left edge.
constexpr float kStartMargin = 0.05f;

}  // namespace

ArenaScrollingZone::ArenaScrollingZone()
    : currentArena_(Player().Common->arenaIndex.value()),
      arenasCount_(static_cast<int>(ArenasManager::lobies().size())) {
    InitScrollingZone();
    CreateComponents();
}

void ArenaScrollingZone::InitScrollingZone() {
    const std::size_t count = static_cast<std::size_t>(arenasCount_);
    arenaBlockLeft_.assign(count, 0);
    rewardBlockLeft_.assign(count, 0);
    rewardBlockWidth_.assign(count, 0);
    float x = padding;
    float target = 0;
    for (int k = 0; k < arenasCount_; ++k) {
        const auto at = static_cast<std::size_t>(k);
        // Each arena starts at x, its gap `offset` further on, and the next arena where that gap
        // ends. The last arena has no gap, so its reserved width stays 0 and x ends as the width
        // of the whole strip.
        arenaBlockLeft_[at] = x;
        const float gap = x + offset;
        rewardBlockLeft_[at] = gap;
        if (k < arenasCount_ - 1) {
            rewardBlockWidth_[at] = ArenaRewardsBlock::GetWidthSH(ArenaRewardsBlock::CountStages(k));
            x = gap + rewardBlockWidth_[at];
        } else {
            x = gap;
        }
        // Arena numbers run from 1 and k from 0. For arena 1 no target is needed, as the strip is
        // not scrolled at all.
        if (k == currentArena_ - 1 && currentArena_ >= 2) {
            target = arenaBlockLeft_[at];
        }
    }
    contentWidthSH_ = x;
    SetName("scrollingZone").Style("bottom:0sh;left:0sh;width:100%;height:100%;z-index:2;");
    // The size is handed over in pixels, while the positions kept here are in screen heights.
    SetScrollingZoneSize(x * GUI::screenHeight());
    if (currentArena_ >= 2) {
        const float viewWidth = GUI::screenWidth() / GUI::screenHeight();
        // The target is held back to where the strip's end meets the view's right edge. With a
        // strip 12 wide and a 16:9 view of 1.78, a target of 6 gives 6 - 0.05 = 5.95, while 11
        // gives 12 - 1.78 - 0.05 = 10.17.
        startOffsetSH_ = std::min(target, x - viewWidth) - kStartMargin;
        // The zone scrolls once it has its laid-out size.
        Application::ExecuteAfterUpdate({this, [this] { ScrollintToSH(startOffsetSH_); }});
    }
}

void ArenaScrollingZone::CreateComponents() {
    const auto lobies = ArenasManager::lobies();
    for (int k = 0; k < arenasCount_; ++k) {
        const auto at = static_cast<std::size_t>(k);
        Ref<ArenaBlock> block = Add<ArenaBlock>({{}, "top:0.032sh;"}, lobies[at]);
        block->Left(ScreenHeight(arenaBlockLeft_[at]));
        arenaBlock_.push_back(std::move(block));
        // There is one gap fewer than there are arenas, and arenaRewardsBlock_[k] is the gap after
        // arenaBlock_[k].
        if (k < arenasCount_ - 1) {
            Ref<ArenaRewardsBlock> gap = Add<ArenaRewardsBlock>({{}, ""}, k);
            gap->Left(ScreenHeight(rewardBlockLeft_[at]));
            arenaRewardsBlock_.push_back(std::move(gap));
        }
    }
}

void ArenaScrollingZone::Appear() {
    AppearAll(arenaBlock_, arenaRewardsBlock_);
}

void ArenaScrollingZone::Desappear() {
    DesappearAll(arenaBlock_, arenaRewardsBlock_);
}

ArenaScreen::ArenaScreen()
    : CanvasScreen("ArenaScreen",
                   {.showBottomGradient = true, .topOffset = true, .backdrop = "ladder.backdrop"}) {
    SetTopBarMode(TopBarMode::arenaMode);
    arenaScrollingZone_ = backCanvas().Add<ArenaScrollingZone>({{}, ""});
}

void ArenaScreen::Appear() {
    CanvasScreen::Appear();
    arenaScrollingZone_->Appear();
}

void ArenaScreen::Desappear() {
    CanvasScreen::Desappear();
    arenaScrollingZone_->Desappear();
}

}  // namespace Tavro::UI::Arena

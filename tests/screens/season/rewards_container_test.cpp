/*
 * Checks that the season track keeps blocks only for stages near the view and builds them again
 * with current progress when they return. Each test makes a season, resets the player's progress
 * to it and opens a track on both. Progress is then changed and the track scrolled, and the live
 * blocks are read back by stage index.
 */
#include "screens/season/rewards_container.h"

#include <vector>

#include <gtest/gtest.h>

#include "core/json.h"
#include "game/meta/season.h"
#include "game/player/player_state.h"
#include "game/player/season_progress.h"
#include "tests/game_ui/support/game_ui_test.h"

namespace Tavro::UI::SeasonPass {
namespace {

/// The player's season with `count` stages of silver and gold.
Ref<Season> SeasonOf(int count) {
    Json::List stages;
    for (int stage = 0; stage < count; ++stage) {
        // Thresholds rise by 10, giving 10, 20, 30 and so on, so with the ten cells of a block one
        // point of progress fills one cell.
        stages.push_back(Json::Map{{"threshold", 10 * (stage + 1)},
                                   {"base", Json::Map{{"type", 1}, {"amount", 100}}},
                                   {"pass", Json::Map{{"type", 2}, {"amount", 15}}}});
    }
    return Make<Season>(
        Json(Json::Map{{"id", Player().Season->seasonID.value()}, {"expire", 0}, {"stages", stages}}));
}

class SeasonTrack : public GameUiTest {
protected:
    std::vector<int> Live() const {
        std::vector<int> live;
        for (const auto& [index, block] : track_->stageBlocks()) {
            live.push_back(index);
        }
        return live;
    }

    Ref<RewardsContainer> Open(int stages) {
        season_ = SeasonOf(stages);
        Player().Season->Reset(*season_, false);
        track_ = Add<RewardsContainer>({{}, ""}, *season_, *Player().Season);
        return track_;
    }

    // Declared before the track, so it is destroyed after it and the season outlives the track
    // built on it.
    Ref<Season> season_;
    Ref<RewardsContainer> track_;
};

TEST_F(SeasonTrack, OnlyTheStagesNearTheViewExistAndAReturningOneShowsTheProgressOfThatMoment) {
    Open(16);
    // 23 points fill stages 0 and 1 with ten cells each and leave 3 for stage 2. They are added
    // after the track was built, so the existing blocks must follow the change.
    Player().Season->CorrectProgress(23);
    // On 16:9 the view is 1.7778 sh wide: stage 6 starts at 1.756 sh, stage 7 at 1.995 sh.
    EXPECT_EQ(Live(), (std::vector{0, 1, 2, 3, 4, 5, 6}));
    const auto filled = [&](int stage) {
        int count = 0;
        for (std::size_t i = 0; i < 10; ++i) {
            count += track_->stageBlocks().at(stage)->cellFilled(i) ? 1 : 0;
        }
        return count;
    };
    EXPECT_EQ(filled(0), 10);
    EXPECT_EQ(filled(1), 10);
    EXPECT_EQ(filled(2), 3);
    EXPECT_EQ(filled(3), 0);

    // 1 is the far end of the track and 0 its start, so stage 0 loses its block and the last
    // stage, 15, gains one.
    track_->ScrollintTo(1);
    EXPECT_EQ(track_->stageBlocks().count(0), 0u);
    EXPECT_EQ(track_->stageBlocks().count(15), 1u);
    // CorrectProgress takes a difference, so this brings the total to 5, from 23 by -18. Stage 0
    // has no block at that moment and can show 5 cells later only if its new block reads the
    // progress afresh.
    Player().Season->CorrectProgress(5 - Player().Season->progress);
    track_->ScrollintTo(0);
    EXPECT_EQ(Live(), (std::vector{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(filled(0), 5);
    EXPECT_EQ(filled(2), 0);
    track_->Remove();
}

TEST_F(SeasonTrack, ASeasonWithoutStagesHasOnlyItsFinalFrames) {
    // With no stages there is nothing in front of the final frames, so the free one sits near the
    // left edge.
    Open(0);
    EXPECT_TRUE(track_->stageBlocks().empty());
    const Element* frame = track_->GetChild("finalFreeCanvas");
    ASSERT_TRUE(frame);
    EXPECT_FLOAT_EQ(frame->left().value, 0.083f);
    track_->Remove();
}

}  // namespace
}  // namespace Tavro::UI::SeasonPass

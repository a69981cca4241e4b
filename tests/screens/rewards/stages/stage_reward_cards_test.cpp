/*
 * Checks how reward tiles look and react in their states: label, glow, tint, badges and the hint
 * floated by a tap. Most tests start from a tile that has already appeared, because setting a
 * state on a shown tile gives other opacities than appearing in that state. SetState builds the
 * state's elements, and a later Appear brings them to their resting look, so the order of the two
 * calls decides what is expected.
 */
#include <fmt/core.h>

#include "framework/localization.h"
#include "game_ui/buttons/notice_mark.h"
#include "screens/rewards/stages/stage_hint.h"
#include "screens/rewards/stages/stage_reward_card.h"
#include "tests/game/support/game_test.h"
#include "tests/rules/support/catalogues.h"
#include "tests/ui/support/ui_test.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/sliced_images.h"
#include "ui/text/label.h"

namespace Tavro::UI {
namespace {

/// A track's tile that counts its taps and floats the default hint.
class GoldTile final : public StageReward_Gold {
public:
    explicit GoldTile(int count) : StageReward_Gold({count}) {}

    void TapAction() override { DesfaulsStateCheck(); }
    std::string lockedStageHintText() const override { return "Stage 7"; }
};

class ChestTile final : public StageReward_Chest {
public:
    explicit ChestTile(int count) : StageReward_Chest({ChestType::random_rare, 1, count}) {}

    void TapAction() override {}
    std::string lockedStageHintText() const override { return {}; }
};

// Bases are constructed in the order listed, so UiTest is complete by the time ScriptedGame
// receives a reference to this object. Swapping them would hand over a part that is not built yet.
class StageRewardCards : public UiTest, public ScriptedGame {
protected:
    StageRewardCards() : ScriptedGame(static_cast<WatchedTest&>(*this)) {
        Localization::ParceResourceFolder("en", Localization::kFallbackFolder);
        // The catalogue has to be in the state before Load runs, as the chest tiles need their
        // chest type to be known.
        state["chestPrefab"] = Testing::CatalogueJson("chests");
        Load();
        // Each atlas is registered under its bare name, so "main" is read from
        // textures/gui/atlas/main/ and found as "main".
        for (std::string_view atlas : {"main", "cards", "chests", "season", "buttons"}) {
            Atlas::LockTemporary(fmt::format("textures/gui/atlas/{}/", atlas), atlas);
        }
    }

    // Leaves the tile fully appeared and without any SetState call, so each test begins from the
    // tile's initial state.
    Ref<GoldTile> ShownTile() {
        Ref<GoldTile> tile = Add<GoldTile>({{}, "c:0sh;m:0sh;"}, 250);
        tile->Appear();
        RunFor(0.5);
        return tile;
    }
};

TEST_F(StageRewardCards, AvailableOnAShownTileShowsItsLabelAtOnceAndItsGlowAfterTheNextAppear) {
    const Ref<GoldTile> tile = ShownTile();
    tile->SetState(RewardStageState::Available);
    const StageStateLook& look = tile->stateLook();
    ASSERT_TRUE(look.availableLabel() && look.availableGlow() && look.stateColorHighligth());
    // No time has run since SetState, so these are the values it sets at once: the label is opaque
    // while the glow and the tint exist but are still transparent.
    EXPECT_EQ(look.availableLabel()->color().a, 1);
    EXPECT_EQ(look.availableGlow()->color().a, 0);
    EXPECT_EQ(look.stateColorHighligth()->color().a, 0);
    EXPECT_EQ(look.takenMark(), nullptr);
    // A full cycle of leaving and appearing is what brings the glow to 1 and the tint to 0.15.
    tile->Desappear();
    RunFor(0.5);
    tile->Appear();
    RunFor(0.5);
    EXPECT_FLOAT_EQ(look.availableGlow()->color().a, 1);
    EXPECT_FLOAT_EQ(look.stateColorHighligth()->color().a, 0.15f);
    Engine::SavePicture(Picture(), "available", "StageRewardCards");
}

TEST_F(StageRewardCards, TakenTintIsStrongerWhenSetOnAShownTileThanAfterAppearing) {
    const Ref<GoldTile> tile = ShownTile();
    tile->SetState(RewardStageState::Taked);
    ASSERT_TRUE(tile->stateLook().stateColorHighligth());
    // The tint starts at 0.25 when the state is set on a shown tile; the Appear below, with no
    // Desappear before it, settles it at 0.15.
    EXPECT_FLOAT_EQ(tile->stateLook().stateColorHighligth()->color().a, 0.25f);
    EXPECT_EQ(tile->canvasBorder().color(), Rgba(0, 1, 0, 1));
    tile->Appear();
    RunFor(0.5);
    EXPECT_FLOAT_EQ(tile->stateLook().stateColorHighligth()->color().a, 0.15f);
    tile->SetState(RewardStageState::Locked);
    EXPECT_EQ(tile->stateLook().stateColorHighligth(), nullptr) << "each state builds its own elements";
    EXPECT_EQ(tile->stateLook().takenMark(), nullptr);
}

TEST_F(StageRewardCards, TheAttentionBadgeWaitsForTheNextState) {
    const Ref<GoldTile> tile = ShownTile();
    tile->SetState(RewardStageState::Available);
    // Only records the wish. The badge is built by the next SetState, and setting the same state
    // again is enough, so SetState must not skip an unchanged state.
    tile->EnableAttentionMark(true);
    EXPECT_EQ(tile->stateLook().attentionMark(), nullptr);
    tile->SetState(RewardStageState::Available);
    EXPECT_NE(tile->stateLook().attentionMark(), nullptr);
}

TEST_F(StageRewardCards, OnlyTwoOrThreeChestsShowACountBadge) {
    // 1 and 4 are the counts just outside the range, so both edges are covered; for them
    // chestCount() is null.
    for (const int count : {1, 2, 3, 4}) {
        const Ref<ChestTile> tile = Add<ChestTile>({{}, ""}, count);
        EXPECT_EQ(tile->chestCount() != nullptr, count == 2 || count == 3) << count;
        tile->Remove();
    }
}

TEST_F(StageRewardCards, ATapOnALockedTileFloatsItsOwnHintForAWhile) {
    const Ref<GoldTile> tile = ShownTile();
    // The tile was never given a state, so this taps it as it is by default, and the hint becomes
    // its direct child.
    Tap(*tile);
    RunFor(0.5);
    const auto* hint = tile->GetChild<StageHint>(false);
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->text().text(), "Stage 7");
    Engine::SavePicture(Picture(), "locked-hint", "StageRewardCards");
    // Half a second has already passed since the tap, so this runs the hint beyond its whole
    // lifetime.
    RunFor(StageHint::kLifeSeconds);
    EXPECT_EQ(tile->GetChild<StageHint>(false), nullptr) << "it removes itself";
}

}  // namespace
}  // namespace Tavro::UI

/*
 * Checks the level band, the ability text, the upgrade arrow and the upgrade button of the card
 * window one at a time, without opening the window itself. The fixture loads a scripted player
 * with two extra cards, and the tests hand those cards to the widgets they add. Animated parts are
 * driven by explicit time steps, so positions and colours are read at known moments.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "framework/localization.h"
#include "game/player/player_cards.h"
#include "game/player/player_state.h"
#include "game_ui/widgets/iconed_label.h"
#include "rules/cards/card_prefab.h"
#include "screens/common/card_window/canvas_chars.h"
#include "screens/common/card_window/card_leveling.h"
#include "screens/common/card_window/upgrade_button.h"
#include "tests/game/support/game_test.h"
#include "tests/ui/support/ui_test.h"
#include "ui/gui.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"

namespace Tavro::UI {
namespace {

/// An intake whose ability opens at level 4, one level short of it, and a filter that has its ability.
class CardWindowBlocks : public UiTest, public ScriptedGame {
protected:
    CardWindowBlocks() : UiTest(1280, 720), ScriptedGame(static_cast<WatchedTest&>(*this)) {
        Localization::ParceResourceFolder("en", Localization::kFallbackFolder);
        for (const char* atlas : {"cards", "main", "buttons"}) {
            Atlas::LockTemporary(std::string("textures/gui/atlas/") + atlas + "/", atlas);
        }
        // The cards must be in the player's JSON before Load() runs, because the tests look them
        // up in the loaded player's storage.
        Json& owned = playerJson()["cards"]["owned"]["list"];
        owned.Append(J(R"({"id": 20, "level": 3, "count": 1})"));
        owned.Append(J(R"({"id": 111, "level": 5, "count": 1})"));
        Load();
    }

    // The lookup is dereferenced unchecked, so ask only for a card that the loaded player owns.
    static PlayerOwnedCard& Owned(CardID id) { return *Player().Cards->storage.GetCard(id); }

    // A smaller value is higher on the screen. The unit is dropped, so compare only tops given in
    // the same unit.
    static float TopOf(const Element& element) { return static_cast<float>(element.top().value); }
};

TEST_F(CardWindowBlocks, TheLevelBandMarksOnlyTheHighestLevel) {
    PlayerOwnedCard& card = Owned(CardID::receiver_l4);
    // Taken from the card's own table, so a longer table does not break the test. It must exceed
    // 3, the level the card starts at.
    const int maxLevel = card.prefab->upgradeTable.maxLevel;
    const Ref<CardLeveling> band = Add<CardLeveling>({}, card);
    band->Appear();
    Step(0.3);
    EXPECT_EQ(band->levelLabel().text(), "LVL 3");
    EXPECT_FALSE(band->maxLevelLabel().bVisible());
    band->SetLavel(maxLevel);
    EXPECT_EQ(band->levelLabel().text(), fmt::format("LVL {}", maxLevel));
    EXPECT_TRUE(band->maxLevelLabel().bVisible());
    // Stepping back down shows that the mark is cleared again, not just set once.
    band->SetLavel(maxLevel - 1);
    EXPECT_FALSE(band->maxLevelLabel().bVisible());
}

TEST_F(CardWindowBlocks, ALockedAbilityTellsItsLevelAndAnOpenOneIsTitledAsSuch) {
    const Ref<CanvasChars> locked = Add<CanvasChars>({}, Owned(CardID::receiver_l4));
    ASSERT_TRUE(locked->abilityTitle());
    EXPECT_EQ(locked->abilityTitle()->text(), "Ability from level 4");
    const Ref<CanvasChars> open = Add<CanvasChars>({}, Owned(CardID::filter_high_flow));
    ASSERT_TRUE(open->abilityTitle());
    EXPECT_EQ(open->abilityTitle()->text(), "Ability");
    Step();
    // The ability's line sits below its title, which sits below the ordinary lines.
    const Label& ability = *open->description().back();
    EXPECT_GT(TopOf(ability), TopOf(*open->abilityTitle()));
    EXPECT_GT(TopOf(*open->abilityTitle()), TopOf(*open->description().front()));
}

TEST_F(CardWindowBlocks, TheArrowJumpsEvery0_8SecondsAndFliesAwayTransparent) {
    const Ref<UpgradeArrow> arrow = Add<UpgradeArrow>({});
    arrow->StartJumpAnimtion();
    Step(0.1);
    const float early = TopOf(*arrow);
    Step(0.2);
    const float high = TopOf(*arrow);
    EXPECT_LT(high, early) << "it jumps up";
    // The arrow rests at 0.275 and may rise by about 0.01, so its top stays above 0.2649.
    EXPECT_GT(high, 0.275f - 0.0101f);
    // Ten steps of 0.08 s make one whole period, from 0.3 s to 1.1 s, so the arrow is back at the
    // same height.
    for (int frame = 0; frame < 10; ++frame) {
        Step(0.08);
    }
    EXPECT_NEAR(TopOf(*arrow), high, 1e-4) << "one jump every 0.8 s";

    arrow->StartFlyAnimation();
    // Thirty steps of 0.02 s give the flight 0.6 s to finish, 0.45 above the rest position, at
    // -0.175.
    for (int frame = 0; frame < 30; ++frame) {
        Step(0.02);
    }
    EXPECT_NEAR(TopOf(*arrow), 0.275f - 0.45f, 1e-4);
    EXPECT_NEAR(arrow->color().a, 0, 1e-3);
}

TEST_F(CardWindowBlocks, ThePriceTurnsRedWhileThePlayerCannotPayIt) {
    const Ref<UpgradeButton> button = Add<UpgradeButton>({});
    button->SetPrice(250);
    // Only the ending is compared, so the test does not depend on what precedes the price.
    EXPECT_TRUE(button->label().text().ends_with("> 250")) << button->label().text();
    button->SetAvalibleButton(false);
    EXPECT_EQ(button->label().color(), (Rgba{1, 0.5f, 0.5f, 1}));
    // Red stands out from the green face only on a dark edge of its own.
    EXPECT_EQ(button->label().activeEffect(), LabelEffect::stroke);
    button->SetAvalibleButton(true);
    EXPECT_EQ(button->label().color(), kWhite);
    EXPECT_EQ(button->label().activeEffect(), LabelEffect::none);
}

}  // namespace
}  // namespace Tavro::UI

#include <gtest/gtest.h>

#include "framework/localization.h"
#include "game/player/consumables.h"
#include "game/player/player_state.h"
#include "game_ui/indicators/load_screen.h"
#include "game_ui/widgets/iconed_label.h"
#include "screens/garage/tuning/tuning_screen.h"
#include "tests/game/support/game_test.h"
#include "tests/ui/support/ui_test.h"

namespace Tavro::UI {
namespace {

// A race whose countdown the game never saw, as after a stalled link, must still lift the load screen.
TEST(TestRaceLoadScreen, GoesFromTheCountdownOnAndNotBefore) {
    for (const RaceStateID state : {RaceStateID::undef, RaceStateID::waitPlayers, RaceStateID::prepare}) {
        EXPECT_FALSE(Load::LoadScreen::LiftsAt(state)) << EnumName(state);
    }
    for (const RaceStateID state : {RaceStateID::starting, RaceStateID::dragProcess, RaceStateID::finisging,
                                    RaceStateID::ended_testing, RaceStateID::expired}) {
        EXPECT_TRUE(Load::LoadScreen::LiftsAt(state)) << EnumName(state);
    }
}

class TestRaceButtons : public UiTest, public ScriptedGame {
protected:
    TestRaceButtons() : UiTest(1280, 720), ScriptedGame(static_cast<WatchedTest&>(*this)) {
        Localization::ParceResourceFolder("en", Localization::kFallbackFolder);
        for (const char* atlas : {"main", "buttons"}) {
            Atlas::LockTemporary(std::string("textures/gui/atlas/") + atlas + "/", atlas);
        }
        Load();
        Step(0);
    }

    static bool Shown(const Element& element) { return element.realVisible() && element.color().a > 0.5f; }

    /// Down to nothing and up to the amount, within one frame, as a spend and a gain can come together.
    static void SetSilver(int silver) {
        Consumables& balances = *Player().Consumables;
        balances.Reduce(Currency::silver, balances.Silver.value());
        balances.Add(Currency::silver, silver);
    }
};

TEST_F(TestRaceButtons, TakeTouchesOnlyWhileOneRaceCanBePaid) {
    const Ref<StartTrainingRaceHolder> block = Add<StartTrainingRaceHolder>({});
    block->Appear();
    const auto expectActive = [&](bool active, int silver) {
        for (TrainingRaceButton* button : {&block->quarterButton(), &block->mileButton()}) {
            EXPECT_EQ(button->controller().active, active) << silver;
            // The coin of the price turns grey with the button.
            EXPECT_EQ(Shown(*button->priceLabel().Icon), active) << silver;
            EXPECT_EQ(Shown(*button->priceLabel().inactiveIcon), !active) << silver;
        }
    };
    // Both follow the balance at once, whichever way it moves.
    for (const auto& [silver, active] :
         {std::pair{10, true}, {9, false}, {0, false}, {10, true}, {500, true}}) {
        SetSilver(silver);
        for (int frame = 0; frame < 12; ++frame) {
            Step(0.05f);
        }
        expectActive(active, silver);
    }
    // While the player is still there to let go of.
    block->Remove();
}

// Too little silver from the start: the grey coin comes with the button, alone, and goes with it.
TEST_F(TestRaceButtons, ComeAndGoWithTheCoinOfTheirState) {
    SetSilver(5);
    const Ref<StartTrainingRaceHolder> block = Add<StartTrainingRaceHolder>({});
    const auto settle = [&] {
        for (int frame = 0; frame < 12; ++frame) {
            Step(0.05f);
        }
    };
    block->Appear();
    settle();
    ExtendedIconedLabel& price = block->quarterButton().priceLabel();
    EXPECT_FALSE(Shown(*price.Icon));
    EXPECT_TRUE(Shown(*price.inactiveIcon));
    block->Desappear();
    settle();
    EXPECT_FALSE(Shown(*price.Icon));
    EXPECT_FALSE(Shown(*price.inactiveIcon));
    block->Remove();
}

}  // namespace
}  // namespace Tavro::UI

/*
 * Opens the card selection screen for a car other than the active one and checks whose deck, slots
 * and spares it shows. The fixture picks a catalogue car whose slot count differs from the active
 * car's, so a screen that followed the wrong car would give a different number of inactive slots.
 * The test looks at the basic section first, then taps over to equipment and compares.
 */
#include "screens/championships/select_cards_screen.h"

#include <gtest/gtest.h>

#include "catalogues/cars.h"
#include "core/json.h"
#include "game/player/cars_collection.h"
#include "game/player/deck.h"
#include "game/player/player_cards.h"
#include "game/player/player_state.h"
#include "screens/common/deck/player_tuning_sections.h"
#include "screens/common/deck/tuning_card_slot.h"
#include "screens/common/deck/tuning_menu.h"
#include "screens/garage/tuning/owned_details_list.h"
#include "tests/engine/support/pictures.h"
#include "tests/game_ui/support/game_ui_test.h"

namespace Tavro::UI::Events {
namespace {

class SelectCards : public GameUiTest {
protected:
    SelectCards() : GameUiTest(1920, 1080) {}

    /// A car of the catalogue whose equipment slots differ from the active car's, so that the slots show
    /// whose they follow.
    static Ref<PlayerCarData> OtherCar() {
        const int active = Player().Cars->activeCar.value()->carPrefab.slotsCount;
        for (const CarPrefab& prefab : Cars::prefabs()) {
            if (prefab.slotsCount != active) {
                return Make<PlayerCarData>(prefab, Json::Parse(R"({"opn":1,"var":[{"i":0,"op":1}]})"));
            }
        }
        throw std::logic_error("every car has as many slots as the active one");
    }

    static int Inactive(const SlotsGrid& grid) {
        int inactive = 0;
        for (const Ref<SlotTile>& tile : grid.tiles()) {
            // The reference cast throws std::bad_cast for a tile of another type, so a foreign
            // tile fails the test instead of passing for an active slot.
            inactive += dynamic_cast<const TuningCardSlot&>(*tile).isInactive ? 1 : 0;
        }
        return inactive;
    }
};

TEST_F(SelectCards, TheActiveDeckIsShownWithTheChosenCarsEquipmentSlotsAndItsSpares) {
    const Ref<PlayerCarData> car = OtherCar();
    const Ref<SelectCardsScreen> screen = Make<SelectCardsScreen>(*car);
    EXPECT_EQ(screen->container().name(), "SelectCardsScreen");
    EXPECT_TRUE(screen->StopRendering());
    EXPECT_EQ(CustomTuningSections::CustomDeck().get(), Player().Cards->deckManager.activeDeck.value().get());
    screen->Appear();
    RunFor(0.5);
    const SlotsGrid& grid = screen->sections().slotsBlock().grid();
    ASSERT_EQ(grid.tiles().size(), 8u);
    EXPECT_EQ(Inactive(grid), 0) << "every basic part has its slot";
    // Taken before the tap, because the list is read again for the equipment section and must then
    // differ from this number.
    const std::size_t basicSpares = screen->sparesBlock().inventary().size();

    Tap(screen->sections().menu().button(1));
    RunFor(0.8);
    EXPECT_EQ(grid.section(), 1);
    // Of the eight tiles, those beyond the chosen car's own slot count are inactive: a car with
    // three slots gives 8 - 3 = 5.
    EXPECT_EQ(Inactive(grid), 8 - car->carPrefab.slotsCount);
    Engine::SavePicture(Picture(), "equipment", "SelectCards");
    EXPECT_NE(screen->sparesBlock().inventary().size(), basicSpares) << "the spares follow the section";
    screen->Remove();
}

}  // namespace
}  // namespace Tavro::UI::Events

#include <gtest/gtest.h>

#include "game/game.h"
#include "game/player/player_cards.h"
#include "game/player/player_state.h"
#include "screens/garage/tuning/owned_details_list.h"
#include "screens/garage/tuning/tuning_screen.h"
#include "tests/journeys/support/journey.h"
#include "ui/element.h"

namespace Tavro {
namespace {

class GarageJourney : public Journey {
protected:
    void OpenTuning() {
        Tap("buttonTuning");
        WaitUntil([] { return Find("SparesBlock") != nullptr; }, "the tuning screen");
        Pass(0.5);
    }
};

TEST_F(GarageJourney, TuningScreenShowsTheDeckAndTheSpares) {
    StartAs(players::Veteran());
    Picture("hub");
    OpenTuning();
    Picture("tuning");
}

}  // namespace
}  // namespace Tavro

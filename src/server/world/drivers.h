#pragma once

#include "rules/race/race_info.h"
#include "server/world/world.h"

namespace Tavro::Server {

// Computer drivers. A strength says how far a garage has come: 0 is a stock car, and 1 all there is.

/// Adds the drivers, who are the same at every start, and founds their clans in a world that has none.
void Populate(World& world);

/// The strength that is usual at a rating.
float StrengthAt(const Catalogue& catalogue, int rating);
/// Gives the player a car and a deck of about that strength.
void BuildGarage(const Catalogue& catalogue, Random& random, Player& player, float strength);
Loadout DrawLoadout(const Catalogue& catalogue, Random& random, float strength);
/// A deck of about that strength in the driver's own car and look.
Loadout DrawDeck(const Catalogue& catalogue, Random& random, const Player& driver, float strength);

/// Seconds that a steady driver needs with this car; the measure of how good a deck is.
float ReferenceTime(const Catalogue& catalogue, const Loadout& loadout,
                    RaceLength length = RaceLength::quarter);
/// One of the drivers nearest to a rating.
PlayerID DrawDriver(World& world, int rating);

}  // namespace Tavro::Server

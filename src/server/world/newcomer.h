#pragma once

#include "server/world/world.h"

namespace Tavro::Server {

/// A player before the tutorial: no car, no cards, and the name by which the game knows that none was chosen.
Player& AddNewcomer(World& world);

/// Ends the tutorial's first rated race, with its chest.
void FinishFirstRatedRace(World& world, Player& player);

}  // namespace Tavro::Server

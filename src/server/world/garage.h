#pragma once

#include "server/catalogue/catalogue.h"
#include "server/world/world.h"

namespace Tavro::Server {

bool HasCar(const Player& player, CarPrefabID car);
bool HasKit(const Player& player, CarPrefabID car, int variant);
/// With its stock body. Does nothing for a car that the player has.
void OpenCar(World& world, Player& player, CarPrefabID car);
void OpenKit(const Catalogue& catalogue, Player& player, CarPrefabID car, int variant);
/// The first copy opens the card at level 1. Returns the new count.
int AddCards(World& world, Player& player, CardID card, int count);

/// Takes as much of them as makes sense for the card, and brings that into range.
void ReadSettings(CardConfig& config, const Json& settings);
/// Nothing for a card that cannot be tuned.
std::optional<CardConfig> ConfigOf(const Catalogue& catalogue, const Player& player, CardID card);
/// The look of a body, whether or not the player has it.
CarVisual LookOf(const Catalogue& catalogue, const Player& player, CarPrefabID car, int variant);

/// The active deck on a car. A deck is rebuilt one command at a time and may be left in any state, so it is
/// here that a card which does not go with the others is left out.
Loadout LoadoutOf(const Catalogue& catalogue, const Player& player, CarPrefabID car);
/// Fills the empty slots with stock parts and adds the player's settings.
void MakeReadyToRace(const Catalogue& catalogue, const Player& player, DeckSnapshot& deck);
/// The car as claims and profiles carry it.
Json DescribeCar(const Loadout& loadout);

}  // namespace Tavro::Server

#pragma once

#include <initializer_list>
#include <string>

#include "core/json.h"
#include "rules/cards/card_catalogue.h"
#include "rules/cards/deck_snapshot.h"
#include "rules/cars/car_catalogue.h"

namespace Tavro::Testing {

/// One of the game's own catalogue files, such as "cards".
Json CatalogueJson(const std::string& name);
const CardCatalogue& GameCards();
const CarCatalogue& GameCars();

/// Each card in the slot for it, and stock parts in the rest. A level above the card's highest means that
/// one.
DeckSnapshot DeckOf(std::initializer_list<CardID> cards, int level);
/// The best card in every slot, at its highest level.
DeckSnapshot BestDeck();

}  // namespace Tavro::Testing

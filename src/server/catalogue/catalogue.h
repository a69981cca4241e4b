#pragma once

#include <map>

#include "core/json.h"
#include "rules/cards/card_catalogue.h"
#include "rules/cars/car_catalogue.h"
#include "rules/chest.h"
#include "rules/race/arenas.h"

namespace Tavro::Server {

struct ChestKind : ChestRules {
    /// How often a rated race is rewarded with this kind, against the other kinds.
    int dropWeight = 0;
    int tickets = 0;
};

/// The game's content, from the files of assets/catalogue. They are written in the form in which the game is
/// sent them, with some keys that only the server reads.
struct Catalogue {
    /// Throws std::runtime_error, naming a file that is missing or malformed.
    explicit Catalogue(const std::string& folder);

    struct Files {
        Json achievements, arenas, cards, cars, championships, chests, collections, drivers, ladder, newcomer,
            path, quests, season, series, shop, store;
    };

    Files files;
    CardCatalogue cards;
    CarCatalogue cars;
    ArenaLadder arenas;
    std::map<ChestType, ChestKind> chests;

    int arenaCount() const { return static_cast<int>(arenas.lobies.size()); }
    /// The arena's entry in its file.
    const Json& ArenaRules(int arena) const { return files.arenas["list"].GetJSON(arena - 1); }
    /// The cards of a tier that have dropped by an arena.
    std::vector<const CardPrefab*> CardsOf(CardTier tier, int arena) const;
    /// The cars of the collections that are open in an arena.
    std::vector<CarPrefabID> CarsOf(int arena) const;
};

/// Those that a player can own.
std::vector<PaintID> AllPaints();

/// The first element of a list that has this number under this key, or null.
const Json* FindBy(const Json& list, std::string_view key, int number);

}  // namespace Tavro::Server

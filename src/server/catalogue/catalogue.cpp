/*
 * Reads the game's content from a folder of JSON files when a Catalogue is built, and answers
 * questions about it from memory. ReadFiles parses each file into a map or throws, so a Catalogue
 * never exists with a file missing. The constructor then builds the card, car, arena and chest
 * rules from those maps, and the JSON itself is kept for callers to read. CardsOf and FindBy
 * return pointers into the catalogue or the list they search, valid no longer than it is.
 */
#include "server/catalogue/catalogue.h"

#include <stdexcept>

#include <fmt/core.h>

#include "core/files.h"

namespace Tavro::Server {
namespace {

Catalogue::Files ReadFiles(const std::string& folder) {
    const auto read = [&](std::string_view name) {
        const std::string path = fmt::format("{}/{}.json", folder, name);
        // Stands as the reason when there is no text at all, since Parse, which may replace it, is
        // not run then.
        std::string error = "it cannot be opened";
        const std::optional<std::string> text = ReadFile(path);
        Json content = text ? Json::Parse(*text, &error) : Json();
        if (!content.IsMap()) {
            throw std::runtime_error(fmt::format("Cannot read the catalogue {}: {}", path, error));
        }
        return content;
    };
    // The designators must keep the order of the fields in Files. The files are read in that order
    // too, so of several bad ones the first listed here is named.
    return {
        .achievements = read("achievements"),
        .arenas = read("arenas"),
        .cards = read("cards"),
        .cars = read("cars"),
        .championships = read("championships"),
        .chests = read("chests"),
        .collections = read("collections"),
        .drivers = read("drivers"),
        .ladder = read("ladder"),
        .newcomer = read("newcomer"),
        .path = read("path"),
        .quests = read("quests"),
        .season = read("season"),
        .series = read("series"),
        .shop = read("shop"),
        .store = read("store"),
    };
}

}  // namespace

// Members are initialised in the order of their declaration, so files must stay declared ahead of
// the members built from it.
Catalogue::Catalogue(const std::string& folder)
    : files(ReadFiles(folder)),
      cards(CardCatalogue::Load(files.cards)),
      cars(files.cars),
      arenas(ArenaLadder::Parse(files.arenas)) {
    for (const Json& chest : files.chests["list"]) {
        chests[chest.GetEnum<ChestType>("type")] = {ChestRules::Parse(chest), chest.GetInt("drop"),
                                                    chest.GetInt("tickets")};
    }
}

std::vector<const CardPrefab*> Catalogue::CardsOf(CardTier tier, int arena) const {
    std::vector<const CardPrefab*> found;
    for (const CardPrefab& card : cards.prefabs()) {
        // The unlocking arena itself counts: a card with UnlockArena 3 is found for arenas 3 and
        // 4, not for 2.
        if (card.Tier == tier && card.UnlockArena <= arena) {
            found.push_back(&card);
        }
    }
    return found;
}

std::vector<CarPrefabID> Catalogue::CarsOf(int arena) const {
    std::vector<CarPrefabID> found;
    for (const Json& collection : files.collections["grg"]) {
        if (collection.GetInt("minArena") <= arena) {
            for (const Json& item : collection["_list"]) {
                // A car listed in two open collections is returned twice.
                found.push_back(item.GetEnum<CarPrefabID>("cid"));
            }
        }
    }
    return found;
}

std::vector<PaintID> AllPaints() {
    std::vector<PaintID> paints;
    // Starts at 1 because 0 is no paint of its own: Fit in the car commands takes it for the
    // factory look. The upper bound is left out as well.
    for (int id = 1; id < static_cast<int>(PaintID::glass_stadart); ++id) {
        if (PoolOf(PaintID{id}) != PaintPool::system) {
            paints.push_back(PaintID{id});
        }
    }
    return paints;
}

const Json* FindBy(const Json& list, std::string_view key, int number) {
    for (const Json& element : list) {
        if (element.GetInt(key) == number) {
            return &element;
        }
    }
    return nullptr;
}

}  // namespace Tavro::Server

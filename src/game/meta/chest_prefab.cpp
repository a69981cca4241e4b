/*
 * Keeps the chest catalogue as one map from kind to entry and turns its amounts into text.
 * ParseInit empties the map and refills it through RegisterPrefab, and Shutdown empties it again.
 * A ChestDescription looks its entry up once, when it is built, and then holds a plain pointer
 * into the map. So the catalogue has to be filled before descriptions are made, and one made
 * earlier must not be read after the map is cleared.
 */
#include "game/meta/chest_prefab.h"

#include <map>
#include <stdexcept>

#include <fmt/core.h>

#include "core/json.h"
#include "framework/localization.h"
#include "framework/services/metrics_controller.h"
#include "game/player/common_data.h"
#include "game/player/player_state.h"

namespace Tavro {
namespace {

// A std::map does not move its entries when others are added, so pointers from Get stay good until
// the map is cleared.
std::map<ChestType, ChestPrefab> prefabByType;

// Each bound belongs to the band above it: 0.1f is already "rare", 0.2f is "often", and 1 or more
// is "garanty".
const char* ChanceKey(float probability) {
    if (probability < 0.1f) {
        return "chest.reward.prop.veryRare";
    }
    if (probability < 0.2f) {
        return "chest.reward.prop.rare";
    }
    if (probability < 0.75f) {
        return "chest.reward.prop.often";
    }
    return probability < 1 ? "chest.reward.prop.varyOften" : "chest.reward.prop.garanty";
}

}  // namespace

void ChestPrefab::ParseInit(const Json& source) {
    // Without this a second full state would throw on its first repeated kind.
    prefabByType.clear();
    for (const Json& entry : source.GetArray("list")) {
        // The first element that is not a map ends the reading, so whatever follows it is not
        // registered.
        if (!entry.IsMap()) {
            break;
        }
        RegisterPrefab({ChestRules::Parse(entry)});
    }
}

void ChestPrefab::RegisterPrefab(ChestPrefab prefab) {
    // Copied first because `prefab` is moved from before the error message needs its kind.
    const ChestType type = prefab.type;
    if (!prefabByType.emplace(type, std::move(prefab)).second) {
        throw std::runtime_error("Cgest prefab already existe " + EnumName(type));
    }
}

void ChestPrefab::Shutdown() {
    prefabByType.clear();
}

const ChestPrefab* ChestPrefab::Get(ChestType type) {
    const auto found = prefabByType.find(type);
    return found != prefabByType.end() ? &found->second : nullptr;
}

// It lives outside the map, so clearing the catalogue leaves it valid for descriptions that fell
// back to it.
const ChestPrefab& ChestPrefab::defaultPrefab() {
    static const ChestPrefab prefab;
    return prefab;
}

std::string ChestPrefab::name() const {
    return Localization::GetString(fmt::format("chest.chest_{}.name", static_cast<int>(infoType())));
}

ChestPrefab& ChestPrefab::SetOpenTime(std::vector<int> seconds) {
    openTime = std::move(seconds);
    return *this;
}

ChestPrefab& ChestPrefab::SetCategoryFilter(CardCategory filter) {
    CategoryFilter = filter;
    return *this;
}

ChestPrefab& ChestPrefab::SetSilver(std::optional<ChestContentAmount> amount) {
    Silver = amount;
    return *this;
}

ChestPrefab& ChestPrefab::SetGold(std::optional<ChestContentAmount> amount) {
    Gold = amount;
    return *this;
}

ChestPrefab& ChestPrefab::SetKeys(std::optional<ChestContentAmount> amount) {
    Keys = amount;
    return *this;
}

ChestPrefab& ChestPrefab::SetCost(std::optional<ChestContentAmount> amount) {
    Cost = amount;
    return *this;
}

ChestPrefab& ChestPrefab::SetCards(std::optional<ChestContentAmount> normal,
                                   std::optional<ChestContentAmount> rare,
                                   std::optional<ChestContentAmount> unique) {
    // All three are overwritten, so an empty argument drops an amount set before.
    cardsNormal = normal;
    cardsRare = rare;
    cardsUnique = unique;
    return *this;
}

ChestPrefab& ChestPrefab::SetCar(std::optional<ChestContentAmount> amount) {
    Car = amount;
    return *this;
}

ChestPrefab& ChestPrefab::SetSkin(std::optional<ChestContentAmount> amount) {
    Skin = amount;
    return *this;
}

ChestPrefab& ChestPrefab::SetPaints(std::optional<ChestContentAmount> amount) {
    Paints = amount;
    return *this;
}

ChestPrefab& ChestPrefab::SetDiscs(std::optional<ChestContentAmount> amount) {
    Discs = amount;
    return *this;
}

std::string ToText(const ChestContentAmount& amount, int arena) {
    // A chance wins over a range: 0.15 gives the "rare" word, and GetRange is asked only when this
    // arena has no chance.
    if (const std::optional<float> probability = amount.GetProbability(arena)) {
        return Localization::GetString(ChanceKey(*probability));
    }
    const Range<int> range = amount.GetRange(arena);
    return range.min == range.max ? std::to_string(range.min) : fmt::format("{} - {}", range.min, range.max);
}

ChestDescription::ChestDescription(ChestType type, int arena) : type(type), arena(arena) {
    if (const ChestPrefab* known = ChestPrefab::Get(type)) {
        prefab = known;
        return;
    }
    // `prefab` keeps the default entry from its initializer here, while `type` still holds the
    // unknown kind.
    const std::string message = "Unknown chest! Type:" + EnumName(type);
    MetricsController::LogCustomEvent("suggestive", {"chests", message});
    MetricsController::LogError("Chest", message, "new ChestDescription");
}

ChestDescription ChestDescription::Parse(const Json& source) {
    return {source.GetEnum<ChestType>("type"), source.GetInt("arena")};
}

int ChestDescription::GetArena() const {
    // Resolved at each call, so a chest with arena 0 follows the player's progress: with a highest
    // arena of 7 it gives 7, while a chest of arena 3 stays at 3.
    return arena > 0 ? arena : Player().Common->maxArenaIndex.value();
}

}  // namespace Tavro

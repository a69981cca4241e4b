/*
 * Builds the one large JSON message from which the game starts. LoadFullState first brings the
 * player up to date, changing silver, chests, quests and offers, and then describes the result
 * together with the catalogues. The Describe functions take the player as const and turn one part
 * each into the game's format, and DescribePlayer joins them. Several parts are matched by place
 * in a list or by bit in a mask and not by id, so the order of the catalogues and the numbers of
 * the enums are part of the format.
 */
#include "server/world/full_state.h"

#include <algorithm>
#include <utility>

#include "server/world/chests.h"
#include "server/world/clans.h"
#include "server/world/garage.h"
#include "server/world/profile.h"
#include "server/world/progress.h"
#include "server/world/quests.h"
#include "server/world/season.h"
#include "server/world/shop.h"

namespace Tavro::Server {
namespace {

using Map = Json::Map;

/// From 32 on the game runs its tutorial.
constexpr int kServerVersion = 33;
constexpr int kActive = 2;
constexpr int kShuttingDown = 3;

// Indexed by slot number minus one, so the order must follow the numbers of DeckSlot from 1 to 8.
// The strings are sent as they stand, and changing one changes the format.
constexpr std::string_view kBasicSlotKeys[] = {"engine", "receiver", "collector",  "turbo",
                                               "nitro",  "tires",    "suspention", "transmission"};

std::string KeyOf(DeckSlot slot) {
    const int number = static_cast<int>(slot);
    // Slot 3 gives "collector", and slot 103 gives "eq_3".
    return IsEquipment(slot) ? "eq_" + std::to_string(number - 100) : std::string(kBasicSlotKeys[number - 1]);
}

Json DescribeDeck(const DeckCards& deck) {
    // Starts as a map, so that a deck without cards is sent as an empty map. Empty slots have no
    // key.
    Json described = Map{};
    for (const auto& [slot, card] : deck) {
        described[KeyOf(slot)] = card;
    }
    return described;
}

/// The game finds a card's settings by its place in this list.
Json DescribeConfigs(const Catalogue& catalogue, const Player& player) {
    // The map sorts by offset, whatever the order of the catalogue: offsets 2, 0, 1 are listed as
    // 0, 1, 2. A card's place equals its offset only while the offsets run from 0 without gaps or
    // repeats; a gap would move the later cards forward, and of two equal offsets the later card
    // would replace the earlier.
    std::map<int, Json> configs;
    for (const CardPrefab& card : catalogue.cards.prefabs()) {
        if (card.configuratable()) {
            // The call to value() throws if the card has no factory configuration, so a card that
            // calls itself configurable must have one.
            configs[card.configOffset] = ConfigOf(catalogue, player, card.Id).value().ToJSON();
        }
    }
    return Json::ListOf(configs, [](const auto& entry) { return entry.second; });
}

// The game's lists of cards, cars and bodies never grow, so they name those that the player lacks too.
Json DescribeCards(const Catalogue& catalogue, const Player& player) {
    const Garage& garage = player.garage;
    const Json owned = Json::ListOf(catalogue.cards.prefabs(), [&](const CardPrefab& prefab) {
        // For a card that the player lacks this is a default entry, whose level 0 means not owned,
        // as in AddCards.
        const OwnedCard card = ValueAt(garage.cards, prefab.Id);
        return Map{
            {"id", prefab.Id}, {"level", card.level}, {"count", card.count}, {"flags", card.isNew ? 1 : 0}};
    });
    // The card catalogue is the base, and the player's parts are set on top of it. The catalogue
    // of cards reaches the game here, within the player's state, and not beside the other
    // catalogues in LoadFullState.
    Json cards = catalogue.files.cards;
    cards["owned"] = Map{{"list", owned}};
    cards["decks"] = Map{{"active", garage.activeDeck}, {"list", Json::ListOf(garage.decks, DescribeDeck)}};
    cards["config"] = Map{{"list", DescribeConfigs(catalogue, player)}};
    return cards;
}

Json DescribeOwnedCar(const Catalogue& catalogue, const Player& player, const CarPrefab& car) {
    const Json bodies = Json::ListOf(car.skinVariants, [&](const CarSkinVariant& body) {
        // Bodies that the player lacks are described too, with their default look; "op" tells the
        // two apart. The index and this mark are added among the look's own fields.
        Json look = LookOf(catalogue, player, car.prefabID, body.variantIndex).ToJSON();
        look["i"] = body.variantIndex;
        look["op"] = HasKit(player, car.prefabID, body.variantIndex) ? 1 : 0;
        return look;
    });
    const OwnedCar owned = ValueAt(player.garage.cars, car.prefabID);
    return Map{
        {"id", car.prefabID}, {"opn", owned.isOpen ? 1 : 0}, {"av", owned.activeVariant}, {"var", bodies}};
}

Json DescribeCars(const Catalogue& catalogue, const Player& player) {
    const auto describe = [&](const CarPrefab& car) { return DescribeOwnedCar(catalogue, player, car); };
    return Map{{"active", player.garage.activeCar},
               {"owned", Json::ListOf(catalogue.cars.prefabs(), describe)}};
}

template <class Item>
Json DescribeCollection(const std::set<Item>& items) {
    // A bit set of 32 bytes, with room for the numbers 0 to 255.
    std::array<int, 32> bytes{};
    for (const Item item : items) {
        const auto bit = static_cast<std::size_t>(item);
        // Item 10 sets bit 2 of byte 1, which adds 4 to it. An item from 256 on makes at() throw.
        bytes.at(bit / 8) |= 1 << bit % 8;
    }
    return Map{{"opn", Json::ListOf(bytes)}};
}

Json DescribeSlot(const ChestSlot& slot) {
    Json described = Map{{"state", slot.state}, {"complitionTime", slot.readyAt}};
    // An empty slot is still sent with its state, but without a chest.
    if (slot.state != BoxSlotState::empty) {
        described["chest"] = DescribeChest(slot.chest);
    }
    return described;
}

std::uint64_t MaskOf(const std::set<int>& stages) {
    std::uint64_t mask = 0;
    for (const int stage : stages) {
        // The stages 0 and 3 give 1 + 8 = 9. The one must be 64 bits wide for stages above 31, and
        // stages must stay within 0 to 63, because a longer shift is undefined.
        mask |= std::uint64_t{1} << stage;
    }
    return mask;
}

Json DescribeCareer(const Catalogue& catalogue, const Player& player) {
    const Career& career = player.career;
    // Chapters come from the catalogue, so those that the player has not begun are listed too,
    // with the default progress.
    const Json series = Json::ListOf(catalogue.files.series["list"], [&](const Json& chapter) {
        const int id = chapter["info"].GetInt("id");
        return Map{{"i", id}, {"p", ValueAt(career.series, id)}};
    });
    Json entered = Json::List{};
    for (const auto& [id, entry] : player.championships) {
        // A championship may be on record without a loadout; only those with one count as entered.
        if (entry.loadout) {
            entered.Append(id);
        }
    }
    return Map{{"champs", Map{{"lst", entered}}},
               {"path", Map{{"scr", career.pathScore}, {"tkd", MaskOf(career.pathTaken)}}},
               {"rtLadder", Map{{"tkd", MaskOf(career.ladderTaken)}}},
               {"series", Map{{"lst", series}}}};
}

Json DescribeAchievements(const Catalogue& catalogue, const Player& player) {
    // Bare stages without ids, in the order of the achievements catalogue that LoadFullState sends
    // along. The game can match them by place only, so both must come from the same list.
    return Map{{"list", Json::ListOf(catalogue.files.achievements["list"], [&](const Json& achievement) {
                    return ValueAt(player.career.achievementStages, achievement.GetEnum<AchivementID>("id"));
                })}};
}

Json DescribeLeveling(const Catalogue& catalogue, const Player& player) {
    const Json& table = catalogue.files.newcomer["levelTable"];
    const auto isReached = [&](const Json& start) { return start.AsInt() <= player.experience; };
    // The level is the number of thresholds reached, and a threshold counts as soon as experience
    // equals it. With starts at 0, 100 and 300, an experience of 150 is level 2.
    return Map{{"expa", player.experience},
               {"level", std::ranges::count_if(table.items(), isReached)},
               {"levelTable", table}};
}

// The mask of taken rewards is sent as a signed 32-bit number, so it becomes negative when bit 31
// is set; the bits stay the same.
Json DescribeSeasonPass(const SeasonPass& pass) {
    return Map{{"seasonID", pass.season},
               {"progress", pass.progress},
               {"havePass", pass.hasPass ? 1 : 0},
               {"packedRewards", static_cast<std::int32_t>(pass.taken)}};
}

Json DescribeMembership(const World& world, const Player& player) {
    Json membership = Map{{"nextRequest", player.nextCardRequest}, {"totalDonation", player.totalDonation}};
    // Outside a clan these three keys are absent, not empty.
    if (const Clan* clan = world.ClanOf(player.id)) {
        membership["clanID"] = clan->id;
        membership["clan"] = ClanTitle(clan);
        membership["part"] = DescribeMember(world, *clan, player.id);
    }
    return membership;
}

Json DescribePlayer(const World& world, const Player& player) {
    const Catalogue& catalogue = world.catalogue();
    const std::string& account = player.account.gameServices;
    // The first session is recognised by a count of exactly 1, so the session must be counted
    // before this runs. Chests are listed slot by slot, empty ones included, so that a place in
    // the list remains the slot's number.
    return Map{
        {"uid", player.id},
        {"session", Map{{"first", player.account.sessions == 1 ? 1 : 0}, {"since", player.account.since}}},
        {"achiv", DescribeAchievements(catalogue, player)},
        {"common", Map{{"name", player.name},
                       {"rating", player.rating},
                       {"arena", player.arena},
                       {"maxArena", player.maxArena}}},
        {"career", DescribeCareer(catalogue, player)},
        {"flg", Map{{"s", player.shopFlags}, {"f", player.featureFlags}}},
        {"consumables", Map{{"silver", player.silver},
                            {"gold", player.gold},
                            {"keys", player.keys},
                            {"tickets", player.tickets}}},
        {"leveling", DescribeLeveling(catalogue, player)},
        {"quests", DescribeQuests(world, player)},
        {"chests", Map{{"slots", Json::ListOf(player.chests, DescribeSlot)}}},
        {"cards", DescribeCards(catalogue, player)},
        {"collect", Map{{"pnt", DescribeCollection(player.garage.paints)},
                        {"dsc", DescribeCollection(player.garage.discs)}}},
        {"cars", DescribeCars(catalogue, player)},
        {"season", DescribeSeasonPass(player.season)},
        {"clan", DescribeMembership(world, player)},
        {"stats", DescribeStatistics(player)},
        {"mbox", Map{{"list", DescribeInvitations(player)}}},
        {"shop",
         Map{{"daily", DescribeDailyOffers(player)}, {"special", DescribeSpecialOffers(world, player)}}},
        {"promo", Map{{"action", Map{{"id", catalogue.files.shop["promo"]["id"]},
                                     {"cnt", player.shop.promoChestsBought}}}}},
        {"sNetwork", Map{{"gpg", Map{{"binded", account.empty() ? 0 : 1}, {"id", account}}}}},
    };
}

Json DescribeSeasons(const World& world, const Player& player) {
    Json seasons = Map{{"current", DescribeSeason(world, CurrentSeason(world))}};
    // The pass may still belong to an earlier season than the current one. That season is then
    // described as well, so that the game can show what the pass refers to.
    if (player.season.season != CurrentSeason(world)) {
        seasons["prev"] = DescribeSeason(world, player.season.season);
    }
    return seasons;
}

}  // namespace

Json LoadFullState(World& world, Player& player) {
    // The exchange sets the uncollected silver to zero as it is paid, so a second load pays
    // nothing more. This and the renewals below must precede the description, which reads what
    // they change.
    Earn(player.silver, std::exchange(player.career.uncollectedSilver, 0));
    FinishChestsDue(player, world.now());
    RenewQuests(world, player);
    RenewDailyOffers(world, player);
    MakeSpecialOffers(world, player);

    const Catalogue::Files& files = world.catalogue().files;
    const std::optional<int> shutdownTime = world.shutdownTime();
    return Map{
        {"server", Map{{"version", kServerVersion},
                       {"state", shutdownTime ? kShuttingDown : kActive},
                       {"sdTime", shutdownTime.value_or(0)}}},
        {"chestPrefab", files.chests},
        {"season", DescribeSeasons(world, player)},
        {"shop", Map{{"silver", files.shop["silver"]}, {"store", files.store}}},
        {"cars", files.cars},
        {"carsCol", files.collections},
        {"arenas", files.arenas},
        {"achiv", files.achievements},
        {"career", Map{{"path", files.path}, {"ladder", files.ladder}, {"series", files.series}}},
        {"playerState", DescribePlayer(world, player)},
    };
}

}  // namespace Tavro::Server

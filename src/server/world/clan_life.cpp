#include "server/world/clan_life.h"

#include "server/catalogue/catalogue.h"
#include "server/world/clans.h"
#include "server/world/draw.h"
#include "server/world/drivers.h"

namespace Tavro::Server {
namespace {

constexpr int kRequestInterval = 3600;
/// Computer drivers join a player's open clan until it has this many members.
constexpr std::size_t kLivelySize = 8;
constexpr float kJoinChance = 0.5f;
constexpr float kAnswerChance = 0.5f;

bool IsComputer(const World& world, PlayerID id) {
    return world.players().at(id).isComputer;
}

void AnswerRequests(World& world, const Clan& clan, const std::vector<PlayerID>& drivers) {
    for (std::size_t i = 0; i < clan.chat.size(); ++i) {
        const ChatMessage& message = clan.chat[i];
        if (IsComputer(world, message.author) || !clan.members.contains(message.author)) {
            continue;
        }
        const auto roomOf = [&](PlayerID id) { return DonationRoom(world, message, world.players().at(id)); };
        const auto donor = std::ranges::find_if(drivers, [&](PlayerID id) { return roomOf(id) > 0; });
        if (donor != drivers.end()) {
            Clan& edited = world.EditClan(clan.id);
            Donate(world, edited, edited.chat[i], *donor, roomOf(*donor));
        }
    }
}

/// For a card that the witness could give.
void AskForCards(World& world, const Clan& clan, const Player& driver, const Player& witness) {
    const auto isFreshRequest = [&](const ChatMessage& message) {
        return message.type == MessageType::cardRequest && IsComputer(world, message.author) &&
               message.time > world.now() - kRequestInterval;
    };
    if (std::ranges::any_of(clan.chat, isFreshRequest)) {
        return;
    }
    const auto cards =
        Preferring(world.catalogue().CardsOf(CardTier::common, witness.maxArena),
                   [&](const CardPrefab* card) { return ValueAt(witness.garage.cards, card->Id).count > 0; });
    const CardRequest request{world.random().Pick(cards)->Id, RequestSize(driver, CardTier::common)};
    world.EditClan(clan.id).Post(
        {.time = world.now(), .type = MessageType::cardRequest, .author = driver.id, .request = request});
}

void AnswerLastWord(World& world, const Clan& clan, PlayerID driver) {
    if (clan.chat.empty() || IsComputer(world, clan.chat.back().author) ||
        !world.random().Chance(kAnswerChance)) {
        return;
    }
    const std::string text =
        world.random().Pick(world.catalogue().files.drivers["chatter"].items()).AsString();
    world.EditClan(clan.id).Post({.time = world.now(), .author = driver, .text = text});
}

void Recruit(World& world, const Clan& clan, const Player& witness) {
    if (clan.privacy != ClanPrivacy::open || clan.members.size() >= kLivelySize ||
        !world.random().Chance(kJoinChance)) {
        return;
    }
    const Player& driver =
        world.players().at(DrawDriver(world, std::max(witness.rating, clan.ratingThreshold)));
    if (!world.ClanOf(driver.id) && clan.Admits(driver)) {
        Join(world, world.EditClan(clan.id), driver.id);
    }
}

}  // namespace

void LiveClanLife(World& world, PlayerID witness) {
    const Clan* clan = world.ClanOf(witness);
    if (!clan) {
        return;
    }
    std::vector<PlayerID> drivers;
    for (const auto& [id, member] : clan->members) {
        if (IsComputer(world, id)) {
            drivers.push_back(id);
        }
    }
    if (!drivers.empty()) {
        world.random().Shuffle(drivers);
        AnswerRequests(world, *clan, drivers);
        AnswerLastWord(world, *clan, drivers.front());
        AskForCards(world, *clan, world.players().at(drivers.back()), world.players().at(witness));
    }
    Recruit(world, *clan, world.players().at(witness));
}

}  // namespace Tavro::Server

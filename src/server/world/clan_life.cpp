/*
 * Plays the computer drivers of a clan: LiveClanLife where a player is a member,
 * LiveAmongThemselves for any clan, and StartTheChat for a clan's first history. Each gathers the
 * drivers in random order with ComputersOf and then lets them talk, ask for cards or give some.
 * Clans are read through const references and changed through World::EditClan. Requests and their
 * gifts are kept in the chat itself, so what one step posts is there for the next to find.
 */
#include "server/world/clan_life.h"

#include "server/catalogue/catalogue.h"
#include "server/world/clans.h"
#include "server/world/draw.h"
#include "server/world/drivers.h"

namespace Tavro::Server {
namespace {

// In seconds. It bounds how often computer drivers ask, and how long their requests draw gifts
// from one another.
constexpr int kRequestInterval = 3600;
/// Computer drivers join a player's open clan until it has this many members.
constexpr std::size_t kLivelySize = 8;
constexpr float kJoinChance = 0.5f;
constexpr float kAnswerChance = 0.5f;
/// For each clan at each turn: a word among the computer drivers, a request of theirs, a gift to one.
constexpr float kChatterChance = 0.12f;
constexpr float kAskChance = 0.1f;
constexpr float kGiveChance = 0.1f;
/// A founded clan starts with this many turns of its history, each about this long.
constexpr int kHistoryTurns = 12;
constexpr int kHistoryTurnSeconds = 1500;
constexpr float kHistoryGiveChance = 0.8f;

bool IsComputer(const World& world, PlayerID id) {
    return world.players().at(id).isComputer;
}

/// Computer drivers ask at most once an hour between them.
bool HasFreshComputerRequest(const World& world, const Clan& clan, int time) {
    // A request counts whether or not it was filled. One posted at 1000 blocks the next up to
    // 4599, and no longer at 4600.
    return std::ranges::any_of(clan.chat, [&](const ChatMessage& message) {
        return message.type == MessageType::cardRequest && IsComputer(world, message.author) &&
               message.time > time - kRequestInterval;
    });
}

void AnswerRequests(World& world, const Clan& clan, const std::vector<PlayerID>& drivers) {
    for (std::size_t i = 0; i < clan.chat.size(); ++i) {
        const ChatMessage& message = clan.chat[i];
        // Only players who are still members are served. Messages that are no requests drop out
        // later, as DonationRoom gives 0 for them.
        if (IsComputer(world, message.author) || !clan.members.contains(message.author)) {
            continue;
        }
        const auto roomOf = [&](PlayerID id) { return DonationRoom(world, message, world.players().at(id)); };
        // The first driver with room gives all of it, and no second one follows in this turn. If 6
        // cards are missing and that driver may give 5, 1 stays open.
        const auto donor = std::ranges::find_if(drivers, [&](PlayerID id) { return roomOf(id) > 0; });
        if (donor != drivers.end()) {
            Clan& edited = world.EditClan(clan.id);
            Donate(world, edited, edited.chat[i], *donor, roomOf(*donor));
        }
    }
}

/// For a card that the witness could give.
void AskForCards(World& world, const Clan& clan, const Player& driver, const Player& witness) {
    if (HasFreshComputerRequest(world, clan, world.now())) {
        return;
    }
    const auto cards =
        Preferring(world.catalogue().CardsOf(CardTier::common, witness.maxArena),
                   [&](const CardPrefab* card) { return ValueAt(witness.garage.cards, card->Id).count > 0; });
    const CardRequest request{world.random().Pick(cards)->Id, RequestSize(driver, CardTier::common)};
    world.EditClan(clan.id).Post(
        {.time = world.now(), .type = MessageType::cardRequest, .author = driver.id, .request = request});
}

/// What computer drivers say, in the language of their clan; a clan that a player founded speaks English.
const Json& ChatterOf(const World& world, const Clan& clan) {
    const Json& rules = world.catalogue().files.drivers;
    for (const Json& founded : rules["clans"]) {
        if (founded.GetString("name") == clan.name) {
            return rules["chatter"][founded.GetString("chat", "en")];
        }
    }
    return rules["chatter"]["en"];
}

// The generator and the time are parameters because StartTheChat brings its own seed and times in
// the past.
void Say(World& world, Random& random, const Clan& clan, PlayerID driver, int time) {
    const std::string text = random.Pick(ChatterOf(world, clan).items()).AsString();
    world.EditClan(clan.id).Post({.time = time, .author = driver, .text = text});
}

void AnswerLastWord(World& world, const Clan& clan, PlayerID driver) {
    // Looks at the newest message alone, of whatever type, so a player's word gets no reply here
    // once a driver has posted after it.
    if (!clan.chat.empty() && !IsComputer(world, clan.chat.back().author) &&
        world.random().Chance(kAnswerChance)) {
        Say(world, world.random(), clan, driver, world.now());
    }
}

bool IsOpenComputerRequest(const World& world, const ChatMessage& message, int time) {
    return message.type == MessageType::cardRequest && IsComputer(world, message.author) &&
           message.time > time - kRequestInterval && message.request.received() < message.request.wanted;
}

/// Now and then a driver gives a few cards to another's request, within what each may give.
void GiveAmongThemselves(World& world, Random& random, const Clan& clan, std::vector<PlayerID> drivers,
                         int time, float chance) {
    for (std::size_t i = 0; i < clan.chat.size(); ++i) {
        // The chance is rolled separately for each open request, and each gets at most one gift
        // per call.
        if (!IsOpenComputerRequest(world, clan.chat[i], time) || !random.Chance(chance)) {
            continue;
        }
        // Shuffled again for each request, so that the same driver is not always asked first. The
        // list is a copy, so the caller's order stays.
        random.Shuffle(drivers);
        for (const PlayerID donor : drivers) {
            const int room = DonationRoom(world, clan.chat[i], world.players().at(donor));
            if (room > 0) {
                Clan& edited = world.EditClan(clan.id);
                Donate(world, edited, edited.chat[i], donor, random.Range(1, room));
                break;
            }
        }
    }
}

void AskAmongThemselves(World& world, Random& random, const Clan& clan, const Player& driver, int time) {
    if (HasFreshComputerRequest(world, clan, time)) {
        return;
    }
    const auto cards = world.catalogue().CardsOf(CardTier::common, driver.maxArena);
    if (!cards.empty()) {
        const CardRequest request{random.Pick(cards)->Id, RequestSize(driver, CardTier::common)};
        world.EditClan(clan.id).Post(
            {.time = time, .type = MessageType::cardRequest, .author = driver.id, .request = request});
    }
}

std::vector<PlayerID> ComputersOf(const World& world, Random& random, const Clan& clan) {
    std::vector<PlayerID> drivers;
    for (const auto& [id, member] : clan.members) {
        if (IsComputer(world, id)) {
            drivers.push_back(id);
        }
    }
    // The members come sorted by id, so a generator with the same seed leads to the same order.
    random.Shuffle(drivers);
    return drivers;
}

void Recruit(World& world, const Clan& clan, const Player& witness) {
    if (clan.privacy != ClanPrivacy::open || clan.members.size() >= kLivelySize ||
        !world.random().Chance(kJoinChance)) {
        return;
    }
    // The draw aims at the higher of the two ratings: 500 for a witness at 300 and a threshold of
    // 500. A driver who has a clan or is not admitted is dropped, without a second draw in this
    // turn.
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
    const std::vector<PlayerID> drivers = ComputersOf(world, world.random(), *clan);
    if (!drivers.empty()) {
        // The order matters: giving posts nothing, so a player's message can still be the last
        // word when AnswerLastWord looks. A card request posted before that would hide it.
        AnswerRequests(world, *clan, drivers);
        AnswerLastWord(world, *clan, drivers.front());
        AskForCards(world, *clan, world.players().at(drivers.back()), world.players().at(witness));
    }
    // Runs even without drivers, which lets a first one into a clan that has none.
    Recruit(world, *clan, world.players().at(witness));
}

void LiveAmongThemselves(World& world, const Clan& clan) {
    Random& random = world.random();
    const std::vector<PlayerID> drivers = ComputersOf(world, random, clan);
    // A lone driver could not serve its own request, as DonationRoom gives 0 to the author. With
    // two or more, the front one who talks and the back one who asks are different drivers.
    if (drivers.size() < 2) {
        return;
    }
    if (random.Chance(kChatterChance)) {
        Say(world, random, clan, drivers.front(), world.now());
    }
    if (random.Chance(kAskChance)) {
        AskAmongThemselves(world, random, clan, world.players().at(drivers.back()), world.now());
    }
    GiveAmongThemselves(world, random, clan, drivers, world.now(), kGiveChance);
}

void StartTheChat(World& world, const Clan& clan) {
    // Its own draw, so that founding the clans leaves the world's sequence as it was.
    Random random(clan.id);
    const std::vector<PlayerID> drivers = ComputersOf(world, random, clan);
    if (drivers.size() < 2) {
        return;
    }
    // 12 turns of 1500 seconds reach 18000 seconds back, which is 5 hours.
    const int start = world.now() - kHistoryTurns * kHistoryTurnSeconds;
    for (int turn = 0; turn < kHistoryTurns; ++turn) {
        // The random part stays within half a turn, 750 seconds, so times rise from turn to turn.
        // The last is at most 16500 + 750 = 17250 seconds after the start and so lies before now.
        const int time = start + turn * kHistoryTurnSeconds + random.Range(0, kHistoryTurnSeconds / 2);
        const PlayerID speaker = drivers[static_cast<std::size_t>(turn) % drivers.size()];
        // Turns 1, 5 and 9 ask. They are 6000 seconds apart, or at least 5250 with the random
        // part, so the interval between requests has passed each time.
        if (turn % 4 == 1) {
            AskAmongThemselves(world, random, clan, world.players().at(speaker), time);
        } else {
            Say(world, random, clan, speaker, time);
        }
        GiveAmongThemselves(world, random, clan, drivers, time, kHistoryGiveChance);
    }
}

}  // namespace Tavro::Server

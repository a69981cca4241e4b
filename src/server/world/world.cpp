/*
 * Holds all players and clans in memory and changes them in transactions. Edit, AddPlayer and
 * their clan counterparts note the state before the first change; a failure puts it back and drops
 * the events pushed since, while a success saves the changed records and updates the index of
 * names. If the disk is full and the caller accepts it, the changes stay in memory and their ids
 * wait for the next commit. Events pile up until TakeEvents collects them.
 */
#include "server/world/world.h"

#include <algorithm>
#include <utility>

#include "rules/protocol/ending_events.h"
#include "server/store/store.h"
#include "server/world/names.h"

namespace Tavro::Server {
namespace {

template <class T>
using Table = std::map<std::uint64_t, T>;

template <class T>
const T* Find(const Table<T>& table, std::uint64_t id) {
    const auto found = table.find(id);
    return found != table.end() ? &found->second : nullptr;
}

template <class T>
T& Touch(Table<T>& table, Table<std::optional<T>>& before, std::uint64_t id) {
    // Throws for an unknown id, before anything is noted.
    T& entry = table.at(id);
    // Only the first edit in a transaction stores a copy; later ones must not replace it with a
    // half-changed entry.
    before.try_emplace(id, entry);
    return entry;
}

template <class T>
T& Add(Table<T>& table, Table<std::optional<T>>& before, std::uint64_t firstID) {
    // The table is ordered, so its last key is the highest: with 41 as the last and 40 as firstID,
    // the new id is 42.
    const std::uint64_t id = table.empty() ? firstID : std::max(firstID, table.rbegin()->first + 1);
    // An empty note means that the entry did not exist, so a rollback erases it. A note already
    // there, from a deleted entry with the same id, is kept.
    before.try_emplace(id);
    return table[id] = T{.id = id};
}

template <class T>
void Restore(Table<T>& table, Table<std::optional<T>>& before) {
    for (auto& [id, entry] : std::exchange(before, {})) {
        if (entry) {
            // Assigning through the key also brings back an entry that was deleted meanwhile.
            table[id] = std::move(*entry);
        } else {
            table.erase(id);
        }
    }
}

}  // namespace

World::World(const Catalogue& catalogue, Store& store, const Clock& clock, Random random)
    : catalogue_(catalogue), store_(store), clock_(clock), random_(random) {
    for (const Player& player : store.LoadPlayers()) {
        IndexName(players_[player.id] = player);
    }
    for (const Clan& clan : store.LoadClans()) {
        clans_[clan.id] = clan;
    }
}

const Player* World::FindPlayer(PlayerID id) const {
    return Find(players_, id);
}

// The index lags behind what the running transaction has renamed, so that is looked at as well.
bool World::IsNamed(const std::string& key, PlayerID asker) const {
    const auto isNamed = [&](PlayerID id) {
        const Player* player = FindPlayer(id);
        // The current name is compared again because the index may still list a player under a
        // name just given up. The asker is left out, so a player may change only the look of their
        // own name.
        return id != asker && player && NameKey(player->name) == key;
    };
    // The index finds names that are committed; the second search covers players touched in this
    // transaction, whose new names are not in it yet.
    const auto [from, to] = names_.equal_range(key);
    return std::any_of(from, to, [&](const auto& entry) { return isNamed(entry.second); }) ||
           std::ranges::any_of(playersBefore_, [&](const auto& entry) { return isNamed(entry.first); });
}

const Clan* World::FindClan(ClanID id) const {
    return Find(clans_, id);
}

const Clan* World::ClanOf(PlayerID player) const {
    for (const auto& [id, clan] : clans_) {
        if (clan.members.contains(player)) {
            return &clan;
        }
    }
    return nullptr;
}

void World::Transaction(const std::function<void()>& work, Durability durability) {
    // Transactions must not be nested: the inner commit would clear the copies that the outer one
    // needs for its rollback.
    const std::size_t eventsBefore = events_.size();
    try {
        work();
        Commit();
    } catch (const std::exception& error) {
        if (durability == Durability::whenThereIsRoom && dynamic_cast<const DiskFull*>(&error)) {
            // The work stands although nothing was written, and its events are kept as well.
            Defer();
            return;
        }
        Restore(players_, playersBefore_);
        Restore(clans_, clansBefore_);
        // Events pushed before this transaction stay; only its own are cut off.
        events_.resize(eventsBefore);
        throw;
    } catch (...) {
        Restore(players_, playersBefore_);
        Restore(clans_, clansBefore_);
        events_.resize(eventsBefore);
        throw;
    }
}

void World::Commit() {
    if (playersBefore_.empty() && clansBefore_.empty() && unstoredPlayers_.empty() &&
        unstoredClans_.empty()) {
        return;
    }
    // Starts with what earlier commits could not write, so one successful save catches up on all
    // of it.
    std::set<PlayerID> players = unstoredPlayers_;
    for (const auto& [id, before] : playersBefore_) {
        players.insert(id);
    }
    std::set<ClanID> clans = unstoredClans_;
    for (const auto& [id, before] : clansBefore_) {
        clans.insert(id);
    }
    Store::Changes changes;
    for (const PlayerID id : players) {
        // Computer drivers have ids below this bound and are not stored.
        if (id >= kFirstHumanID) {
            changes.players.push_back(FindPlayer(id));
        }
    }
    for (const ClanID id : clans) {
        // A clan that was touched but is no longer in the table has been deleted.
        if (const Clan* clan = FindClan(id)) {
            changes.clans.push_back(clan);
        } else {
            changes.deletedClans.push_back(id);
        }
    }
    // Saving comes first: if it throws, the copies and the index are still as they were, and the
    // caller can roll back or defer.
    store_.Save(changes);
    IndexNames();
    playersBefore_.clear();
    clansBefore_.clear();
    unstoredPlayers_.clear();
    unstoredClans_.clear();
}

void World::Defer() {
    // Has to run before the notes are emptied, since it reads the old names from them.
    IndexNames();
    for (const auto& [id, before] : std::exchange(playersBefore_, {})) {
        // Only the id is kept, so a later commit writes the player as they are by then.
        unstoredPlayers_.insert(id);
    }
    for (const auto& [id, before] : std::exchange(clansBefore_, {})) {
        unstoredClans_.insert(id);
    }
}

void World::IndexNames() {
    for (const auto& entry : playersBefore_) {
        const PlayerID id = entry.first;
        const auto& before = entry.second;
        const Player* now = FindPlayer(id);
        if (before && now && before->name == now->name) {
            continue;
        }
        if (before) {
            const auto [from, to] = names_.equal_range(NameKey(before->name));
            // Searching by id within the key leaves any other player under the same key in place.
            const auto entry = std::find_if(from, to, [&](const auto& named) { return named.second == id; });
            if (entry != to) {
                names_.erase(entry);
            }
        }
        if (now) {
            IndexName(*now);
        }
    }
}

void World::IndexName(const Player& player) {
    names_.emplace(NameKey(player.name), player.id);
}

Player& World::Edit(PlayerID id) {
    return Touch(players_, playersBefore_, id);
}

Player& World::AddPlayer() {
    // Players are never deleted, and the store knows every id given beside its key, in any database.
    return Add(players_, playersBefore_, std::max(kFirstHumanID, store_.firstFreePlayerID()));
}

Clan& World::EditClan(ClanID id) {
    return Touch(clans_, clansBefore_, id);
}

Clan& World::AddClan() {
    return Add(clans_, clansBefore_, 1);
}

void World::DeleteClan(ClanID id) {
    // Notes the clan first, so that a rollback can bring it back and Commit learns of the
    // deletion.
    EditClan(id);
    clans_.erase(id);
}

void World::AddComputerDriver(Player driver) {
    driver.isComputer = true;
    // Goes into the table without a note, so no rollback removes the driver. If the id is taken,
    // the existing player stays and the index is left alone.
    if (const auto [entry, isNew] = players_.emplace(driver.id, std::move(driver)); isNew) {
        IndexName(entry->second);
    }
}

void World::SetOnline(PlayerID player, bool isOnline) {
    if (isOnline) {
        online_.insert(player);
    } else {
        online_.erase(player);
    }
}

void World::AnnounceShutdown(int time) {
    shutdownTime_ = time;
    for (const PlayerID player : online_) {
        Push(player, Protocol::ShutdownAnnounced{.time = time});
    }
}

void World::Push(PlayerID player, std::string name, Json params) {
    // Events for computer drivers are dropped here, so callers need not tell them from people.
    if (player >= kFirstHumanID) {
        events_.push_back({player, std::move(name), std::move(params)});
    }
}

std::vector<PushedEvent> World::TakeEvents() {
    // Leaves the queue empty, so each event is handed out once.
    return std::exchange(events_, {});
}

}  // namespace Tavro::Server

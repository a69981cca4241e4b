#pragma once

#include <exception>
#include <functional>
#include <set>

#include "core/clock.h"
#include "core/random.h"
#include "server/world/clan.h"

namespace Tavro::Server {

struct Catalogue;
class Store;

/// The rules do not allow what was asked. Whatever the transaction has changed so far is taken back.
class Refusal : public std::exception {
public:
    const char* what() const noexcept override { return "The rules do not allow this"; }
};

inline void Require(bool isAllowed) {
    if (!isAllowed) {
        throw Refusal();
    }
}

/// For a look-up by a number that a player sent.
template <class T>
T& Required(T* found) {
    Require(found != nullptr);
    return *found;
}

struct PushedEvent {
    PlayerID player = 0;
    std::string name;
    Json params;
};

/// Every player and clan, held in memory and written through to the store. They change only inside a
/// transaction, by the references that `Edit` and `Add` give.
class World {
public:
    /// Computer drivers have the ids below this one. They are made anew at each start and never stored.
    static constexpr PlayerID kFirstHumanID = 1001;

    World(const Catalogue& catalogue, Store& store, const Clock& clock, Random random);

    const Catalogue& catalogue() const { return catalogue_; }
    Random& random() { return random_; }
    int now() const { return static_cast<int>(clock_.unixTime()); }

    const std::map<PlayerID, Player>& players() const { return players_; }
    const std::map<ClanID, Clan>& clans() const { return clans_; }
    const Player* FindPlayer(PlayerID id) const;
    /// Whether a player other than `asker`, computers included, has a name of this key (`NameKey`).
    bool IsNamed(const std::string& key, PlayerID asker) const;
    const Clan* FindClan(ClanID id) const;
    const Clan* ClanOf(PlayerID player) const;

    /// Whether a transaction's changes stand when the disk has no room for them.
    enum class Durability {
        /// They are undone, and DiskFull goes on: a player's change, which must not be lost.
        stored,
        /// They stand, and are stored with the next transaction that finds room: what a sign-in or a read
        /// settles by the way.
        whenThereIsRoom,
    };

    /// When `work` returns, its changes are stored and its events are released. When it throws, or the store
    /// does, there are neither, and the exception goes on.
    void Transaction(const std::function<void()>& work, Durability durability = Durability::stored);
    Player& Edit(PlayerID id);
    Player& AddPlayer();
    Clan& EditClan(ClanID id);
    Clan& AddClan();
    void DeleteClan(ClanID id);

    void AddComputerDriver(Player driver);

    /// Those whose game has loaded its state and listens for events.
    const std::set<PlayerID>& online() const { return online_; }
    bool IsOnline(PlayerID player) const { return online_.contains(player); }
    void SetOnline(PlayerID player, bool isOnline);

    /// When the server goes down, once that has been announced.
    std::optional<int> shutdownTime() const { return shutdownTime_; }
    void AnnounceShutdown(int time);

    /// Whether the store's products are granted without payment; the store is closed otherwise.
    bool freeStore() const { return freeStore_; }
    void SetFreeStore(bool isFree) { freeStore_ = isFree; }
    /// How many times a player may change their name in an hour, all at once if they like.
    int renamesPerHour() const { return renamesPerHour_; }
    void SetRenamesPerHour(int perHour) { renamesPerHour_ = perHour; }

    void Push(PlayerID player, std::string name, Json params);
    /// An event whose parameters are a type of the protocol's, which knows its name and its keys.
    template <class Event>
    void Push(PlayerID player, const Event& event) {
        Push(player, Event::kName, event.Write());
    }
    std::vector<PushedEvent> TakeEvents();

private:
    void Commit();
    /// Keeps the transaction's changes for a later commit.
    void Defer();
    /// Brings the index of names up to the players that the transaction has touched.
    void IndexNames();
    void IndexName(const Player& player);

    const Catalogue& catalogue_;
    Store& store_;
    const Clock& clock_;
    Random random_;
    std::map<PlayerID, Player> players_;
    std::map<ClanID, Clan> clans_;
    std::set<PlayerID> online_;
    std::optional<int> shutdownTime_;
    bool freeStore_ = false;
    int renamesPerHour_ = 10;
    /// Every player by the key of their name, as of the last transaction that stood.
    std::multimap<std::string, PlayerID, std::less<>> names_;
    std::vector<PushedEvent> events_;

    // How the running transaction found what it has touched; nothing for what it added.
    std::map<PlayerID, std::optional<Player>> playersBefore_;
    std::map<ClanID, std::optional<Clan>> clansBefore_;
    /// Changed by transactions that stand but found no room on the disk.
    std::set<PlayerID> unstoredPlayers_;
    std::set<ClanID> unstoredClans_;
};

}  // namespace Tavro::Server

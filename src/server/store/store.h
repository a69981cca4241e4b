#pragma once

#include "server/store/database.h"
#include "server/store/vault.h"
#include "server/world/clan.h"

namespace Tavro::Server {

/// The server's memory on disk: a database, and beside it the key to the secrets in it. Everything throws
/// StoreError, and a database that cannot be read is left as it is.
class Store {
public:
    struct Changes {
        std::vector<const Player*> players;
        std::vector<const Clan*> clans;
        std::vector<ClanID> deletedClans;
    };

    /// Whether a folder whose key has outlived its database may begin a new world beside that key.
    enum class LostWorld { refuse, beginAnew };

    /// Creates what is missing in the folder. With an empty one, nothing is kept. A database that could not
    /// be made is not left behind empty. The gate is the database's. A key whose database is missing or empty
    /// is refused with StoreError, unless `lostWorld` says to begin anew: the players that the key signed
    /// for would otherwise meet a world that does not know them, and their ids would go to newcomers.
    explicit Store(const std::string& folder, const Database::Gate* gate = nullptr,
                   LostWorld lostWorld = LostWorld::refuse);

    const Vault& vault() const { return vault_; }
    /// No player has had this id or any above it, in this database or any other beside the same key.
    PlayerID firstFreePlayerID() const { return firstFreePlayer_; }

    std::vector<Player> LoadPlayers();
    std::vector<Clan> LoadClans();
    /// In one transaction, which is on the disk once `Sync` has returned. A full disk is reported once,
    /// until a save succeeds again.
    void Save(const Changes& changes);
    /// Puts every save on the disk, many for the cost of one. Throws StoreError when the disk fails to keep
    /// them, and from then on.
    void Sync() { database_.Sync(); }
    bool isSynced() const { return database_.isSynced(); }
    /// Keeps the log short, after a sync.
    void MoveLongLog() noexcept { database_.MoveLongLog(); }

private:
    void Write(const Changes& changes);
    /// Moves the mark of the ids given above those that the changes add, before they are stored.
    void ReserveIDs(const Changes& changes);

    std::string idsPath_;
    Database database_;
    bool isNew_;
    bool isFull_ = false;
    Vault vault_;
    /// The first id that the file beside the key does not cover yet.
    PlayerID idsReserved_;
    PlayerID firstFreePlayer_;
};

}  // namespace Tavro::Server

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

    /// Creates what is missing in the folder. With an empty one, nothing is kept. A database that could not
    /// be made is not left behind empty. The gate is the database's.
    explicit Store(const std::string& folder, const Database::WriteGate* gate = nullptr);

    const Vault& vault() const { return vault_; }

    std::vector<Player> LoadPlayers();
    std::vector<Clan> LoadClans();
    /// In one transaction, which is on the disk when this returns. A full disk is reported once, until a
    /// save succeeds again.
    void Save(const Changes& changes);

private:
    void Write(const Changes& changes);

    Database database_;
    bool isNew_;
    bool isFull_ = false;
    Vault vault_;
};

}  // namespace Tavro::Server

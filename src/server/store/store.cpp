#include "server/store/store.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

#include <fmt/core.h>

#include "server/report.h"
#include "server/store/records.h"

namespace Tavro::Server {
namespace {

std::string PathIn(const std::string& folder, std::string_view name) {
    if (folder.empty()) {
        return {};
    }
    // If this fails, so does opening the file, and with a better message.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return fmt::format("{}/{}", folder, name);
}

bool HasNoTables(Database& database) {
    bool isEmpty = true;
    database.Run("SELECT name FROM sqlite_master", {}, [&](std::string_view) { isEmpty = false; });
    return isEmpty;
}

template <class T>
std::vector<T> Load(Database& database, const char* query, T (*fromRecord)(const Json&)) {
    std::vector<T> loaded;
    database.Run(query, {}, [&](std::string_view text) {
        const Json record = Json::Parse(text);
        if (record.GetUInt64("id") == 0) {
            throw StoreError("The database holds a damaged record");
        }
        loaded.push_back(fromRecord(record));
    });
    return loaded;
}

bool IsNoRoom(const std::error_code& error) {
    return error == std::errc::no_space_on_device || error.value() == EDQUOT;
}

/// What opening a database leaves in a folder where it could not be made: a file of no bytes, and perhaps a
/// log.
void RemoveEmptyDatabase(const std::string& folder) {
    if (folder.empty()) {
        return;
    }
    const std::string path = folder + "/server.db";
    std::error_code error;
    if (std::filesystem::file_size(path, error) == 0 && !error) {
        for (const char* suffix : {"", "-wal", "-journal"}) {
            std::filesystem::remove(path + suffix, error);
        }
    }
}

std::int64_t Key(std::uint64_t id) {
    return static_cast<std::int64_t>(id);
}

}  // namespace

Store::Store(const std::string& folder, const Database::WriteGate* gate) try
    : database_(PathIn(folder, "server.db"), gate),
      isNew_(HasNoTables(database_)),
      vault_(PathIn(folder, "server.key"), isNew_ ? Vault::MissingKey::create : Vault::MissingKey::fail) {
    if (isNew_) {
        database_.Run("PRAGMA journal_mode = WAL");
        database_.Transaction([this] {
            database_.Run("CREATE TABLE players (id INTEGER PRIMARY KEY, record TEXT NOT NULL)");
            database_.Run("CREATE TABLE clans (id INTEGER PRIMARY KEY, record TEXT NOT NULL)");
        });
    }
} catch (const std::system_error& error) {
    RemoveEmptyDatabase(folder);
    if (IsNoRoom(error.code())) {
        throw DiskFull(fmt::format("The disk of {} is full: {}", folder, error.what()));
    }
    throw StoreError(error.what());
} catch (const StoreError&) {
    RemoveEmptyDatabase(folder);
    throw;
}

std::vector<Player> Store::LoadPlayers() {
    std::vector<Player> players = Load(database_, "SELECT record FROM players", PlayerFromRecord);
    // The wrong key would turn every player away, and their games would then forget their accounts.
    if (!players.empty()) {
        vault_.Unseal(players.front().account.sealedSecret);
    }
    return players;
}

std::vector<Clan> Store::LoadClans() {
    return Load(database_, "SELECT record FROM clans", ClanFromRecord);
}

void Store::Save(const Changes& changes) {
    try {
        Write(changes);
    } catch (const DiskFull& full) {
        if (!std::exchange(isFull_, true)) {
            ReportFault(full);
        }
        database_.ShrinkLog();
        throw;
    }
    if (std::exchange(isFull_, false)) {
        std::fprintf(stderr, "The disk of the database has room again\n");
    }
}

void Store::Write(const Changes& changes) {
    database_.Transaction([&] {
        for (const Player* player : changes.players) {
            database_.Run("REPLACE INTO players VALUES (?, ?)",
                          {Key(player->id), ToRecord(*player).Encode()});
        }
        for (const Clan* clan : changes.clans) {
            database_.Run("REPLACE INTO clans VALUES (?, ?)", {Key(clan->id), ToRecord(*clan).Encode()});
        }
        for (const ClanID clan : changes.deletedClans) {
            database_.Run("DELETE FROM clans WHERE id = ?", {Key(clan)});
        }
    });
}

}  // namespace Tavro::Server

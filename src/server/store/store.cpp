/*
 * Keeps the world in a folder: `server.db` holds the records, `server.key` the key to their
 * secrets and `server.ids` a mark above the player ids given. The constructor first decides
 * whether the folder may be used, then opens the database, then the key, and creates the tables if
 * there are none. Save raises the mark before it writes the changes in one transaction, so the
 * mark is never behind the stored players. Disk errors come out as StoreError, or as DiskFull when
 * space has run out.
 */
#include "server/store/store.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

#include <fmt/core.h>

#include "core/files.h"
#include "server/report.h"
#include "server/store/records.h"

namespace Tavro::Server {
namespace {

// An empty folder gives an empty path, by which ReadMark, ReserveIDs and the vault know that
// nothing is to be kept.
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
        // One bad record ends the whole load, so a world with players or clans silently left out
        // does not start.
        if (record.GetUInt64("id") == 0) {
            throw StoreError("The database holds a damaged record");
        }
        loaded.push_back(fromRecord(record));
    });
    return loaded;
}

// A used-up quota counts as a full disk. std::errc has no name for it, so the raw number is
// compared.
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
    // A file with even one byte stays, as it may hold players. A missing file sets the error and
    // removes nothing.
    if (std::filesystem::file_size(path, error) == 0 && !error) {
        for (const char* suffix : {"", "-wal", "-journal"}) {
            std::filesystem::remove(path + suffix, error);
        }
    }
}

// SQLite's integers are signed. The conversion keeps all 64 bits, so different ids remain
// different keys.
std::int64_t Key(std::uint64_t id) {
    return static_cast<std::int64_t>(id);
}

/// Ids are handed out in the order of their numbers, and the file beside the key keeps the first of those
/// not handed out yet. It is written once for so many new players, ahead of them.
constexpr PlayerID kReservedIDs = 100;

/// A key whose database has gone. Nothing in the folder is touched.
class LostDatabase : public StoreError {
public:
    using StoreError::StoreError;
};

// Any failure to read the size counts as missing, not only an absent file.
bool IsMissingOrEmpty(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    return error || size == 0;
}

/// The path of the file that keeps the ids given, once the folder is known to hold a world that may go on.
std::string IDsPathIn(const std::string& folder, Store::LostWorld lostWorld) {
    const std::string database = PathIn(folder, "server.db");
    const std::string key = PathIn(folder, "server.key");
    // Has to run before the database is opened, since opening would create the file whose absence
    // is tested here.
    if (!folder.empty() && lostWorld == Store::LostWorld::refuse && std::filesystem::exists(key) &&
        IsMissingOrEmpty(database)) {
        throw LostDatabase(fmt::format(
            "The database {} is missing or empty, but its key {} is there: its players would be forgotten. "
            "Put back the database from a backup, or start with --new-world to begin a new world beside the "
            "key",
            database, key));
    }
    return PathIn(folder, "server.ids");
}

PlayerID ReadMark(const std::string& path) {
    // No file means that no ids were reserved, and gives 0. A file that does not begin with a
    // number is damaged; what follows the digits is ignored.
    const std::optional<std::string> text = path.empty() ? std::nullopt : ReadFile(path);
    PlayerID mark = 0;
    if (text) {
        const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), mark);
        if (error != std::errc{}) {
            throw StoreError(fmt::format("The file of the ids given {} is damaged", path));
        }
    }
    return mark;
}

PlayerID FirstAfterStored(Database& database) {
    PlayerID first = 0;
    // MAX gives a row even for an empty table, with nothing in it, and then the result stays 0.
    // With 41 as the highest id it is 42.
    database.Run("SELECT MAX(id) FROM players", {}, [&](std::string_view text) {
        std::from_chars(text.data(), text.data() + text.size(), first);
        first += text.empty() ? 0 : 1;
    });
    return first;
}

}  // namespace

// The members are set up in the order of their declaration in store.h, and that order matters:
// `isNew_` must be known before the vault, so that a key is created only for a new database and a
// missing key is an error for an old one. A new database has no players table yet, so its ids are
// not queried. When a handler below runs, the members are already destroyed and the database is
// closed.
Store::Store(const std::string& folder, const Database::Gate* gate, LostWorld lostWorld) try
    : idsPath_(IDsPathIn(folder, lostWorld)),
      database_(PathIn(folder, "server.db"), gate),
      isNew_(HasNoTables(database_)),
      vault_(PathIn(folder, "server.key"), isNew_ ? Vault::MissingKey::create : Vault::MissingKey::fail),
      idsReserved_(ReadMark(idsPath_)),
      firstFreePlayer_(std::max(idsReserved_, isNew_ ? 0 : FirstAfterStored(database_))) {
    if (isNew_) {
        // SQLite cannot switch to this mode inside a transaction. The mode is kept in the file, so
        // setting it once is enough.
        database_.Run("PRAGMA journal_mode = WAL");
        // Both tables or neither: with only one, the next start would not take the database as new
        // and would lack the other.
        database_.Transaction([this] {
            database_.Run("CREATE TABLE players (id INTEGER PRIMARY KEY, record TEXT NOT NULL)");
            database_.Run("CREATE TABLE clans (id INTEGER PRIMARY KEY, record TEXT NOT NULL)");
        });
    }
    database_.DeferSyncs();
} catch (const LostDatabase&) {
    // Has to come before the handler of StoreError, its base, which would remove the empty
    // database file.
    throw;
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
        // The result is dropped, because this only tests the key: a wrong one throws.
        vault_.Unseal(players.front().account.sealedSecret);
    }
    return players;
}

std::vector<Clan> Store::LoadClans() {
    return Load(database_, "SELECT record FROM clans", ClanFromRecord);
}

void Store::Save(const Changes& changes) {
    try {
        // The mark goes first. If the program stops between the two steps, some ids are skipped,
        // but none is given twice.
        ReserveIDs(changes);
        Write(changes);
    } catch (const DiskFull& full) {
        // Only the first failure in a row is reported; the later ones still throw.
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

void Store::ReserveIDs(const Changes& changes) {
    PlayerID highest = 0;
    for (const Player* player : changes.players) {
        highest = std::max(highest, player->id);
    }
    // With the mark at 250, a player with id 250 moves it to 350, and ids up to 349 then need no
    // further write. After a restart new ids begin at 350, even if fewer were used.
    if (idsPath_.empty() || highest < idsReserved_) {
        return;
    }
    const PlayerID reserved = highest + kReservedIDs;
    try {
        ReplaceFile(idsPath_, std::to_string(reserved));
    } catch (const std::system_error& error) {
        if (IsNoRoom(error.code())) {
            throw DiskFull(fmt::format("The disk of {} is full: {}", idsPath_, error.what()));
        }
        throw StoreError(error.what());
    }
    // Raised only after the file is written, so a failed write is tried again by the next save.
    idsReserved_ = reserved;
}

void Store::Write(const Changes& changes) {
    // REPLACE adds a row or overwrites the one with the same id. Deletions come last, so a clan
    // that is both changed and deleted ends up deleted.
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

#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace Tavro::Server {

/// The store cannot be read or written. The message is for the person who runs the server.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The disk has no room for a change. The database is as it was before the change, and can still be read.
class DiskFull : public StoreError {
public:
    using StoreError::StoreError;
};

/// One SQLite file, held exclusively while it is open. Statements are literals and values are always bound.
/// Everything throws StoreError, and DiskFull when there is no room for a change.
class Database {
public:
    using Value = std::variant<std::int64_t, std::string_view>;
    /// Is given the first column of a row, as text.
    using RowReader = std::function<void(std::string_view)>;
    /// For tests: comes between the database and its files.
    struct Gate {
        /// Asked before each write, with its size in bytes. A false fails the write as a full disk does.
        std::function<bool(std::size_t)> write;
        /// Asked before each sync to the disk. A false fails it as a failing disk does.
        std::function<bool()> sync;
    };

    /// An empty path opens a database that lives in memory. The gate outlives the database.
    explicit Database(const std::string& path, const Gate* gate = nullptr);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void Run(const char* statement, std::initializer_list<Value> values = {}, const RowReader& reader = {});
    /// Either all that `work` ran is committed afterwards, or none of it and the error goes on. A commit is
    /// on the disk at once, unless syncs are deferred.
    void Transaction(const std::function<void()>& work);
    /// From now on a commit goes to the write-ahead log without waiting for the disk, and `Sync` puts all
    /// the commits since the last one on the disk together. Does nothing to a database without such a log.
    void DeferSyncs();
    /// Returns once every commit is on the disk. Throws StoreError when the disk fails to keep them, and
    /// again at every later call: some of them may be lost, and nothing may be confirmed on their account.
    /// From then on the log stays as the disk has it, for the next open to read: nothing moves it into the
    /// database, not even the close.
    void Sync();
    /// Whether every commit is on the disk, so that `Sync` has nothing to do.
    bool isSynced() const { return !isUnsynced_ && lostChanges_.empty(); }
    /// With deferred syncs, moves a long log into the database after a sync, as is done after each commit
    /// otherwise. It waits for the disk twice more, so it is best done once the answers have gone.
    void MoveLongLog() noexcept;
    /// Moves what the write-ahead log holds into the database and gives the log's room back to the disk.
    /// Without room for that, or once the disk has failed a sync, it leaves both as they are.
    void ShrinkLog() noexcept;

private:
    [[noreturn]] void Fail() const;
    /// Whether the disk has all that was committed, or has failed to keep some of it.
    bool SyncLog() noexcept;
    /// Told of each commit to the write-ahead log, and of the frames that the log then holds.
    static int Committed(void* database, sqlite3* handle, const char* name, int frames);

    /// Lets the gated files find their gate for as long as the database is open.
    struct GateEntry {
        GateEntry(const std::string& path, const Gate* gate);
        ~GateEntry();
        GateEntry(const GateEntry&) = delete;
        GateEntry& operator=(const GateEntry&) = delete;

        /// Empty for a database without a gate.
        std::string path;
    };

    std::string path_;
    GateEntry gate_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
    /// Frames in the log after the last commit, and whether that commit is on the disk yet.
    int logFrames_ = 0;
    bool isUnsynced_ = false;
    /// Why the disk did not keep what was committed, once it has failed to.
    std::string lostChanges_;
};

}  // namespace Tavro::Server

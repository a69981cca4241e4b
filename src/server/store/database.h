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
    /// For tests: asked before each write to the database's files, with its size in bytes. A false fails the
    /// write as a full disk does.
    using WriteGate = std::function<bool(std::size_t)>;

    /// An empty path opens a database that lives in memory. The gate outlives the database.
    explicit Database(const std::string& path, const WriteGate* gate = nullptr);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void Run(const char* statement, std::initializer_list<Value> values = {}, const RowReader& reader = {});
    /// Either all that `work` ran is on the disk afterwards, or none of it and the error goes on.
    void Transaction(const std::function<void()>& work);
    /// Moves what the write-ahead log holds into the database and gives the log's room back to the disk.
    /// Without room for that, it leaves both as they are.
    void ShrinkLog() noexcept;

private:
    [[noreturn]] void Fail() const;

    /// Lets the gated files find their gate for as long as the database is open.
    struct GateEntry {
        GateEntry(const std::string& path, const WriteGate* gate);
        ~GateEntry();
        GateEntry(const GateEntry&) = delete;
        GateEntry& operator=(const GateEntry&) = delete;

        /// Empty for a database without a gate.
        std::string path;
    };

    std::string path_;
    GateEntry gate_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

}  // namespace Tavro::Server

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

/// One SQLite file, held exclusively while it is open. Statements are literals and values are always bound.
/// Everything throws StoreError.
class Database {
public:
    using Value = std::variant<std::int64_t, std::string_view>;
    /// Is given the first column of a row, as text.
    using RowReader = std::function<void(std::string_view)>;

    /// An empty path opens a database that lives in memory.
    explicit Database(const std::string& path);

    void Run(const char* statement, std::initializer_list<Value> values = {}, const RowReader& reader = {});
    /// Either all that `work` ran is on the disk afterwards, or none of it and the error goes on.
    void Transaction(const std::function<void()>& work);

private:
    [[noreturn]] void Fail() const;

    std::string path_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

}  // namespace Tavro::Server

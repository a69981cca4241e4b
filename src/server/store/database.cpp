#include "server/store/database.h"

#include <fmt/core.h>
#include <sqlite3.h>

namespace Tavro::Server {
namespace {

int Bind(sqlite3_stmt* statement, int position, const Database::Value& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        return sqlite3_bind_int64(statement, position, *number);
    }
    const auto text = std::get<std::string_view>(value);
    return sqlite3_bind_text(statement, position, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

std::string_view FirstColumn(sqlite3_stmt* statement) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    return text ? text : "";
}

}  // namespace

Database::Database(const std::string& path) : path_(path), handle_(nullptr, sqlite3_close) {
    sqlite3* handle = nullptr;
    const int result = sqlite3_open(path.empty() ? ":memory:" : path.c_str(), &handle);
    handle_.reset(handle);
    if (result != SQLITE_OK) {
        Fail();
    }
    // The world is kept in memory and written through, so a second server on the same file would undo our
    // work.
    Run("PRAGMA locking_mode = EXCLUSIVE");
    Run("BEGIN EXCLUSIVE");
    Run("COMMIT");
}

void Database::Run(const char* statement, std::initializer_list<Value> values, const RowReader& reader) {
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(handle_.get(), statement, -1, &prepared, nullptr) != SQLITE_OK) {
        Fail();
    }
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(prepared, sqlite3_finalize);
    int position = 0;
    for (const Value& value : values) {
        if (Bind(prepared, ++position, value) != SQLITE_OK) {
            Fail();
        }
    }
    int result = SQLITE_OK;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
        if (reader) {
            reader(FirstColumn(prepared));
        }
    }
    if (result != SQLITE_DONE) {
        Fail();
    }
}

void Database::Transaction(const std::function<void()>& work) {
    Run("BEGIN");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        sqlite3_exec(handle_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::Fail() const {
    const bool isInUse = sqlite3_errcode(handle_.get()) == SQLITE_BUSY;
    throw StoreError(fmt::format("Cannot use the database {}: {}", path_,
                                 isInUse ? "another server has it open" : sqlite3_errmsg(handle_.get())));
}

}  // namespace Tavro::Server

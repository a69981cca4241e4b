#include "server/store/database.h"

#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>

#include <fmt/core.h>
#include <sqlite3.h>

namespace Tavro::Server {
namespace {

/// The write-ahead log is moved into the database once it holds this many pages (of 4 KB), and then keeps no
/// more than the limit on the disk. With deferred syncs, that is done after the sync that follows.
constexpr int kLogPages = 200;
constexpr std::int64_t kLogSizeLimit = 1 << 20;

// The files of a gated database pass through this, which asks its gate before each write and sync. SQLite
// takes SQLITE_FULL from a write as it does from a disk that is really full.
constexpr const char* kGatedFiles = "tavro-gated";

struct GatedFile {
    sqlite3_file base;
    const Database::Gate* gate;
    /// The real file lies behind it, in the room that the gated system asks for.
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

std::mutex gatesLock;
/// By the database's path; its log and journal have names that begin with it.
std::map<std::string, const Database::Gate*, std::less<>> gates;

GatedFile& Gated(sqlite3_file* file) {
    return *reinterpret_cast<GatedFile*>(file);
}

sqlite3_vfs* RealFiles() {
    return sqlite3_vfs_find(nullptr);
}

int GatedWrite(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    GatedFile& gated = Gated(file);
    if (!gated.gate->write(static_cast<std::size_t>(amount))) {
        return SQLITE_FULL;
    }
    return gated.real()->pMethods->xWrite(gated.real(), data, amount, offset);
}

int GatedSync(sqlite3_file* file, int flags) {
    GatedFile& gated = Gated(file);
    if (!gated.gate->sync()) {
        return SQLITE_IOERR_FSYNC;
    }
    return gated.real()->pMethods->xSync(gated.real(), flags);
}

int GatedClose(sqlite3_file* file) {
    return Gated(file).real()->pMethods->xClose(Gated(file).real());
}

template <auto Method, class... Arguments>
int Forward(sqlite3_file* file, Arguments... arguments) {
    sqlite3_file* real = Gated(file).real();
    return (real->pMethods->*Method)(real, arguments...);
}

void ForwardBarrier(sqlite3_file* file) {
    sqlite3_file* real = Gated(file).real();
    real->pMethods->xShmBarrier(real);
}

const sqlite3_io_methods kGatedMethods{
    .iVersion = 3,
    .xClose = GatedClose,
    .xRead = Forward<&sqlite3_io_methods::xRead, void*, int, sqlite3_int64>,
    .xWrite = GatedWrite,
    .xTruncate = Forward<&sqlite3_io_methods::xTruncate, sqlite3_int64>,
    .xSync = GatedSync,
    .xFileSize = Forward<&sqlite3_io_methods::xFileSize, sqlite3_int64*>,
    .xLock = Forward<&sqlite3_io_methods::xLock, int>,
    .xUnlock = Forward<&sqlite3_io_methods::xUnlock, int>,
    .xCheckReservedLock = Forward<&sqlite3_io_methods::xCheckReservedLock, int*>,
    .xFileControl = Forward<&sqlite3_io_methods::xFileControl, int, void*>,
    .xSectorSize = Forward<&sqlite3_io_methods::xSectorSize>,
    .xDeviceCharacteristics = Forward<&sqlite3_io_methods::xDeviceCharacteristics>,
    .xShmMap = Forward<&sqlite3_io_methods::xShmMap, int, int, int, void volatile**>,
    .xShmLock = Forward<&sqlite3_io_methods::xShmLock, int, int, int>,
    .xShmBarrier = ForwardBarrier,
    .xShmUnmap = Forward<&sqlite3_io_methods::xShmUnmap, int>,
    .xFetch = Forward<&sqlite3_io_methods::xFetch, sqlite3_int64, int, void**>,
    .xUnfetch = Forward<&sqlite3_io_methods::xUnfetch, sqlite3_int64, void*>,
};

int GatedOpen(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    GatedFile& gated = Gated(file);
    gated.base.pMethods = nullptr;
    {
        const std::lock_guard lock(gatesLock);
        const auto owner = name ? gates.upper_bound(std::string_view(name)) : gates.begin();
        if (!name || owner == gates.begin() || !std::string_view(name).starts_with(std::prev(owner)->first)) {
            return SQLITE_CANTOPEN;
        }
        gated.gate = std::prev(owner)->second;
    }
    auto* real = static_cast<sqlite3_vfs*>(vfs->pAppData);
    const int result = real->xOpen(real, name, gated.real(), flags, outFlags);
    if (gated.real()->pMethods) {
        gated.base.pMethods = &kGatedMethods;
    }
    return result;
}

/// Registers the gated system once, beside the real one, which does all but the writes.
void RegisterGatedFiles() {
    static sqlite3_vfs gated = [] {
        sqlite3_vfs system = *RealFiles();
        system.szOsFile = static_cast<int>(sizeof(GatedFile)) + RealFiles()->szOsFile;
        system.zName = kGatedFiles;
        system.pAppData = RealFiles();
        system.xOpen = GatedOpen;
        system.pNext = nullptr;
        return system;
    }();
    static const int registered = sqlite3_vfs_register(&gated, 0);
    (void)registered;
}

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

Database::GateEntry::GateEntry(const std::string& databasePath, const Gate* gate)
    : path(gate ? databasePath : "") {
    if (!path.empty()) {
        RegisterGatedFiles();
        const std::lock_guard lock(gatesLock);
        gates[path] = gate;
    }
}

Database::GateEntry::~GateEntry() {
    if (!path.empty()) {
        const std::lock_guard lock(gatesLock);
        gates.erase(path);
    }
}

Database::Database(const std::string& path, const Gate* gate)
    : path_(path), gate_(path, gate), handle_(nullptr, sqlite3_close) {
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(path.empty() ? ":memory:" : path.c_str(), &handle,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                       gate_.path.empty() ? nullptr : kGatedFiles);
    handle_.reset(handle);
    if (result != SQLITE_OK) {
        Fail();
    }
    // The world is kept in memory and written through, so a second server on the same file would undo our
    // work.
    Run("PRAGMA locking_mode = EXCLUSIVE");
    Run("BEGIN EXCLUSIVE");
    Run("COMMIT");
    // A log that keeps the size of its longest run would hold on to the room that the disk needs most when
    // it is nearly full.
    Run(fmt::format("PRAGMA journal_size_limit = {}", kLogSizeLimit).c_str());
    Run(fmt::format("PRAGMA wal_autocheckpoint = {}", kLogPages).c_str());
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

void Database::DeferSyncs() {
    std::string mode;
    Run("PRAGMA journal_mode", {}, [&](std::string_view text) { mode = text; });
    if (mode != "wal") {
        return;
    }
    // A checkpoint syncs the log before it copies it into the database, and the database after, so it never
    // leaves a commit off the disk. The log's header is synced each time the log begins again.
    Run("PRAGMA synchronous = NORMAL");
    // In place of the automatic checkpoints, which would sync the log between our syncs and swallow a failure
    // of the disk that ours must hear of.
    sqlite3_wal_hook(handle_.get(), &Database::Committed, this);
}

int Database::Committed(void* database, sqlite3* /*handle*/, const char* /*name*/, int frames) {
    auto& self = *static_cast<Database*>(database);
    self.logFrames_ = frames;
    self.isUnsynced_ = true;
    return SQLITE_OK;
}

void Database::Sync() {
    if (!SyncLog()) {
        throw StoreError(lostChanges_);
    }
}

void Database::MoveLongLog() noexcept {
    // Only what is on the disk, so that a checkpoint that fails loses nothing; a later one tries again.
    if (logFrames_ >= kLogPages && !isUnsynced_ && lostChanges_.empty()) {
        sqlite3_wal_checkpoint_v2(handle_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        logFrames_ = 0;
    }
}

bool Database::SyncLog() noexcept {
    if (!isUnsynced_ || !lostChanges_.empty()) {
        return lostChanges_.empty();
    }
    sqlite3_file* log = nullptr;
    sqlite3_file_control(handle_.get(), nullptr, SQLITE_FCNTL_JOURNAL_POINTER, &log);
    int result = SQLITE_IOERR_FSYNC;
    int error = 0;
    if (log && log->pMethods) {
        result = log->pMethods->xSync(log, SQLITE_SYNC_NORMAL);
        log->pMethods->xFileControl(log, SQLITE_FCNTL_LAST_ERRNO, &error);
    }
    if (result != SQLITE_OK) {
        // Once a sync has failed, a later one may succeed without the lost pages: the disk's word on what
        // it holds is gone until the server starts again from what it finds there.
        lostChanges_ = fmt::format(
            "The disk did not keep the latest changes of the database {}{}{}. The server stops, so that it "
            "confirms nothing that the disk may have lost; started again, it goes on from what the disk "
            "holds",
            path_, error != 0 ? ": " : "", error != 0 ? std::strerror(error) : "");
        // Nor is the log moved into the database at the close: the pages that would be copied may not be
        // those on the disk, whose log the next start reads and checks frame by frame.
        sqlite3_db_config(handle_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        return false;
    }
    isUnsynced_ = false;
    return true;
}

void Database::ShrinkLog() noexcept {
    // The checkpoint would sync the log too, and keep a failure to itself.
    if (!SyncLog()) {
        return;
    }
    sqlite3_exec(handle_.get(), "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
}

void Database::Fail() const {
    const int code = sqlite3_errcode(handle_.get());
    const int error = sqlite3_system_errno(handle_.get());
    if (code == SQLITE_FULL || (code == SQLITE_IOERR && (error == ENOSPC || error == EDQUOT))) {
        throw DiskFull(
            fmt::format("The disk of the database {} is full. Changes are refused until it has room", path_));
    }
    const bool isInUse = sqlite3_errcode(handle_.get()) == SQLITE_BUSY;
    throw StoreError(fmt::format("Cannot use the database {}: {}", path_,
                                 isInUse ? "another server has it open" : sqlite3_errmsg(handle_.get())));
}

}  // namespace Tavro::Server

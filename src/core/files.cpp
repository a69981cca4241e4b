/*
 * Reads and writes whole files and works out the program's folders. ReplaceFile builds on
 * WriteFile and SyncFolder in a fixed order: the bytes are synced under a temporary name, the
 * rename moves them to the real one, and the folder is synced last so that the rename itself
 * lasts.
 */
#include "core/files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace YarroSDK {
namespace {

namespace fs = std::filesystem;

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

[[noreturn]] void ThrowCannotWrite(const std::string& path) {
    throw std::system_error(errno, std::generic_category(), "Cannot write " + path);
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    const File file(error ? nullptr : std::fopen(path.c_str(), "rbe"));
    if (!file) {
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    // A file that shrank after it was measured counts as unreadable.
    if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) {
        return std::nullopt;
    }
    return bytes;
}

void WriteFile(const std::string& path, std::string_view bytes, FileAccess access, FileSync sync) {
    // If the folders cannot be made, opening the file tells why.
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);

    // The process's umask narrows this further: 022 turns 0666 into 0644.
    const mode_t mode = access == FileAccess::ownerOnly ? 0600 : 0666;
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    const File file(descriptor < 0 ? nullptr : fdopen(descriptor, "wb"));
    // fwrite returns 0 for an item of no bytes, which would look like a failure, so empty content
    // skips it.
    const bool written =
        file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1);
    // The flush must come first, since fsync covers only what stdio has already handed to the
    // kernel.
    if (!written || std::fflush(file.get()) != 0 || (sync == FileSync::now && fsync(descriptor) != 0)) {
        ThrowCannotWrite(path);
    }
}

void ReplaceFile(const std::string& path, std::string_view bytes, FileAccess access) {
    // The thread's id keeps threads replacing the same file apart. The same folder means the same
    // filesystem, which rename needs.
    const std::string temporary = path + "." + std::to_string(gettid()) + ".tmp";
    try {
        WriteFile(temporary, bytes, access, FileSync::now);
        if (std::rename(temporary.c_str(), path.c_str()) != 0) {
            ThrowCannotWrite(path);
        }
    } catch (const std::system_error&) {
        std::remove(temporary.c_str());
        throw;
    }
    SyncFolder(fs::path(path).parent_path());
}

void SyncFolder(const std::string& folder) {
    const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = descriptor >= 0 && fsync(descriptor) == 0;
    // Saved now because close may overwrite errno.
    const int error = errno;
    if (descriptor >= 0) {
        close(descriptor);
    }
    if (!synced) {
        throw std::system_error(error, std::generic_category(), "Cannot write the folder " + folder);
    }
}

std::string ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

std::string AssetsFolder() {
    // A program in /opt/game/bin looks under /opt/game/share.
    return fs::path(ProgramFolder()).parent_path() / "share" / "tavro";
}

std::string DefaultDataFolder() {
    // The XDG rules say to ignore a relative path here.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && fs::path(dataHome).is_absolute()) {
        return fs::path(dataHome) / "tavro";
    }
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local" / "share" / "tavro";
}

}  // namespace YarroSDK

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/namespaces.h"

namespace YarroSDK {

/// The file's bytes, or nothing if it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

enum class FileAccess { everyone, ownerOnly };
enum class FileSync { later, now };

/// Creates or overwrites a file, and the folders above it. With `FileSync::now` the bytes are on the disk
/// when it returns. Throws std::system_error, naming the path.
void WriteFile(const std::string& path, std::string_view bytes, FileAccess access = FileAccess::everyone,
               FileSync sync = FileSync::later);

/// The same through a temporary file, so that a crash leaves the old content or the new, never a part. When
/// it returns, the new content is on the disk under its name. When it throws, no temporary file is left and
/// the old content keeps the name, unless only the folder could not be synced: then the new one has it, but a
/// power cut may still undo that.
void ReplaceFile(const std::string& path, std::string_view bytes, FileAccess access = FileAccess::everyone);

/// Puts on the disk what the folder lists, such as a file renamed into it: until then a power cut may undo
/// the rename. Throws std::system_error, naming the folder.
void SyncFolder(const std::string& folder);

/// The folder of the running program.
std::string ProgramFolder();
/// Where the baked assets lie, in a build folder as in an installation.
std::string AssetsFolder();
/// The game's folder for this user's data, by the XDG rules. It may not exist yet.
std::string DefaultDataFolder();

}  // namespace YarroSDK

#pragma once

#include <string>
#include <string_view>

namespace Tavro {

// A progress file is "gps", a version byte, a key of ten bytes that is new for every save, and the document
// XORed with that key. The scrambling only keeps text editors out: secrets do not belong in it.

enum class ReadState { notFound, invalidFile, success };

/// `name`.sav, the latest, and `name`.back, the one before it.
enum class ProgressCopy { saved, backup };
/// Whether a save moves the file that it replaces to `name`.back.
enum class KeepBackup { rotate, asItIs };

struct ProgressReadResult {
    ReadState state = ReadState::notFound;
    std::string rawData;
};

class ProgressWriter {
public:
    /// Writes `name`.sav in the data folder and keeps the file before it as `name`.back, unless told to leave
    /// the backup as it is: a file that could not be read must not take a good backup's place. Throws if it
    /// cannot, and then leaves the earlier document readable. When it returns, the file is on the disk.
    static void Write(std::string_view data, std::string_view name, KeepBackup backup = KeepBackup::rotate);
};

class ProgressReader {
public:
    /// The latest file, or the backup when a save was cut short between its renames. A file that cannot be
    /// read is reported.
    static ProgressReadResult Read(std::string_view name);
    /// That copy alone.
    static ProgressReadResult Read(std::string_view name, ProgressCopy copy);
};

}  // namespace Tavro

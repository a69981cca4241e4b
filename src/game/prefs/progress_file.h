#pragma once

#include <string>
#include <string_view>

namespace Tavro {

// A progress file is "gps", a version byte, a key of ten bytes that is new for every save, and the document
// XORed with that key. The scrambling only keeps text editors out: secrets do not belong in it.

enum class ReadState { notFound, invalidFile, success };

struct ProgressReadResult {
    ReadState state = ReadState::notFound;
    std::string rawData;
};

class ProgressWriter {
public:
    /// Writes `name`.sav in the data folder and keeps the file before it as `name`.back. Throws if it cannot,
    /// and then leaves the earlier document readable.
    static void Write(std::string_view data, std::string_view name);
};

class ProgressReader {
public:
    /// A file that cannot be read is reported.
    static ProgressReadResult Read(std::string_view name);
};

}  // namespace Tavro

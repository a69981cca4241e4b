#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace YarroSDK::Engine {

/// The engine's log, on the standard error stream, where debug lines are not printed. Any thread may write to
/// it.
class Log {
public:
    enum class Level { debug, warning, error };

    static void Debug(std::string_view text) { Write(Level::debug, text); }
    static void Warning(std::string_view text) { Write(Level::warning, text); }
    static void Error(std::string_view text) { Write(Level::error, text); }
    static void Write(Level level, std::string_view text);
};

/// While it exists the log's lines come here and are not printed. One at a time.
class LogCapture {
public:
    struct Line {
        Log::Level level;
        std::string text;
    };

    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    bool Contains(std::string_view part) const;
    /// Gives the warnings and errors so far, and forgets them.
    std::vector<std::string> TakeProblems();

private:
    friend class Log;

    std::vector<Line> lines_;
};

}  // namespace YarroSDK::Engine

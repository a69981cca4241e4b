/*
 * Sends a line either to the current LogCapture or to the standard error stream. The mutex guards
 * both the capture pointer and the captured lines, so LogCapture's methods take it too, and code
 * that holds it must not log, or it would wait for itself.
 */
#include "engine/log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

#include <fmt/core.h>

namespace YarroSDK::Engine {
namespace {

// Indexed by Level, so the order must match the enum's.
constexpr std::string_view kPrefixes[] = {"", "warning: ", "error: "};

std::mutex mutex;
LogCapture* capture = nullptr;

}  // namespace

void Log::Write(Level level, std::string_view text) {
    const std::scoped_lock lock(mutex);
    if (capture) {
        capture->lines_.push_back({level, std::string(text)});
    } else if (level != Level::debug) {
        std::fputs(fmt::format("{}{}\n", kPrefixes[static_cast<int>(level)], text).c_str(), stderr);
    }
}

LogCapture::LogCapture() {
    const std::scoped_lock lock(mutex);
    capture = this;
}

LogCapture::~LogCapture() {
    // Waits for a Write in progress, so that no line is added while lines_ is destroyed.
    const std::scoped_lock lock(mutex);
    capture = nullptr;
}

bool LogCapture::Contains(std::string_view part) const {
    const std::scoped_lock lock(mutex);
    return std::ranges::any_of(lines_,
                               [&](const Line& line) { return line.text.find(part) != std::string::npos; });
}

std::vector<std::string> LogCapture::TakeProblems() {
    const std::scoped_lock lock(mutex);
    const auto isProblem = [](const Line& line) { return line.level != Log::Level::debug; };
    std::vector<std::string> problems;
    for (const Line& line : lines_) {
        if (isProblem(line)) {
            problems.push_back(line.text);
        }
    }
    // Debug lines stay, and Contains still finds them.
    std::erase_if(lines_, isProblem);
    return problems;
}

}  // namespace YarroSDK::Engine

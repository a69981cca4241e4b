/*
 * Reads assets from a list of root folders and works through a queue of deferred loads, a little
 * in each frame. Start builds the library that library() hands out, so it must come first; Update
 * runs the queue, and Shutdown drops the library together with the loads still waiting. Both are
 * shared by the whole program and have no lock.
 */
#include "engine/resources/resources.h"

#include <algorithm>
#include <deque>
#include <filesystem>

#include <fmt/core.h>

#include "core/files.h"
#include "core/text.h"
#include "engine/log.h"
#include "engine/time.h"

namespace YarroSDK::Engine {
namespace {

namespace fs = std::filesystem;

constexpr double kLoadSecondsPerFrame = 0.008;

// Parts of a path come from the server: a car's or an arena's name.
bool StaysInside(std::string_view path) {
    // Whole steps are compared: "cars/../x" is refused, while "cars/a..b" passes.
    const std::vector<std::string_view> steps = Split(path, '/');
    return std::ranges::find(steps, "..") == steps.end();
}

class AssetFolders final : public AssetLibrary {
public:
    explicit AssetFolders(std::vector<std::string> roots) : roots_(std::move(roots)) {}

    std::optional<std::string> Read(const std::string& file) const override {
        if (!StaysInside(file)) {
            return std::nullopt;
        }
        // The first root that has the file wins, so an earlier folder overrides a later one.
        for (const std::string& root : roots_) {
            if (std::optional<std::string> bytes = ReadFile(root + "/" + file)) {
                return bytes;
            }
        }
        return std::nullopt;
    }

    std::vector<std::string> List(const std::string& folder) const override {
        if (!StaysInside(folder)) {
            return {};
        }
        std::vector<std::string> files;
        for (const std::string& root : roots_) {
            // With an error code, a root that lacks the folder gives an empty walk instead of an
            // exception.
            std::error_code absent;
            for (const fs::directory_entry& entry :
                 fs::recursive_directory_iterator(root + "/" + folder, absent)) {
                if (entry.is_regular_file()) {
                    // Cuts off the root and its slash, which leaves a path that Read accepts. A
                    // file present under two roots is listed twice.
                    files.push_back(entry.path().string().substr(root.size() + 1));
                }
            }
        }
        return files;
    }

private:
    std::vector<std::string> roots_;
};

Ref<AssetLibrary> shipped;
std::deque<Action> loads;

}  // namespace

void Resources::Defer(Action load) {
    loads.push_back(std::move(load));
}

AssetLibrary& Resources::library() {
    return *shipped;
}

void Resources::Start(std::vector<std::string> folders) {
    shipped = Make<AssetFolders>(std::move(folders));
}

void Resources::Update() {
    const double deadline = Time::realtimeSinceStartup() + kLoadSecondsPerFrame;
    // The count is taken beforehand, so a load queued by another load waits for a later frame.
    for (std::size_t left = loads.size(); left > 0; --left) {
        const Action load = std::move(loads.front());
        // Popped before it runs, so a load that throws is not tried again.
        loads.pop_front();
        try {
            load();
        } catch (const std::exception& error) {
            Log::Error(fmt::format("A load's completion failed: {}", error.what()));
        } catch (...) {
            Log::Error("A load's completion failed with an exception of no standard type");
        }
        // Checked after the load, so at least one runs per frame. With loads of 5 ms each, the
        // second ends at 10 ms, past the limit of 8, and the rest wait.
        if (Time::realtimeSinceStartup() > deadline) {
            break;
        }
    }
}

void Resources::Shutdown() {
    loads.clear();
    shipped = nullptr;
}

}  // namespace YarroSDK::Engine

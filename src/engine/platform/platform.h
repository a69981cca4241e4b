#pragma once

#include <string>
#include <vector>

namespace YarroSDK::Engine {

/// What became of a link that the game asked to open.
enum class LinkOpening { opened, refused, noProgram };

/// What the operating system knows and does for the game. Valid while the engine runs.
class Platform {
public:
    /// Exists and can be written. Has no trailing "/".
    static const std::string& dataFolder();
    /// Random, made on first use and kept in the data folder, so that each data folder is a device of its
    /// own.
    static const std::string& deviceId();
    /// The user's language as an ISO 639 code: "de", "pt". "en" when the system names none.
    static std::string systemLanguage();

    /// Opens a web or mail link, or a file link to one of the game's own files, in the user's own program;
    /// any other kind is refused. A headless engine only remembers the link.
    static LinkOpening OpenUrl(const std::string& url);
    static const std::vector<std::string>& openedUrls();
    /// A headless engine then answers as a desktop that has no program for links, until it starts again.
    static void SimulateNoLinkProgram();

    /// Ends Runtime::Run after this frame.
    static void Quit();
    static bool quitRequested();

    /// Quits, and asks `main` to start the program again once everything is shut down.
    static void Relaunch();
    /// Can still be read after the engine has gone.
    static bool relaunchRequested();
    /// Turns this process into a fresh run of the program. Returns only by throwing std::system_error.
    [[noreturn]] static void ExecuteAgain(char* const* argv);

private:
    friend class Runtime;

    /// Throws std::runtime_error if the folder cannot be written.
    static void Start(std::string dataFolder, bool headless, std::string language);
};

}  // namespace YarroSDK::Engine

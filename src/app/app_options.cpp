/*
 * Turns the command line into AppOptions, or into an exit code when the run should end at once.
 * ParseServerAddress does double duty: first as the check on the option's text, then to convert
 * the text that passed.
 */
#include "app/app_options.h"

#include <algorithm>
#include <charconv>

#include <CLI/CLI.hpp>

#include "framework/application.h"
#include "rules/status_codes.h"

namespace Tavro::App {

std::optional<ServerAddress> ParseServerAddress(const std::string& text) {
    // The last colon splits the text, so "a:b:80" gives the host "a:b", which the check below
    // refuses. Without a colon, substr takes the whole text and the usual port stays.
    const std::size_t colon = text.rfind(':');
    ServerAddress address{text.substr(0, colon), kGameServerPort};
    if (colon != std::string::npos) {
        const char* const first = text.data() + colon + 1;
        const char* const last = text.data() + text.size();
        const auto [end, error] = std::from_chars(first, last, address.port);
        // The number must fill all the text after the colon: "host:" and "host:80x" both fail.
        if (first == last || error != std::errc() || end != last || address.port < 1 ||
            address.port > 65535) {
            return std::nullopt;
        }
    }
    const bool printable = std::all_of(address.host.begin(), address.host.end(),
                                       [](char each) { return each > ' ' && each != ':' && each != '/'; });
    if (address.host.empty() || !printable) {
        return std::nullopt;
    }
    return address;
}

std::variant<AppOptions, int> ParseOptions(int argc, const char* const* argv) {
    AppOptions options;
    std::string server;
    CLI::App program("Tavro, a drag-racing game");
    program.set_version_flag("--version", std::string(Application::version()));
    program
        .add_option("--server", server,
                    "The game server as HOST or HOST:PORT; without it the game runs one of its own")
        ->check(
            [](const std::string& text) {
                // An empty string tells CLI11 that the value is valid; other text is the error it
                // shows.
                return ParseServerAddress(text) ? std::string() : "expected HOST or HOST:PORT, got " + text;
            },
            "")
        ->type_name("HOST[:PORT]");
    program.add_option("--data-dir", options.dataFolder, "The folder for the game's files and settings")
        ->type_name("FOLDER");
    try {
        program.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help and version requests arrive as exceptions too; exit prints what each calls for and
        // returns its code.
        return program.exit(error);
    }
    if (!server.empty()) {
        options.server = ParseServerAddress(server);
    }
    return options;
}

}  // namespace Tavro::App

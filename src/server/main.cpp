/*
 * Runs the game server as a console program. `main` binds the command line to one `ServerOptions`,
 * and `Serve` builds the server from it and polls on this thread until SIGINT or SIGTERM sets a
 * flag. The shutdown notice is then sent before the server is destroyed. An exception on the way
 * skips that farewell and ends in `main`'s handler, with exit code 1.
 */
#include <csignal>
#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "core/files.h"
#include "rules/status_codes.h"
#include "server/local_server.h"

namespace {

// A signal handler may portably write little else than this type. It is never set back, so one
// signal is enough.
volatile std::sig_atomic_t isAskedToStop = 0;

void Serve(const Tavro::Server::ServerOptions& options) {
    for (const int signal : {SIGINT, SIGTERM}) {
        // Installed before the server is built, so a signal during a slow start is remembered and
        // the loop below is never entered.
        std::signal(signal, [](int) { isAskedToStop = 1; });
    }
    // The server keeps a reference to the clock, so the clock is declared first and destroyed
    // last.
    const YarroSDK::SystemClock clock;
    Tavro::Server::LocalServer server(options, clock);
    // The port is asked of the server because option 0 means any free one. The flush gets the line
    // out at once even when stdout is a pipe or a file.
    fmt::print("Listening on {}:{} for up to {} links\n", options.address, server.port(), server.capacity());
    std::fflush(stdout);
    // A poll returns within some milliseconds however busy the links keep it, so a stop is heard in time.
    while (!isAskedToStop) {
        server.Poll(true);
    }
    // Every change that it answered is stored already.
    server.AnnounceShutdown(0);
    // The notice is only queued until this sends it, as no further poll will.
    server.SendPending();
}

}  // namespace

int main(int argc, char** argv) try {
    Tavro::Server::ServerOptions options{.port = YarroSDK::kGameServerPort,
                                         .dataFolder = YarroSDK::DefaultDataFolder() + "/shared-server",
                                         .freeStore = false};
    CLI::App program("The server of Tavro, where players meet");
    // Options copy these defaults when they are added, so this has to precede them; it makes the
    // help show the values set above.
    program.option_defaults()->always_capture_default();
    program.add_option("--listen", options.address, "The IPv4 address; 0.0.0.0 lets other machines in")
        ->check(CLI::ValidIPV4);
    program.add_option("--port", options.port, "The game's TCP port")->check(CLI::Range(0, 65535));
    // The server narrows this number to 16 bits, where an unchecked 65536 would turn into 0, any
    // free port.
    program.add_option("--race-port", options.racePort, "The races' UDP port; 0 for any")
        ->check(CLI::Range(0, 65535));
    program.add_option("--data", options.dataFolder, "The folder of the database");
    program.add_flag("--new-world", options.newWorld,
                     "Begin a new world where the database has gone but its key is left; without this the "
                     "server refuses to start there");
    program.add_flag("--free-store", options.freeStore,
                     "Grant gold and special offers without payment, as the game's own server does");
    Tavro::Server::LinkLimits& links = options.links;
    program
        .add_option("--max-links", links.links,
                    "Links open at once; fewer if the process may not open so many files")
        ->check(CLI::PositiveNumber);
    program.add_option("--max-links-per-address", links.linksPerAddress, "Links at once from one address")
        ->check(CLI::PositiveNumber);
    program.add_option("--request-time", links.requestTime, "Seconds in which a request must arrive whole")
        ->check(CLI::PositiveNumber);
    program.add_option("--idle-time", links.idleTime, "Seconds without a request that end a link")
        ->check(CLI::PositiveNumber);
    program
        .add_option("--gone-time", links.goneTime,
                    "Seconds in which a peer must take in what it is sent, or answer probes, before it is "
                    "taken for gone")
        ->check(CLI::Range(1, 3600));
    program
        .add_option("--max-unsent", links.unsentBytes, "Bytes of answers unread, past which a link is unread")
        ->check(CLI::PositiveNumber);
    program
        .add_option("--max-arriving", links.arrivingBytes,
                    "Bytes of unfinished requests of all links together")
        ->check(CLI::PositiveNumber);
    program
        .add_option("--max-request-before-session", links.requestBytesBeforeSession,
                    "Bytes of a request before its link has a session")
        ->check(CLI::PositiveNumber);
    program.add_option("--max-request-values", links.requestValues, "Values that one request may hold")
        ->check(CLI::PositiveNumber);
    program
        .add_option("--new-accounts-per-hour", options.newAccountsPerHour,
                    "How many new players one address may make in an hour")
        ->check(CLI::Range(1, 1'000'000));
    program
        .add_option("--all-new-accounts-per-hour", options.allNewAccountsPerHour,
                    "How many new players all addresses together may make in an hour")
        ->check(CLI::Range(1, 1'000'000));
    program
        .add_option("--renames-per-hour", options.renamesPerHour,
                    "How often one player may change their name")
        ->check(CLI::Range(1, 3600));
    program
        .add_option("--max-races", options.raceLimits.races,
                    "Races at once, claims included; a claim beyond them is refused")
        ->check(CLI::Range(1, 1024));
    // A stop is noticed only between polls, so a larger value also delays the shutdown.
    program
        .add_option(
            "--poll-time", options.pollTime,
            "Seconds of each turn that the links' requests may take at most, and the races as long again")
        ->check(CLI::Range(0.001, 1.0));
    // The macro returns from `main` on bad arguments and on `--help`, before any port or database
    // is opened.
    CLI11_PARSE(program, argc, argv);
    Serve(options);
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}

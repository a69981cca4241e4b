/*
 * Checks the choices made at startup: which server a text names, what the command line turns into,
 * and which language the interface takes. The address and language tests walk tables of cases and
 * print the inputs of a failing one. The command-line test covers both outcomes of parsing, an
 * exit code or a set of options.
 */
#include <gtest/gtest.h>

#include "app/app_options.h"
#include "app/startup_steps.h"

namespace Tavro::App {
namespace {

TEST(ServerAddress, ReadsAHostAndAnOptionalPort) {
    struct Case {
        const char* text;
        std::optional<ServerAddress> expected;
    };
    // A text without a port gets 5001. A port counts from 1 to 65535, so 65536 is refused rather
    // than wrapped to 0, and a colon with nothing after it is a mistake, not a request for the
    // default.
    const Case cases[] = {
        {"race.example.org", ServerAddress{"race.example.org", 5001}},
        {"10.0.0.7:6000", ServerAddress{"10.0.0.7", 6000}},
        {"localhost:65535", ServerAddress{"localhost", 65535}},
        {"", std::nullopt},
        {":5001", std::nullopt},
        {"host:", std::nullopt},
        {"host:0", std::nullopt},
        {"host:65536", std::nullopt},
        {"host:50x", std::nullopt},
        {"host:-1", std::nullopt},
        {"a b:5001", std::nullopt},
        {"http://host", std::nullopt},
    };
    for (const Case& each : cases) {
        const std::optional<ServerAddress> read = ParseServerAddress(each.text);
        // Stops the test at the first mismatch, so that below a read address has an expected one
        // to compare with.
        ASSERT_EQ(read.has_value(), each.expected.has_value()) << each.text;
        if (read) {
            EXPECT_EQ(read->host, each.expected->host) << each.text;
            EXPECT_EQ(read->port, each.expected->port) << each.text;
        }
    }
}

TEST(ServerAddress, AMistakeOnTheCommandLineEndsTheRunWithAMessage) {
    const char* unknown[] = {"tavro", "--fast"};
    // `std::get` throws if the options came back instead of an exit code, so accepting the bad
    // argument fails the test too.
    EXPECT_NE(std::get<int>(ParseOptions(2, unknown)), 0);
    const char* badPort[] = {"tavro", "--server", "host:99999"};
    EXPECT_NE(std::get<int>(ParseOptions(3, badPort)), 0);

    const char* good[] = {"tavro", "--server", "host:6000", "--data-dir", "/tmp/tavro"};
    const AppOptions options = std::get<AppOptions>(ParseOptions(5, good));
    EXPECT_EQ(options.server->port, 6000);
    EXPECT_EQ(options.dataFolder, "/tmp/tavro");
    const char* plain[] = {"tavro"};
    EXPECT_FALSE(std::get<AppOptions>(ParseOptions(1, plain)).server);
}

TEST(InterfaceLanguage, ThePlayersChoiceThenTheSystemsThenEnglish) {
    struct Case {
        const char* stored;
        const char* system;
        const char* chosen;
        bool remembered;
    };
    // Stored "it" with system "pt" gives "pt-br": the stored language is passed over and the
    // system's matches by its first part. The last field is true only in the rows where neither
    // fits and English steps in.
    const Case cases[] = {
        {"de", "ru", "de", false},    {"pt-br", "en", "pt-br", false}, {"??", "fr", "fr", false},
        {"it", "pt", "pt-br", false}, {"??", "es", "es-es", false},    {"??", "it", "en", true},
        {"", "ja", "en", true},
    };
    for (const Case& each : cases) {
        const auto [chosen, remembered] = Local_Initer::Choose(each.stored, each.system);
        EXPECT_EQ(chosen, each.chosen) << each.stored << " " << each.system;
        EXPECT_EQ(remembered, each.remembered) << each.stored << " " << each.system;
    }
}

}  // namespace
}  // namespace Tavro::App

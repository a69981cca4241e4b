#include <gmock/gmock.h>

#include "core/files.h"
#include "engine/platform/credential_store.h"
#include "engine/platform/platform.h"
#include "game/game.h"
#include "game/player/player_state.h"
#include "game/prefs/game_prefs.h"
#include "tests/journeys/support/journey.h"

namespace Tavro {
namespace {

class DamagedSettingsJourney : public Journey {
protected:
    static std::string PrefsFile(const char* extension) {
        return Engine::Platform::dataFolder() + "/prefs" + extension;
    }

    /// Starts the game again on files that were damaged while it was closed.
    void RestartWith(const std::function<void()>& damage) {
        Quit();
        RestartEngine();
        damage();
        Launch();
    }

    /// A garbled first half, and the rest of the file.
    static void Garble(const char* extension) {
        std::string file = ReadFile(PrefsFile(extension)).value();
        for (std::size_t i = 0; i < file.size() / 2; ++i) {
            file[i] = static_cast<char>(file[i] ^ 0x5a);
        }
        WriteFile(PrefsFile(extension), file);
    }
};

TEST_F(DamagedSettingsJourney, ADamagedFileGoesBackToItsBackupAndSaysSo) {
    StartAs(players::Rookie());
    const std::uint64_t player = Player().Uid();
    const std::string backup = ReadFile(PrefsFile(".back")).value();

    RestartWith([] { Garble(".sav"); });
    WaitFor("okButton");
    ExpectReport("Progress parse error");
    Pass(0.5);
    Picture("restored-from-backup");
    EXPECT_FALSE(Find("acceptButton")) << "the agreement was asked again";
    Tap("okButton");
    WaitForHome();
    EXPECT_EQ(Player().Uid(), player);
    EXPECT_EQ(ReadFile(PrefsFile(".back")), backup);
}

TEST_F(DamagedSettingsJourney, WithBothFilesDamagedTheSignInKeyKeepsTheAccount) {
    StartAs(players::Rookie());
    const std::uint64_t player = Player().Uid();

    RestartWith([] {
        Garble(".sav");
        Garble(".back");
    });
    WaitFor("okButton");
    ExpectReport("Progress parse error");
    Pass(0.5);
    Picture("account-kept");
    Tap("okButton");
    // The file that said the agreement was accepted is gone, so it is asked again.
    Tap("acceptButton");
    WaitForHome();
    EXPECT_EQ(Player().Uid(), player);

    Restart();
    WaitForHome();
    EXPECT_EQ(Player().Uid(), player);
    EXPECT_FALSE(Find("okButton"));
}

TEST_F(DamagedSettingsJourney, WithNothingLeftTheGameSaysItStartsOver) {
    StartAs(players::Rookie());
    const std::uint64_t player = Player().Uid();

    RestartWith([player] {
        Garble(".sav");
        Garble(".back");
        Engine::CredentialStore::Erase("session" + std::to_string(player));
    });
    WaitFor("okButton");
    ExpectReport("Progress parse error");
    Pass(0.5);
    Picture("nothing-kept");
    Tap("okButton");
    Tap("acceptButton");
    WaitUntil(
        [player] {
            const std::uint64_t stored = Game::prefs().connectionData.clientID();
            return stored != 0 && stored != player;
        },
        "a new player");
}

}  // namespace
}  // namespace Tavro

/*
 * Starts the game on damaged settings files, or against a server whose disk has no room, and
 * checks what the player is told and what survives. The settings tests go through RestartWith,
 * which damages files while the game is closed; the player's uid, noted beforehand, tells whether
 * the account was kept. The disk tests set the room to 0, wait for the notice, then give the room
 * back and expect the held-up work to finish without being sent again.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "commands/player_commands.h"
#include "commands/store_commands.h"
#include "core/files.h"
#include "engine/platform/credential_store.h"
#include "engine/platform/platform.h"
#include "game/game.h"
#include "game/player/common_data.h"
#include "game/player/consumables.h"
#include "game/player/player_state.h"
#include "game/prefs/game_prefs.h"
#include "tests/core/support/temporary_folder.h"
#include "tests/journeys/support/journey.h"
#include "ui/text/label.h"
#include "ui/text/markup.h"

namespace Tavro {
namespace {

class DamagedSettingsJourney : public Journey {
protected:
    static std::string PrefsFile(const char* extension) {
        return Engine::Platform::dataFolder() + "/prefs" + extension;
    }

    /// Starts the game again on files that were damaged while it was closed.
    void RestartWith(const std::function<void()>& damage) {
        // The damage comes after Quit, so that anything written on closing cannot cover it, and
        // before Launch, which has to meet it.
        Quit();
        RestartEngine();
        damage();
        Launch();
    }

    /// A garbled first half, and the rest of the file.
    static void Garble(const char* extension) {
        // The result is unwrapped without a check, so the file must already have been written by
        // the earlier run.
        std::string file = ReadFile(PrefsFile(extension)).value();
        // The half rounds down: of 101 bytes the first 50 change, and a file of one byte or none
        // stays as it is.
        for (std::size_t i = 0; i < file.size() / 2; ++i) {
            // XOR with a value other than zero changes each byte it touches (0x41 becomes 0x1b)
            // and keeps the file's length. A second call would restore the file, so garble a file
            // once.
            file[i] = static_cast<char>(file[i] ^ 0x5a);
        }
        WriteFile(PrefsFile(extension), file);
    }
};

TEST_F(DamagedSettingsJourney, ADamagedFileGoesBackToItsBackupAndSaysSo) {
    StartAs(players::Rookie());
    const std::uint64_t player = Player().Uid();
    // Taken before the damage, to show at the end that recovery did not write over the good
    // backup.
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

    // The credential store is left alone here, so the session key kept there is what can still
    // lead back to the same uid.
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

    // A second start without damage shows that the recovery was saved: the report window must not
    // come back.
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
        // The key's name ends in the uid, so the uid is captured by value before the restart. With
        // this entry gone too, nothing ties the game to the old account.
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
            // Both conditions are needed: an id of 0, meaning none stored yet, would also differ
            // from the old player's.
            const std::uint64_t stored = Game::prefs().connectionData.clientID();
            return stored != 0 && stored != player;
        },
        "a new player");
}

/// A server that keeps its world in a folder of its own, which the journey can leave without room.
struct ServerFolder {
    TemporaryFolder serverData;
};

// ServerFolder must stay the first base. Bases are built in the order listed, so the folder exists
// when Journey's constructor is given its path, and it is removed after Journey has been
// destroyed.
class ServerDiskJourney : private ServerFolder, public Journey {
protected:
    ServerDiskJourney() : Journey(Server::ServerOptions{.dataFolder = serverData.path()}) {}
};

/// The journey's server stands for the one inside the game, which start-up starts in its folder.
class OwnServerDiskJourney : public ServerDiskJourney {
protected:
    App::ServerAddress ServerToPlay() override {
        return {.host = "127.0.0.1",
                .startOwn =
                    [this] {
                        // A server that is already up is left running, so asking again just gives
                        // its port.
                        if (!server().up()) {
                            server().ComeUp();
                        }
                        return server().port();
                    },
                .ownFolder = server().dataFolder()};
    }
};

TEST_F(ServerDiskJourney, AChangeOnAFullDiskWaitsAndGoesThroughOnceThereIsRoom) {
    StartAs(players::Rookie());
    server().SetDiskRoom(0);
    Send<Rename>("Patience");
    WaitFor("DiskFull notice");
    Pass(0.5);
    Picture("server-disk-full");
    EXPECT_NE(server().player().name, "Patience");

    server().SetDiskRoom({});
    WaitUntil([] { return !Find("DiskFull notice"); }, "the window to close by itself");
    WaitUntil([this] { return server().player().name == "Patience"; }, "the name to be taken");
    EXPECT_EQ(Player().Common->name.value(), "Patience");
}

// A pack's gold comes only with its answer, so that answer must not be lost with the change behind it.
TEST_F(ServerDiskJourney, ABatchThatFillsTheDiskHalfWayLosesNoAnswer) {
    StartAs(players::Veteran().WithGold(124));
    // The hook leaves the answer unchanged and uses its moment: the purchase is done, and the disk
    // fills before the rename behind it.
    server().AlterNext("shop.buyProduct", [this](Json&) { server().SetDiskRoom(0); });
    Send<BuyStoreProduct>("gold.pack.1", SpecialOfferID::unknown, 0);
    Send<Rename>("Patience");
    WaitFor("DiskFull notice");
    // 284 on both sides while the notice is still up: the purchase's answer got through although
    // the rename is waiting.
    EXPECT_EQ(server().player().gold, 124 + 80 + 80);
    EXPECT_EQ(Player().Consumables->Gold.value(), 124 + 80 + 80);

    server().SetDiskRoom({});
    WaitUntil([this] { return server().player().name == "Patience"; }, "the name to be taken");
    WaitUntil([] { return !Find("DiskFull notice"); }, "the window to close by itself");
    ExpectBalancesAsTheServer();
}

TEST_F(ServerDiskJourney, ANewPlayerWaitsForRoomOnTheServersDisk) {
    server().SetDiskRoom(0);
    Launch(players::Rookie());
    Tap("acceptButton");
    WaitFor("DiskFull notice");
    // The players are ordered by id, so if the highest is below kFirstHumanID, no human exists.
    // The map must not be empty, or there is no last entry to read.
    EXPECT_LT(server().world().players().rbegin()->first, Server::World::kFirstHumanID)
        << "a player was made";

    // A refused attempt has used up the seed, so the player who is made is a plain newcomer.
    server().SetDiskRoom({});
    WaitUntil([] { return Game::prefs().connectionData.isSessionDataAvailable(); }, "a new player");
    WaitUntil([] { return !Find("DiskFull notice"); }, "the window to close by itself");
}

TEST_F(OwnServerDiskJourney, AFreshFolderOnAFullDiskIsNamedAndTheGameGoesOnOnceThereIsRoom) {
    // The server goes down before its folder is deleted, and is brought up again by startOwn when
    // the game launches.
    server().GoDown();
    std::filesystem::remove_all(server().dataFolder());
    server().SetDiskRoom(0);

    Launch(players::Rookie());
    Tap("acceptButton");
    WaitFor("DiskFull notice");
    Pass(0.5);
    Picture("own-folder-full");
    // The path goes through LiteralText before the comparison, because the label holds it in that
    // form.
    EXPECT_THAT(dynamic_cast<UI::Label*>(Find("DiskFull notice"))->text(),
                testing::HasSubstr(UI::LiteralText(server().dataFolder())));
    EXPECT_FALSE(std::filesystem::exists(server().dataFolder() + "/server.db"))
        << "an empty database was left";

    server().SetDiskRoom({});
    WaitForHome();
    EXPECT_FALSE(Find("DiskFull notice"));
}

}  // namespace
}  // namespace Tavro

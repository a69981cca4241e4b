/*
 * Runs the server on a real data folder and checks what outlives a kill, a restart, a lost file, a
 * full disk and a disk that fails to keep writes. `Storage` gives each test its own folder, a
 * clock that the test advances and options naming that folder, so a second server built from the
 * same options finds the first one's database and key. The usual path is to sign up and change
 * something, take the server down or hurt the disk, then come back with the client's id and secret
 * and compare. The kill needs a separate process, and the really full disk needs a mounted file
 * system.
 */
#include <csignal>
#include <filesystem>

#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/files.h"
#include "server/race/race_server.h"
#include "server/server_thread.h"
#include "server/store/database.h"
#include "server/store/records.h"
#include "tests/core/support/temporary_folder.h"
#include "tests/server/support/wire_client.h"

namespace Tavro::Server {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

/// `tavro-server` itself, until it is killed.
class ServerProcess {
public:
    // Returns once the server has printed its greeting, from which the port is read, so a client
    // can connect straight away.
    explicit ServerProcess(const std::string& dataFolder) {
        std::array<int, 2> output{};
        EXPECT_EQ(pipe(output.data()), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        const std::string program = ProgramFolder() + "/tavro-server";
        // Its players rename themselves as often as the tests change them.
        const char* arguments[] = {program.c_str(),      "--port", "0",    "--data", dataFolder.c_str(),
                                   "--renames-per-hour", "3600",   nullptr};
        EXPECT_EQ(
            posix_spawn(&id_, program.c_str(), &actions, nullptr, const_cast<char**>(arguments), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        // Only the child may keep the writing end; otherwise the read below would not end if the
        // server exited without a greeting.
        close(output[1]);

        std::string greeting(100, '\0');
        EXPECT_GT(read(output[0], greeting.data(), greeting.size()), 0);
        close(output[0]);
        port_ = std::atoi(greeting.substr(greeting.find(':') + 1).c_str());
    }

    ~ServerProcess() {
        // If the spawn failed, the id may still be 0, and `kill` with 0 would signal the whole
        // process group, the tests included.
        if (id_ > 0) {
            // SIGKILL cannot be caught, so the server gets no chance to write anything on its way
            // out: what the folder holds now is what it had stored before.
            kill(id_, SIGKILL);
            waitpid(id_, nullptr, 0);
        }
    }

    int port() const { return port_; }

private:
    pid_t id_ = 0;
    int port_ = 0;
};

class Storage : public testing::Test {
protected:
    std::string database() const { return options.dataFolder + "/server.db"; }
    std::string key() const { return options.dataFolder + "/server.key"; }

    // Expects a start to fail with `reason` in its message and to leave the database as it was.
    // The comparison sits inside EXPECT_TRUE, so a failure does not print the whole file.
    void ExpectNoStart(const std::string& reason) {
        const std::optional<std::string> before = ReadFile(database());
        EXPECT_THAT([&] { LocalServer(options, clock); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
        EXPECT_TRUE(ReadFile(database()) == before) << "the database was changed";
    }

    // Stays above `options`, whose initializer reads the folder's path.
    TemporaryFolder folder;
    ManualClock clock;
    /// Its players rename themselves as often as the tests change them.
    ServerOptions options{.dataFolder = folder.path(), .renamesPerHour = 3600};
};

TEST_F(Storage, AKilledServerKeepsEveryCommandThatItAnswered) {
    std::optional<ServerProcess> process(options.dataFolder);
    WireClient client(process->port());
    client.SignUp();
    constexpr int kAnswered = 20;
    const auto rename = [](int id) {
        return Json::Map{{"id", id}, {"name", "player.rename"}, {"newName", "Take" + std::to_string(id)}};
    };
    for (int id = 1; id <= kAnswered; ++id) {
        ASSERT_TRUE(client.Try("player.rename", rename(id)));
    }
    // Commands 21 to 39 are sent without waiting for answers, so the kill below can fall before,
    // between or after their storing.
    for (int id = kAnswered + 1; id < 2 * kAnswered; ++id) {
        const Json batch = Json::Map{{"commands", Json::List(1, rename(id))}};
        client.SendBytes(Framed(client.Envelope("command.Execute", batch).Encode()));
    }
    // Destroying the process object kills the server at this point, not at the end of the test.
    process.reset();

    const ServerThread restarted(options);
    WireClient back(restarted.port());
    // Any number from 20 up is right, as the unanswered commands may or may not have been stored.
    // The name must match it, though: if 27 is the last command, the name is "Take27", so the
    // change and its number were kept together.
    const int last = back.Continue(client.id(), client.secret())["responce"].GetInt("commandID");
    EXPECT_GE(last, kAnswered);
    EXPECT_EQ(back.LoadFullState()["playerState"]["common"].GetString("name"), "Take" + std::to_string(last));
}

TEST_F(Storage, AllThatAPlayerHasSurvivesARestartAndNoSecretIsInTheClear) {
    TestServer server(clock, options);
    server.SeedNextPlayer(
        players::Veteran().WithEverything().WithSeasonPass().WithPathScore(9).InClan(ClanRole::hr));
    WireClient client(server);
    client.SignUp();
    client.Request("system.bindAuth.gpg", Json::Map{{"authCode", "my account"}});
    client.Command("card.config", Json::Parse(R"({"cfg":{"id":61,"prs":-40}})"));
    client.Command("career.pathChamp.take", Json::Map{{"sid", 3}});
    client.Command("clans.chat.cardRequest", Json::Map{{"lastReaded", 0}, {"card", 61}});
    server.PlayRatedRace(1);
    Json before = client.LoadFullState();
    const Json clanBefore = ToRecord(*server.world().ClanOf(client.id()));

    server.GoDown();
    // The file is searched as raw bytes. Finding the player's name there shows that such a search
    // can find stored text, which gives the two absences their meaning.
    EXPECT_THAT(*ReadFile(database()), testing::AllOf(HasSubstr("Veteran"), Not(HasSubstr(client.secret())),
                                                      Not(HasSubstr("my account"))));
    struct stat keyFile {};
    ASSERT_EQ(stat(key().c_str(), &keyFile), 0);
    // The mask leaves the permission bits without the file type; 0600 lets the owner read and
    // write and nobody else do either.
    EXPECT_EQ(keyFile.st_mode & 0777, 0600u);

    server.ComeUp();
    WireClient back(server);
    back.Continue(client.id(), client.secret());
    back.LoadFullState();
    // The continued session is expected to report `first` as 0, so the expected state is given
    // that value. All else in the player's state must match to the letter.
    before["playerState"]["session"]["first"] = 0;
    EXPECT_EQ(back.LoadFullState()["playerState"].Encode(), before["playerState"].Encode());
    EXPECT_EQ(ToRecord(*server.world().ClanOf(client.id())), clanBefore);
    WireClient newcomer(server, "127.0.0.2");
    newcomer.SignUp();
    // The stored name is "Veteran", so the clash also shows that names differing only in case
    // count as the same after a restart.
    EXPECT_EQ(newcomer.Command("player.rename", Json::Map{{"newName", "VETERAN"}}).GetInt("error"),
              static_cast<int>(ChangeNameResult::nameUsed))
        << "the stored name is still taken";
}

TEST_F(Storage, RenamesThatAreUsedUpStaySoAfterARestart) {
    // Set before the server is built from the options; the fixture's 3600 would let the second
    // rename through.
    options.renamesPerHour = 1;
    TestServer server(clock, options);
    WireClient client(server);
    client.SignUp();
    const auto rename = [](WireClient& by, const char* name) {
        return by.Command("player.rename", Json::Map{{"newName", name}}).GetEnum<ChangeNameResult>("error");
    };
    ASSERT_EQ(rename(client, "Before"), ChangeNameResult::success);

    server.GoDown();
    server.ComeUp();
    WireClient back(server);
    back.Continue(client.id(), client.secret());
    // No time passes on the manual clock during the restart, so the hour of the first rename is
    // still running.
    EXPECT_EQ(rename(back, "After"), ChangeNameResult::unknown) << "the hour's rename was forgotten";
    clock.Advance(3600);
    EXPECT_EQ(rename(back, "After"), ChangeNameResult::success);
}

// Its sessions began anywhere below 2^30 + 1000, and the record does not say where.
TEST_F(Storage, AnAccountStoredBeforeItsRequestIdsWereGoesOnAboveAllThatItMayHaveUsed) {
    TestServer server(clock, options);
    WireClient client(server);
    client.SignUp();
    // The server has to let go of the database before the test opens it and rewrites a record.
    server.GoDown();
    {
        // `this->` is needed because the new variable hides the method of the same name. The block
        // closes the database again before the server comes back.
        Database database(this->database());
        std::string record;
        database.Run("SELECT record FROM players", {}, [&](std::string_view text) { record = text; });
        Json old = Json::Parse(record);
        // Guards the test itself: were the field stored under another name, the erase would change
        // nothing and the old kind of record would go untested.
        ASSERT_TRUE(old["account"].Contains("requestIDsBelow"));
        old["account"].Erase("requestIDsBelow");
        // The update names no row, so this works only while the table holds a single player.
        database.Run("UPDATE players SET record = ?", {old.Encode()});
    }

    server.ComeUp();
    WireClient back(server);
    const Json session = back.Continue(client.id(), client.secret())["responce"];
    // The bound is 1,073,741,824 + 1000 = 1,073,742,824, and the new session must begin strictly
    // above it.
    EXPECT_GT(session.GetUInt64("requestID"), (1u << 30) + 1000);
    EXPECT_EQ(back.LoadFullState()["playerState"]["common"].GetString("name"), server.player().name);
}

TEST_F(Storage, AServerThatCannotStartSaysWhyAndLeavesTheDatabaseAlone) {
    {
        TestServer first(clock, options);
        WireClient(first).SignUp();
        EXPECT_THAT([&] { LocalServer(options, clock); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("another server")));
        // These options share just the port with the running server and do not name its folder, so
        // it is the port that stops the start.
        EXPECT_THAT([&] { LocalServer({.port = first.port()}, clock); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("Cannot listen")));
    }
    {
        // The first server is gone with its block, so the folder is free. This one runs without
        // the folder and only occupies ports.
        TestServer occupant(clock);
        options.port = occupant.port();
        ExpectNoStart("Cannot listen on");
        // The right side is built in full before it is assigned, so it can still read the old
        // folder. The occupied port is dropped on the way, which leaves the race port as the one
        // in conflict.
        options = {.racePort = occupant.races().port(), .dataFolder = options.dataFolder};
        ExpectNoStart("Cannot listen for races on");
        // Frees the remaining cases from the port conflict, so that they fail for the sake of
        // their files.
        options.racePort = 0;
    }
    // The files are spoiled one after another and not repaired: first a key that does not belong
    // to the database, then no key, then a database of junk. The last reason is given although the
    // key is still gone.
    WriteFile(key(), std::string(64, '0'));
    ExpectNoStart("not the one");
    unlink(key().c_str());
    ExpectNoStart("missing");
    WriteFile(database(), std::string(5000, 'x'));
    ExpectNoStart("not a database");
}

// A database lost or emptied beside its key would give the old players' ids to newcomers, and the games of
// the old players would then sign for someone else.
TEST_F(Storage, AKeyWhoseDatabaseHasGoneIsRefusedUnlessANewWorldIsAskedFor) {
    // Lives outside the blocks, so that ids can be compared across the servers that come and go.
    PlayerID last = 0;
    {
        TestServer server(clock, options);
        WireClient(server).SignUp();
        WireClient(server).SignUp();
        last = server.player().id;
    }
    // Copied after the server has closed, when the changes in its log have been moved into the
    // database file and the copy is complete by itself.
    const std::string saved = *ReadFile(database());
    for (const bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "empty" : "missing");
        unlink(database().c_str());
        if (empty) {
            WriteFile(database(), "");
        }
        // One message has to name the database, the key and the option that would start afresh.
        // Each call also checks that the refused start neither made a missing file nor filled an
        // empty one.
        ExpectNoStart(database());
        ExpectNoStart(key());
        ExpectNoStart("--new-world");
    }

    options.newWorld = true;
    {
        TestServer server(clock, options);
        WireClient(server).SignUp();
        // The old database is gone at this point, so the new one alone could not tell which ids
        // were given before.
        EXPECT_GT(server.player().id, last) << "an old player's id was given again";
        last = server.player().id;
    }
    // Taken back from a backup, the old world goes on above every id that the new one gave.
    options.newWorld = false;
    // If, say, the old world gave ids 1 and 2 and the new one gave 3, the restored database knows
    // nothing of 3, and yet the next player must get 4 or more.
    WriteFile(database(), saved);
    TestServer server(clock, options);
    // Computer players are taken off the count; the two who signed up in the old world are left.
    EXPECT_EQ(server.world().players().size() -
                  std::count_if(server.world().players().begin(), server.world().players().end(),
                                [](const auto& entry) { return entry.second.isComputer; }),
              2u);
    WireClient(server).SignUp();
    EXPECT_GT(server.player().id, last);
}

// A file that does not exist counts as 0 bytes instead of throwing, so a limit on the log also
// holds when there is no log.
std::uintmax_t SizeOf(const std::string& path) {
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(path, missing);
    return missing ? 0 : size;
}

TEST_F(Storage, OnAFullDiskPlayersSignInAndReadWhileChangesWaitForRoom) {
    // 1,048,576 bytes, which the log beside the database must keep to both in normal running and
    // while the disk is full.
    constexpr std::size_t kLogLimit = 1 << 20;
    TestServer server(clock, options);
    WireClient client(server);
    client.SignUp();
    // Enough changes for the log to pass its limit several times over.
    for (int id = 1; id <= 300; ++id) {
        ASSERT_TRUE(client.Try("player.rename", Json::Map{{"newName", "Take" + std::to_string(id)}}));
    }
    EXPECT_LE(SizeOf(database() + "-wal"), kLogLimit);

    server.SetDiskRoom(0);
    // Capturing begins before the first refusal, as the number of lines logged from there on is
    // checked.
    testing::internal::CaptureStderr();
    const auto refused = [](const Json& answer) {
        return StatusOf(answer) == ApiSystemResponceCode::error_diskFull;
    };
    WireClient newcomer(server);
    EXPECT_TRUE(
        refused(newcomer.Request("system.StartNewSession", Json::Map{{"method", "0"}, {"protocol", "4"}})));

    WireClient back(server);
    EXPECT_EQ(StatusOf(back.Continue(client.id(), client.secret())), ApiSystemResponceCode::success);
    // Number 301 follows the 300 renames above. The same command is sent again and again, and must
    // still be accepted under its number once there is room.
    const Json rename =
        Json::Map{{"id", 301}, {"name", "player.rename"}, {"newName", "Full"}, {"executeTime", 0}};
    for (int attempt = 0; attempt < 20; ++attempt) {
        // A refused rename must not show in memory either, or players would see a name that a
        // restart takes away.
        EXPECT_EQ(back.LoadFullState()["playerState"]["common"].GetString("name"), "Take300");
        EXPECT_EQ(StatusOf(back.Request("system.Ping")), ApiSystemResponceCode::success);
        EXPECT_TRUE(refused(back.Request("command.Execute", Json::Map{{"commands", Json::List(1, rename)}})));
        // Time moves on and the server gets a turn in every round, so a complaint repeated by the
        // second would show up as more than one line.
        clock.Advance(1);
        server.Poll();
    }
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::ranges::count(log, '\n'), 1) << log;
    EXPECT_THAT(log, HasSubstr("disk of the database " + database() + " is full"));
    EXPECT_LE(SizeOf(database() + "-wal"), kLogLimit);

    server.SetDiskRoom({});
    EXPECT_EQ(back.Batch(Json::List(1, rename)).GetJSON(0).GetInt("state"), 0);
    server.GoDown();
    server.ComeUp();
    WireClient after(server);
    after.Continue(client.id(), client.secret());
    EXPECT_EQ(after.LoadFullState()["playerState"]["common"].GetString("name"), "Full");
    // The sign-up, the return on the full disk and the one after the restart make 3: the session
    // begun without room was counted and stored later.
    EXPECT_EQ(server.player(client.id()).account.sessions, 3);
}

TEST_F(Storage, ABatchThatFillsTheDiskHalfWayStillAnswersForWhatItStored) {
    TestServer server(clock, options);
    WireClient client(server);
    client.SignUp();
    const auto rename = [](int id) {
        return Json::Map{{"id", id}, {"name", "player.rename"}, {"newName", "Take" + std::to_string(id)}};
    };
    // The disk fills once the first command is stored.
    server.AlterNext("player.rename", [&server](Json&) { server.SetDiskRoom(0); });
    testing::internal::CaptureStderr();
    const Json statuses = client.Batch({rename(1), rename(2), rename(3)});
    // Commands 2 and 3 get no status at all, which tells the client that they are still to be
    // sent.
    ASSERT_EQ(statuses.size(), 1) << statuses.Encode();
    EXPECT_EQ(statuses.GetJSON(0).GetInt("id"), 1);
    EXPECT_EQ(statuses.GetJSON(0).GetInt("state"), 0);
    EXPECT_EQ(server.player(client.id()).name, "Take1");

    // When not even the first command of a batch can be stored, the whole request fails instead of
    // succeeding with an empty list.
    EXPECT_EQ(StatusOf(client.Request("command.Execute", Json::Map{{"commands", Json::List{rename(2)}}})),
              ApiSystemResponceCode::error_diskFull);
    server.SetDiskRoom({});
    // The same numbers are sent again and now run, so the failed attempts did not use them up.
    const Json rest = client.Batch({rename(2), rename(3)});
    ASSERT_EQ(rest.size(), 2);
    EXPECT_EQ(rest.GetJSON(1).GetInt("state"), 0);
    EXPECT_EQ(server.player(client.id()).name, "Take3");
    // Ends the capture and drops its text; GoogleTest allows one capture of the stream at a time,
    // so a later test could not start its own.
    testing::internal::GetCapturedStderr();
}

// Every change waits for the disk once, not once for each of the players who ask at the same moment.
TEST_F(Storage, ThePlayersWhoAskTogetherWaitForOneSyncOfTheirChanges) {
    TestServer server(clock, options);
    std::vector<std::unique_ptr<WireClient>> clients;
    for (int count = 0; count < 8; ++count) {
        clients.push_back(std::make_unique<WireClient>(server));
        clients.back()->SignUp();
    }
    // One of the batches is refused, which is stored as well, so that it is refused again.
    server.RefuseNext("player.rename");
    // Kept because `HasAnswer` looks for the answer to a particular request.
    std::vector<Json> requests;
    for (const auto& client : clients) {
        const Json rename = Json::Map{{"id", 1}, {"name", "player.rename"}, {"newName", "Together"}};
        requests.push_back(client->Envelope("command.Execute", Json::Map{{"commands", Json::List{rename}}}));
        client->SendBytes(Framed(requests.back().Encode()));
    }
    // Taken after the sign-ups, whose own syncs must not count, and before the server's first turn
    // with the eight batches.
    const int syncsBefore = server.diskSyncs();
    int polls = 0;
    const auto allAnswered = [&] {
        for (std::size_t index = 0; index < clients.size(); ++index) {
            clients[index]->IsOpen();
            if (!clients[index]->HasAnswer(requests[index])) {
                return false;
            }
        }
        return true;
    };
    // The bound turns an answer that never comes into a failure instead of an endless loop.
    while (polls < 100 && !allAnswered()) {
        server.Poll();
        ++polls;
    }
    ASSERT_TRUE(allAnswered());
    EXPECT_GE(server.diskSyncs() - syncsBefore, 1);
    // At most one sync for each turn of the server: if 3 turns answer all eight players, 1 to 3
    // syncs pass and 8 do not.
    EXPECT_LE(server.diskSyncs() - syncsBefore, polls);
    // The refusal falls on the first client's batch. Its number is recorded as refused, while the
    // last client's is recorded as executed.
    EXPECT_EQ(server.player(clients.front()->id()).account.lastRefusedCommand, 1);
    EXPECT_EQ(server.player(clients.back()->id()).account.lastExecutedCommand, 1);
}

TEST_F(Storage, WhenTheDiskFailsToKeepAChangeNothingIsConfirmedAndTheServerStops) {
    TestServer server(clock, options);
    WireClient client(server);
    client.SignUp();
    ASSERT_TRUE(client.Try("player.rename", Json::Map{{"newName", "Kept"}}));

    server.SetDiskKeepsWrites(false);
    testing::internal::CaptureStderr();
    const Json rename = Json::Map{{"id", 2}, {"name", "player.rename"}, {"newName", "Lost"}};
    const Json request = client.Envelope("command.Execute", Json::Map{{"commands", Json::List{rename}}});
    client.SendBytes(Framed(request.Encode()));
    bool hasStopped = false;
    // The failure may surface some turns after the request arrives, so the server is polled until
    // it throws, up to 100 times.
    for (int poll = 0; poll < 100 && !hasStopped; ++poll) {
        try {
            server.Poll();
        } catch (const StoreError& lost) {
            EXPECT_THAT(lost.what(), HasSubstr(database()));
            hasStopped = true;
        }
    }
    ASSERT_TRUE(hasStopped);
    server.SetDiskKeepsWrites(true);
    // The disk works again, but a server that has once failed to store must keep refusing to run
    // until it is restarted.
    EXPECT_THROW(server.Poll(), StoreError) << "it served again";
    client.IsOpen();
    EXPECT_FALSE(client.HasAnswer(request)) << "a change that the disk may have lost was confirmed";
    testing::internal::GetCapturedStderr();

    // A sync that fails may leave the system's copy of the log unlike the disk's, so the log is left on the
    // disk for the next start to read, and not moved into the database at the close.
    const std::optional<std::string> before = ReadFile(database());
    server.GoDown();
    EXPECT_TRUE(ReadFile(database()) == before) << "the database was written after the disk had failed";
    server.ComeUp();
    WireClient back(server);
    back.Continue(client.id(), client.secret());
    // Both names are right, because the client was never told how its second rename ended.
    EXPECT_THAT(back.LoadFullState()["playerState"]["common"].GetString("name"),
                testing::AnyOf("Kept", "Lost"));
}

TEST_F(Storage, AServerThatFindsNoRoomForANewDatabaseLeavesNone) {
    struct FullDisk : Interference {
        bool DiskHasRoomFor(std::size_t) override { return false; }
    } full;
    EXPECT_THROW(LocalServer(options, clock, &full), DiskFull);
    // A leftover would matter: an empty database beside a key is refused at the next start, as an
    // earlier test shows.
    EXPECT_FALSE(std::filesystem::exists(database()));
    // With room, it is made.
    { const LocalServer made(options, clock); }
    EXPECT_GT(SizeOf(database()), 0u);
}

/// A small file system of its own, where one can be mounted; a test skips without it.
class SmallDisk {
public:
    explicit SmallDisk(const char* size) {
        // Mounting needs rights that a test run may lack, so the result is remembered for the
        // caller instead of being checked here. `size` is passed as the mount's option text, such
        // as "size=8m".
        isMounted_ = mount("tmpfs", folder_.path().c_str(), "tmpfs", 0, size) == 0;
    }
    ~SmallDisk() {
        if (isMounted_) {
            // MNT_DETACH takes the mount away at once even if a file on it is still open. This
            // runs before `folder_` is destroyed, which then finds an ordinary folder.
            umount2(folder_.path().c_str(), MNT_DETACH);
        }
    }
    bool isMounted() const { return isMounted_; }
    std::string operator/(std::string_view name) const { return folder_ / name; }

    /// Takes all the room that is left with a file of its own.
    void Fill() {
        std::FILE* filler = std::fopen((folder_ / "filler").c_str(), "ab");
        const std::string block(4096, 'x');
        // Each block is flushed because stdio buffers what is written, and the full disk shows up
        // only when the bytes really go out.
        while (std::fwrite(block.data(), 1, block.size(), filler) == block.size() &&
               std::fflush(filler) == 0) {
        }
        std::fclose(filler);
    }
    void Free() { std::filesystem::remove(folder_ / "filler"); }

private:
    TemporaryFolder folder_;
    bool isMounted_ = false;
};

TEST_F(Storage, OnARealFullDiskChangesWaitForRoomAndTheLogStaysSmall) {
    // Declared before the server, so that the server is destroyed first and the disk is not
    // unmounted beneath it.
    SmallDisk disk("size=8m");
    if (!disk.isMounted()) {
        GTEST_SKIP() << "No file system can be mounted here";
    }
    options.dataFolder = disk / "server";
    // Here it is the disk, not the address, that must stop the new players.
    options.newAccountsPerHour = 1'000'000;
    options.allNewAccountsPerHour = 1'000'000;
    TestServer server(clock, options);
    WireClient client(server);
    client.SignUp();
    for (int id = 1; id <= 600; ++id) {
        ASSERT_TRUE(client.Try("player.rename", Json::Map{{"newName", "Take" + std::to_string(id)}}));
    }
    EXPECT_LE(SizeOf(database() + "-wal"), 1u << 20);

    disk.Fill();
    testing::internal::CaptureStderr();
    // What the log and the database already hold is written over for a while; new players need new room.
    const auto signUp = [&server] {
        WireClient newcomer(server);
        return StatusOf(
            newcomer.Request("system.StartNewSession", Json::Map{{"method", "0"}, {"protocol", "4"}}));
    };
    int made = 0;
    // Sign-ups go on until one is refused; the limit of 2000 ends the loop should the disk never
    // fill.
    while (made < 2000 && signUp() == ApiSystemResponceCode::success) {
        ++made;
    }
    ASSERT_LT(made, 2000) << "the disk never filled";
    // Once refused, sign-ups must stay refused: room must not seem to come and go while the disk
    // is full.
    for (int attempt = 0; attempt < 20; ++attempt) {
        EXPECT_EQ(signUp(), ApiSystemResponceCode::error_diskFull);
    }
    WireClient back(server);
    EXPECT_EQ(StatusOf(back.Continue(client.id(), client.secret())), ApiSystemResponceCode::success);
    EXPECT_FALSE(back.LoadFullState()["playerState"]["common"].GetString("name").empty());
    const std::string log = testing::internal::GetCapturedStderr();
    // One line for all the refusals, more than twenty of them.
    EXPECT_EQ(std::ranges::count(log, '\n'), 1) << log;
    EXPECT_LE(SizeOf(database() + "-wal"), 1u << 20);

    disk.Free();
    // The same server goes on without a restart as soon as there is room.
    EXPECT_EQ(signUp(), ApiSystemResponceCode::success);
    EXPECT_TRUE(back.Try("player.rename", Json::Map{{"newName", "Roomy"}}));
    EXPECT_EQ(back.LoadFullState()["playerState"]["common"].GetString("name"), "Roomy");
}

}  // namespace
}  // namespace Tavro::Server

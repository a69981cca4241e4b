#include <array>
#include <filesystem>

#include <gmock/gmock.h>

#include "app/session_steps.h"
#include "engine/platform/platform.h"
#include "framework/net/server_api.h"
#include "game/game.h"
#include "game/player/player_state.h"
#include "game/prefs/game_prefs.h"
#include "screens/common/server_state_windows.h"
#include "tests/core/support/temporary_folder.h"
#include "tests/journeys/support/journey.h"
#include "ui/text/label.h"

// The game against a server that has lost its players, or against something on the server's port that is
// not the server at all.
namespace Tavro {
namespace {

using Misbehaviour = Server::Impostor::Misbehaviour;

/// The server's world, which outlives the journey's server going down.
struct ServerFolder {
    TemporaryFolder serverData;
};

class LostServerJourney : private ServerFolder, public Journey {
protected:
    LostServerJourney() : Journey(Server::ServerOptions{.dataFolder = serverData.path(), .newWorld = true}) {}

    std::string database() const { return serverData / "server.db"; }
    static std::uint64_t StoredUser() { return Game::prefs().connectionData.clientID(); }
    static std::vector<std::uint64_t> KeptUsers() {
        std::vector<std::uint64_t> users;
        for (const SessionData& kept : GamePrefs::AccountsKeptAside()) {
            users.push_back(kept.userID);
        }
        return users;
    }
    /// Game time since the moment given.
    double Since(double moment) { return clock().monotonicTime() - moment; }
};

std::string NameOf(const testing::TestParamInfo<Misbehaviour>& info) {
    constexpr std::array kNames{"Garbage", "HalfAnAnswer", "Silence", "CloseAfterFirstRequest", "HugeAnswer"};
    return kNames.at(static_cast<std::size_t>(info.param));
}

class MisbehavingServerJourney : public LostServerJourney,
                                 public testing::WithParamInterface<Misbehaviour> {};

// Whatever the thing on the port does, the game says that it cannot reach its server, keeps trying, and is in
// with its own account soon after the server is back.
TEST_P(MisbehavingServerJourney, TheGameSaysSoAndIsInByItselfWhenTheServerIsBack) {
    StartAs(players::Rookie());
    const std::uint64_t player = Player().Uid();
    Quit();

    server().GoDownFor(GetParam());
    RestartEngine();
    Launch();
    const double launched = clock().monotonicTime();
    WaitFor("ServerUnreachable notice");
    // An answer that cannot be read and a link that breaks are known at once; only silence takes its time.
    const bool known = GetParam() != Misbehaviour::halfAnAnswer && GetParam() != Misbehaviour::silence;
    EXPECT_LT(Since(launched), known ? AnswerDeadline::kSilentSeconds / 2 : 15) << "the message came late";
    // Another attempt fails the same way, and the window stays.
    const UI::Home::ServerUnreachable* window = UI::Home::ServerUnreachable::current();
    Pass(2 * AnswerDeadline::kSilentSeconds);
    EXPECT_EQ(UI::Home::ServerUnreachable::current(), window);
    EXPECT_FALSE(AtHome());

    server().ComeUp();
    const double back = clock().monotonicTime();
    WaitForHome();
    EXPECT_LT(Since(back), 10) << "the game was slow to come in";
    EXPECT_EQ(Player().Uid(), player);
    EXPECT_EQ(StoredUser(), player);
    EXPECT_EQ(server().TimesAnswered("system.StartNewSession"), 1);
    EXPECT_FALSE(Find("ServerUnreachable notice"));
    for (const char* report : {"Connection error", "Responce parce error", "cannot connect to server"}) {
        ForgiveReports(report);
    }
}

INSTANTIATE_TEST_SUITE_P(Each, MisbehavingServerJourney,
                         testing::Values(Misbehaviour::garbage, Misbehaviour::halfAnAnswer,
                                         Misbehaviour::silence, Misbehaviour::closeAfterFirstRequest,
                                         Misbehaviour::hugeAnswer),
                         NameOf);

class MisbehavingServerAtHomeJourney : public MisbehavingServerJourney {};

// In the garage too, a server that takes the link back and then says nothing, or half of an answer, is left
// as a link that broke, and the garage is back with its player once the server is.
TEST_P(MisbehavingServerAtHomeJourney, TheGarageLeavesItAndIsBackWithTheServer) {
    StartAs(players::Rookie());
    const std::uint64_t player = Player().Uid();
    const YarroSDK::Connection& link = ServerAPI::instance()->connection();
    const int attempt = link.attempt();

    server().GoDownFor(GetParam());
    const double down = clock().monotonicTime();
    // The first new link reaches what holds the port; another is made only once the garage has left it.
    WaitUntil([&] { return link.attempt() > attempt + 1; }, "a link given up");
    EXPECT_LT(Since(down), AnswerDeadline::kSilentSeconds + 2)
        << "given up only when the step's time ran out";
    const int loads = server().TimesAnswered("game.loadFullState");
    server().ComeUp();
    WaitUntil([&] { return server().TimesAnswered("game.loadFullState") > loads; }, "the state");
    EXPECT_EQ(Player().Uid(), player);
    for (const char* report : {"Connection broken", "Responce parce error", "cannot connect to server"}) {
        ForgiveReports(report);
    }
}

INSTANTIATE_TEST_SUITE_P(Each, MisbehavingServerAtHomeJourney,
                         testing::Values(Misbehaviour::halfAnAnswer, Misbehaviour::silence), NameOf);

// The garage's reload of the state is one more step with its deadline: left unanswered, it is given up once
// the server has been silent for long enough, and the next link brings the state.
TEST_F(LostServerJourney, AReloadAtHomeLeftUnansweredIsGivenUpAndAskedAgain) {
    StartAs(players::Rookie());
    const std::uint64_t player = Player().Uid();
    const YarroSDK::Connection& link = ServerAPI::instance()->connection();
    const int attempt = link.attempt();
    const int loads = server().TimesAnswered("game.loadFullState");

    server().DelayNext("game.loadFullState", 2 * AnswerDeadline::kSilentSeconds);
    server().DropLinks();
    WaitUntil([&] { return server().TimesAnswered("game.loadFullState") > loads; }, "the reload");
    const double asked = clock().monotonicTime();
    WaitUntil([&] { return link.attempt() > attempt + 1; }, "the reload given up");
    EXPECT_LT(Since(asked), AnswerDeadline::kSilentSeconds + 2);
    WaitUntil([&] { return server().TimesAnswered("game.loadFullState") > loads + 1; }, "the state again");
    Pass(2 * AnswerDeadline::kSilentSeconds);
    EXPECT_EQ(link.attempt(), attempt + 2) << "the state that came was given up as well";
    EXPECT_EQ(Player().Uid(), player);
    ForgiveReports("Connection broken");
}

// A server that lost its database makes the game a new player for now; the old account comes back with the
// database.
TEST_F(LostServerJourney, AnAccountThatTheServerDoesNotKnowIsKeptAndComesBackWithTheDatabase) {
    StartAs(players::Rookie());
    const std::uint64_t player = Player().Uid();
    Quit();
    server().GoDown();
    const std::string backup = database() + ".backup";
    std::filesystem::rename(database(), backup);

    server().ComeUp();
    RestartEngine();
    Launch(players::Rookie());
    WaitFor("okButton");
    EXPECT_THAT(static_cast<UI::Label*>(Find("UnknownAccount notice"))->text(),
                testing::HasSubstr(std::to_string(player)));
    Pass(0.5);
    Picture("unknown-account");
    EXPECT_EQ(KeptUsers(), std::vector{player});
    Tap("okButton");
    WaitForHome();
    const std::uint64_t standIn = Player().Uid();
    EXPECT_GT(standIn, player) << "the old player's id was given again";
    EXPECT_EQ(KeptUsers(), std::vector{player});

    // A start without the database still keeps it, and asks nothing more of the player.
    Restart();
    WaitForHome();
    EXPECT_EQ(Player().Uid(), standIn);
    Quit();

    server().GoDown();
    std::filesystem::rename(backup, database());
    server().ComeUp();
    RestartEngine();
    Launch();
    WaitForHome();
    EXPECT_EQ(Player().Uid(), player);
    EXPECT_EQ(StoredUser(), player);
    EXPECT_TRUE(KeptUsers().empty());

    Restart();
    WaitForHome();
    EXPECT_EQ(Player().Uid(), player);
}

// In the garage too: once the server, back without its database, no longer knows the account, the game
// signs in again from the start, where the account is kept aside and the player told, as at a launch.
TEST_F(LostServerJourney, AnAccountThatTheServerForgetsWhileAtHomeIsKeptAsAtAStart) {
    StartAs(players::Rookie());
    const std::uint64_t player = Player().Uid();
    server().GoDown();
    std::filesystem::rename(database(), database() + ".backup");
    server().ComeUp();

    WaitUntil([] { return Engine::Platform::relaunchRequested(); }, "the sign-in begun again");
    EXPECT_EQ(StoredUser(), player);
    Quit();
    RestartEngine();
    Launch(players::Rookie());
    WaitFor("okButton");
    EXPECT_THAT(static_cast<UI::Label*>(Find("UnknownAccount notice"))->text(),
                testing::HasSubstr(std::to_string(player)));
    EXPECT_EQ(KeptUsers(), std::vector{player});
    Tap("okButton");
    WaitForHome();
    EXPECT_GT(Player().Uid(), player);
    EXPECT_EQ(KeptUsers(), std::vector{player});
    ForgiveReports("Connection broken");
}

}  // namespace
}  // namespace Tavro

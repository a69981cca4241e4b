#include <gmock/gmock.h>

#include "engine/platform/platform.h"
#include "game/game.h"
#include "game/player/player_state.h"
#include "game/prefs/game_prefs.h"
#include "screens/common/links.h"
#include "screens/common/server_state_windows.h"
#include "screens/home/home_environment.h"
#include "tests/core/support/temporary_folder.h"
#include "tests/journeys/support/journey.h"
#include "tests/server/support/wire_client.h"

namespace Tavro {
namespace {

class StartupJourney : public Journey {
protected:
    using Journey::Journey;

    /// Through the load screen and the privacy agreement, up to the server.
    void LaunchAndAgree() {
        Launch(players::Rookie());
        Tap("acceptButton");
    }

    static std::uint64_t StoredUser() { return Game::prefs().connectionData.clientID(); }
};

/// The server's database, which outlives the journey's server going down.
struct ServerFolder {
    TemporaryFolder serverData;
};

/// Against a server that makes one new player an hour from each address.
class CrowdedNetworkJourney : public StartupJourney {
protected:
    CrowdedNetworkJourney() : StartupJourney(Server::ServerOptions{.newAccountsPerHour = 1}) {}
};

/// Against a server that takes one link at a time.
class FullServerJourney : public StartupJourney {
protected:
    FullServerJourney() : StartupJourney(Server::ServerOptions{.links = {.links = 1}}) {}
};

/// Against a server that still knows the player when it comes up again.
class ReconnectJourney : private ServerFolder, public Journey {
protected:
    ReconnectJourney() : Journey(Server::ServerOptions{.dataFolder = serverData.path()}) {}
};

TEST_F(StartupJourney, FirstStartAsksForTheAgreementThenShowsTheGarage) {
    Launch(players::Rookie());
    WaitFor("loadingLabel");
    Picture("load-screen");
    WaitUntil([] { return Find("acceptButton") != nullptr; }, "the agreement");
    EXPECT_EQ(Find("hint")->color().a, 1) << "the description does not fade in";
    Pass(1);
    // Still counting down: the tap is lost, and the window stays.
    Hands::Tap(*Find("acceptButton"));
    Pass(1);
    EXPECT_TRUE(Find("acceptButton"));
    EXPECT_FALSE(Game::prefs().legal.CheckAgreement(11));
    WaitFor("acceptButton");
    Picture("privacy-agreement");
    Back();
    EXPECT_TRUE(Find("acceptButton"));

    Tap("policyButton");
    EXPECT_THAT(Engine::Platform::openedUrls(), testing::Contains(UI::Links::privacyPolicy()));
    Tap("acceptButton");
    WaitForHome();
    EXPECT_TRUE(Game::prefs().legal.CheckAgreement(11));
    Picture("garage");
}

TEST_F(StartupJourney, BackKeyOnTheHubAsksWhetherToQuit) {
    StartAs(players::Rookie());
    Back();
    WaitFor("exitButton");
    Picture("exit-window");

    Back();
    WaitUntil([] { return !Find("exitButton"); }, "the exit window to close");
    Back();
    Tap("exitButton");
    EXPECT_TRUE(Engine::Platform::quitRequested());
}

TEST_F(StartupJourney, SecondStartContinuesTheSessionWithoutAsking) {
    StartAs(players::Rookie());
    const std::uint64_t player = Player().Uid();

    Restart();
    WaitForHome();
    EXPECT_EQ(Player().Uid(), player);
    EXPECT_EQ(server().TimesAnswered("system.StartNewSession"), 1);
}

TEST_F(StartupJourney, ServerDownThenUp) {
    server().GoDown();
    LaunchAndAgree();
    WaitFor("retryButton");
    ExpectReport("Connection error");
    Picture("server-unreachable");
    Back();
    Pass(0.3);
    EXPECT_TRUE(Find("ServerUnreachable notice"));
    // It tries again by itself meanwhile, and has told of the failure once.
    Pass(3 * UI::Home::ServerUnreachable::kRetrySeconds);
    for (const std::string& report : TakeReports()) {
        EXPECT_EQ(report.find("Connection error"), std::string::npos) << report;
    }

    server().ComeUp();
    Tap("retryButton");
    WaitForHome();
}

TEST_F(StartupJourney, StartingServerIsAskedAgainUntilItIsReady) {
    server().ForceStatus(ApiSystemResponceCode::error_serverPrepairing);
    LaunchAndAgree();
    WaitFor("ServerStarting notice");
    Pass(0.3);
    Picture("server-starting");
    // Each refusal asks for the window again; the one that is open keeps asking on its own rhythm.
    const UI::Home::ServerStarting* window = UI::Home::ServerStarting::current();
    Back();
    Pass(2.5 * UI::Home::ServerStarting::kRetrySeconds);
    EXPECT_EQ(UI::Home::ServerStarting::current(), window);

    server().ForceStatus(ApiSystemResponceCode::success);
    WaitForHome();
    EXPECT_FALSE(Find("ServerStarting notice"));
}

TEST_F(StartupJourney, SlowAnswerOfAStartingServerIsNotOvertakenByAnotherAttempt) {
    server().ForceStatus(ApiSystemResponceCode::error_serverPrepairing);
    LaunchAndAgree();
    WaitFor("ServerStarting notice");

    // Over a slow network the session comes after the window has meant to ask twice more. A second session
    // would replace the first on the server while the game signs with the first.
    server().ForceStatus(ApiSystemResponceCode::success);
    server().DelayNext("system.StartNewSession", 3 * UI::Home::ServerStarting::kRetrySeconds);
    WaitForHome();
    EXPECT_EQ(server().TimesAnswered("system.StartNewSession"), 1);
    EXPECT_EQ(server().TimesAnswered("game.loadFullState"), 1);
}

TEST_F(StartupJourney, UpdateNeededSendsThePlayerToTheStore) {
    server().ForceStatus(ApiSystemResponceCode::session_needUpdate);
    LaunchAndAgree();
    WaitFor("updateButton");
    Pass(0.3);
    Picture("update-needed");
    Back();
    Pass(0.3);
    EXPECT_TRUE(Find("UpdateCheckWindow notice"));

    Tap("updateButton");
    Tap("updateButton");
    EXPECT_THAT(Engine::Platform::openedUrls(), testing::Contains(UI::Links::storePage()).Times(1));
    Pass(5);
    EXPECT_FALSE(AtHome());
}

TEST_F(StartupJourney, ShuttingDownServerLetsThePlayerOnlyLeave) {
    server().AnnounceShutdown(600);
    LaunchAndAgree();
    WaitFor("exitButton");
    Pass(0.3);
    Picture("server-shutting-down");
    EXPECT_FALSE(AtHome());
    Back();
    Pass(0.3);
    EXPECT_TRUE(Find("ServerShotingsdown notice"));

    Tap("exitButton");
    EXPECT_TRUE(Engine::Platform::quitRequested());
}

TEST_F(StartupJourney, LinkDroppedAtHomeIsRestoredWithTheAccountKept) {
    StartAs(players::Rookie());
    const std::uint64_t player = Player().Uid();

    // While the server is starting again, the game keeps its session and asks once more a little later.
    server().ForceStatus(ApiSystemResponceCode::error_serverPrepairing);
    server().DropLinks();
    WaitUntil([] { return HomeEnvironment::Instance()->deleyTime() > 0; }, "the server's refusal");
    ExpectReport("Connection broken");
    // A link closed with our requests still unread reaches the game as a reset, which it also logs.
    ForgiveReports("cannot connect to server");
    server().ForceStatus(ApiSystemResponceCode::success);
    WaitUntil([&] { return server().TimesAnswered("game.loadFullState") == 2; }, "the state to be reloaded");
    EXPECT_EQ(Player().Uid(), player);
    EXPECT_EQ(StoredUser(), player);
    Picture("garage-after-reconnection");

    Restart();
    WaitForHome();
    EXPECT_EQ(Player().Uid(), player);
}

TEST_F(ReconnectJourney, ABreakWhileWaitingToAskAgainContinuesTheSessionOnce) {
    StartAs(players::Rookie());
    server().ForceStatus(ApiSystemResponceCode::error_serverPrepairing);
    server().DropLinks();
    WaitUntil([] { return HomeEnvironment::Instance()->deleyTime() > 0; }, "the server's refusal");
    ExpectReport("Connection broken");
    ForgiveReports("cannot connect to server");
    const int loads = server().TimesAnswered("game.loadFullState");

    // The new link continues the session by itself; the wait of the old one ends with it.
    server().GoDown();
    server().ComeUp();
    server().ForceStatus(ApiSystemResponceCode::success);
    WaitUntil([&] { return server().TimesAnswered("game.loadFullState") == loads + 1; }, "the state");
    ExpectReport("Connection broken");
    Pass(HomeEnvironment::Instance()->deleyTime() + 1);
    EXPECT_EQ(server().TimesAnswered("system.GetSessionCheckCode"), 1);
    EXPECT_EQ(server().TimesAnswered("system.ContinueSession"), 1);
    EXPECT_EQ(server().TimesAnswered("game.loadFullState"), loads + 1);
}

TEST_F(ReconnectJourney, LostServerIsAskedAgainEverLaterUpToTwentySeconds) {
    StartAs(players::Rookie());
    const HomeEnvironment& home = *HomeEnvironment::Instance();
    // Seconds from now until an attempt fails and leaves this wait before the next.
    const auto failedAfter = [&](int nextWait) {
        const double from = clock().monotonicTime();
        WaitUntil([&] { return home.deleyTime() == nextWait; }, "a failed reconnection");
        return clock().monotonicTime() - from;
    };
    constexpr double kFrames = 0.1;

    server().GoDown();
    EXPECT_LT(failedAfter(2), kFrames);
    EXPECT_NEAR(failedAfter(4), 2, kFrames);
    EXPECT_NEAR(failedAfter(6), 4, kFrames);
    server().ComeUp();
    WaitUntil([&] { return server().TimesAnswered("game.loadFullState") == 2; }, "the first recovery");
    EXPECT_EQ(home.deleyTime(), 6);

    // A new break is tried at once, and then waits on from where the last one stopped.
    server().GoDown();
    EXPECT_LT(failedAfter(8), kFrames);
    for (int wait = 10; wait <= HomeEnvironment::kReconnectLimit; wait += 2) {
        EXPECT_NEAR(failedAfter(wait), wait - 2, kFrames);
    }
    server().ComeUp();
    const double from = clock().monotonicTime();
    WaitUntil([&] { return server().TimesAnswered("game.loadFullState") == 3; }, "the second recovery");
    EXPECT_NEAR(clock().monotonicTime() - from, HomeEnvironment::kReconnectLimit, kFrames);
    EXPECT_EQ(home.deleyTime(), HomeEnvironment::kReconnectLimit);
    ExpectReport("Connection broken");
}

TEST_F(CrowdedNetworkJourney, ANetworkThatHasMadeTooManyNewPlayersIsAskedToComeBackLater) {
    Server::WireClient(server()).SignUp();
    LaunchAndAgree();
    WaitFor("retryButton");
    EXPECT_TRUE(Find("NewPlayersLater notice"));
    Pass(0.3);
    Picture("new-players-later");

    Tap("retryButton");
    WaitFor("retryButton");
    EXPECT_TRUE(Find("NewPlayersLater notice")) << "the hour has not passed";
    clock().Advance(3600);
    Tap("retryButton");
    WaitForHome();
    EXPECT_EQ(server().TimesAnswered("system.StartNewSession"), 2);
}

TEST_F(FullServerJourney, AFullServerIsSaidSoAndAskedAgainUntilThereIsRoom) {
    auto other = std::make_unique<Server::WireClient>(server(), "127.0.0.2");
    other->SignUp();
    LaunchAndAgree();
    WaitFor("ServerFull notice");
    Pass(0.3);
    Picture("server-full");
    Pass(2.5 * UI::Home::ServerFull::kRetrySeconds);
    EXPECT_TRUE(Find("ServerFull notice")) << "still full";

    other.reset();
    WaitForHome();
    EXPECT_FALSE(Find("ServerFull notice"));
}

TEST_F(FullServerJourney, AFullServerIsAskedAgainFromHomeAfterAWait) {
    StartAs(players::Rookie());
    server().DropLinks();
    auto other = std::make_unique<Server::WireClient>(server(), "127.0.0.2");
    other->SignUp();
    const HomeEnvironment& home = *HomeEnvironment::Instance();
    WaitUntil([&] { return home.deleyTime() > 0; }, "a wait after the refusal");
    Pass(HomeEnvironment::kReconnectStep - 0.5);
    EXPECT_EQ(home.deleyTime(), HomeEnvironment::kReconnectStep) << "asked again before the wait ran out";
    ExpectReport("Connection broken");
    ForgiveReports("cannot connect to server");

    other.reset();
    WaitUntil([&] { return server().TimesAnswered("game.loadFullState") == 2; }, "the state to be reloaded");
}

}  // namespace
}  // namespace Tavro

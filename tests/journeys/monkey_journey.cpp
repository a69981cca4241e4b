#include <cstdint>
#include <cstdlib>
#include <deque>
#include <exception>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include <fmt/core.h>

#include "engine/screen.h"
#include "framework/application.h"
#include "framework/net/command_manager.h"
#include "game/meta/season.h"
#include "game/player/consumables.h"
#include "game/player/player_state.h"
#include "game/player/season_progress.h"
#include "game_ui/buttons/button_controller.h"
#include "game_ui/stack/screen_manager.h"
#include "game_ui/windows/window.h"
#include "server/world/player.h"
#include "tests/core/support/temporary_folder.h"
#include "tests/journeys/support/journey.h"
#include "ui/element.h"
#include "ui/environment.h"
#include "ui/gui.h"

namespace Tavro {
namespace {

using UI::Element;

/// Commands that the server refuses or holds back now and then. Any of them may never be sent.
const std::vector<std::string> kFaultyCommands = {
    "card.upgrade",
    "deck.placeCard",
    "deck.setActive",
    "shop.buyProduct",
    "shop.buyChest",
    "shop.takeDailyOffer",
    "shop.exchangeSilver",
    "chests.personal.begin",
    "chests.personal.take",
    "chests.personal.forsedOpen",
    "quest.takeBox",
    "quest.skip",
    "season.reward.take",
    "achivement.takeReward",
    "cars.openGarageCollection",
    "race.mmr.create",
    "career.rladder.take",
    "player.rename",
};

/// Buttons that end the game. The monkey leaves them alone: a player who taps one is gone.
const std::set<std::string, std::less<>> kLeavingButtons = {"exitButton"};

/// The sizes that a player's window takes.
const std::vector<std::pair<int, int>> kWindowSizes = {{1280, 720}, {2400, 1080}, {1024, 768}, {800, 600}};

/// The back key leads home within this many presses, time enough for a race to end between them.
constexpr int kBackPresses = 30;
constexpr double kBetweenPresses = 2;
/// A broken link is reported for this many actions after the server broke it.
constexpr std::uint64_t kLinkFaultActions = 3;
/// Game time that a load screen may stay while the server is up.
constexpr double kLongestLoad = 60;
/// How many of the last actions a failure lists, with TAVRO_MONKEY_TRACE set.
constexpr std::size_t kHistory = 100;

std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::strtoull(value, nullptr, 10) : fallback;
}

void CollectButtons(Element& element, std::vector<Element*>& buttons) {
    if (element.removed() || !element.realVisible()) {
        return;
    }
    const auto* button = dynamic_cast<const UI::Pressable*>(&element);
    if (button && button->controller().active && !kLeavingButtons.contains(element.name())) {
        buttons.push_back(&element);
    }
    for (Element* child = element.firstChild(); child; child = child->nextElement()) {
        CollectButtons(*child, buttons);
    }
}

/// The server's database, which outlives the journey's server going down.
struct ServerFolder {
    TemporaryFolder serverData;
};

/// Seeded random touches, back presses, resizes and clock jumps over the whole game, while the server
/// refuses, holds back and drops the link. TAVRO_MONKEY_SEED and TAVRO_MONKEY_ACTIONS set the run; a failure
/// names both the seed and the action. The seed fixes what the monkey does, not when the socket threads
/// deliver, so a second run may part from the first; TAVRO_MONKEY_TRACE=1 lists the actions before a failure.
class MonkeyJourney : private ServerFolder, public Journey {
protected:
    MonkeyJourney() : Journey(Server::ServerOptions{.dataFolder = serverData.path()}) {}

    const std::uint64_t seed_ = FromEnvironment("TAVRO_MONKEY_SEED", 20261228);
    const std::uint64_t actions_ = FromEnvironment("TAVRO_MONKEY_ACTIONS", 400);

    void Run() {
        for (action_ = 1; action_ <= actions_; ++action_) {
            try {
                Act();
            } catch (const std::exception& fault) {
                ADD_FAILURE() << Where() << ": " << fault.what();
            }
            CheckReports();
            CheckNotStuck();
            if (HasFailure()) {
                return;
            }
            if (action_ % 1000 == 0) {
                std::cerr << fmt::format("seed {}, action {}\n", seed_, action_);
            }
        }
    }

    /// Back home by the back key alone, with the server up and the link settled.
    void GoHome() {
        if (serverDown_) {
            server().ComeUp();
            serverDown_ = false;
        }
        for (int press = 0; !AtRest(); ++press) {
            ASSERT_LT(press, kBackPresses)
                << Where() << ": the back key does not lead home from " << Describe();
            Back();
            Pass(kBetweenPresses);
        }
    }

    void ExpectBalancesAsTheServer() { Journey::ExpectBalancesAsTheServer(Where()); }

    /// A load screen that stays, with the server up, is a screen that cannot be left.
    void CheckNotStuck() {
        if (!Find("LoadingScreen") || serverDown_) {
            loadingSince_ = clock().monotonicTime();
        }
        if (clock().monotonicTime() - loadingSince_ > kLongestLoad) {
            ADD_FAILURE() << Where() << ": the load screen stays, on " << Describe();
        }
    }

    void CheckReports() {
        for (const std::string& text : TakeReports()) {
            if (!Forgiven(text)) {
                ADD_FAILURE() << Where() << ": unexpected report: " << text;
            }
        }
    }

private:
    /// The seed, the action, and the last few actions before it.
    std::string Where() const {
        std::string text = fmt::format("seed {}, action {}", seed_, action_);
        if (std::getenv("TAVRO_MONKEY_TRACE")) {
            for (const std::string& each : history_) {
                text += "\n    " + each;
            }
        }
        return text;
    }

    void Note(std::string what) {
        if (history_.size() == kHistory) {
            history_.pop_front();
        }
        history_.push_back(fmt::format("{}: {}", action_, std::move(what)));
    }

    /// Where the game is, for a failure's message.
    static std::string Describe() {
        const Environment* environment = Environment::current();
        std::string text = environment ? typeid(*environment).name() : "no environment";
        if (AtHome()) {
            const UI::Screen& screen = UI::ScreenManager::instance().currentScreen();
            text += fmt::format(", {} over {} screens", typeid(screen).name(),
                                UI::ScreenManager::instance().depth());
        }
        if (UI::Window::windowOpenned) {
            text += ", a window open";
        }
        if (Find("LoadingScreen")) {
            text += ", loading";
        }
        return text;
    }

    static bool AtRest() {
        return AtHome() && UI::ScreenManager::AllowChange() && UI::ScreenManager::instance().depth() == 0 &&
               !UI::Window::windowOpenned;
    }

    /// The game reports a command that the server refused, and a link that broke or could not be made
    /// soon after the server dropped it or while it is down, on purpose.
    bool Forgiven(const std::string& text) const {
        // Binding the game services' account is reported on purpose.
        if (text.starts_with("gpg binded")) {
            return true;
        }
        const bool linkFault = serverDown_ || action_ - lastLinkFault_ <= kLinkFaultActions;
        if (linkFault && (text.starts_with("Connection broken") || text.starts_with("Connection error") ||
                          text.starts_with("Connection: Connection error"))) {
            return true;
        }
        for (const std::string& name : refused_) {
            if (text.find("execute failed " + name + " ") != std::string::npos ||
                text.find("BackFail/" + name) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    int Roll(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }
    double Between(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random_);
    }
    Vector2 AnyPoint() {
        return {static_cast<float>(Between(0, Engine::Screen::width())),
                static_cast<float>(Between(0, Engine::Screen::height()))};
    }
    const std::string& AnyCommand() {
        return kFaultyCommands.at(Roll(static_cast<int>(kFaultyCommands.size())));
    }

    void Act() {
        if (serverDown_ && --downFor_ <= 0) {
            Note("server up");
            server().ComeUp();
            serverDown_ = false;
            lastLinkFault_ = action_;
        }
        const int roll = Roll(100);
        if (roll < 50) {
            TapAButton();
        } else if (roll < 58) {
            const Vector2 point = AnyPoint();
            Note(fmt::format("tap at {},{}", point.x, point.y));
            Hands::Tap(point);
        } else if (roll < 68) {
            Note("drag");
            Drag(AnyPoint(), AnyPoint(), 2 + Roll(12));
        } else if (roll < 78) {
            Note("back on " + Describe());
            Back();
        } else if (roll < 86) {
            Pass(Between(0.1, 4));
        } else if (roll < 88) {
            const auto [width, height] = kWindowSizes.at(Roll(static_cast<int>(kWindowSizes.size())));
            Note(fmt::format("resize to {}x{}", width, height));
            runtime().ResizeWindow(width, height);
        } else if (roll < 90) {
            JumpTheClock();
        } else if (roll < 93) {
            const std::string& name = AnyCommand();
            Note("refuse " + name);
            refused_.insert(name);
            server().RefuseNext(name);
        } else if (roll < 96) {
            const std::string& name = AnyCommand();
            Note("delay " + name);
            server().DelayNext(name, Between(0.5, 8));
        } else if (roll < 99) {
            Note("drop links");
            server().DropLinks();
            lastLinkFault_ = action_;
        } else if (!serverDown_) {
            Note("server down");
            server().GoDown();
            serverDown_ = true;
            downFor_ = 2 + Roll(20);
        }
        Pass(Between(0.02, 0.5));
    }

    void TapAButton() {
        std::vector<Element*> buttons;
        if (UI::GUI* gui = UI::GUI::active()) {
            CollectButtons(gui->rootNode(), buttons);
        }
        if (buttons.empty()) {
            Pass(0.5);
            return;
        }
        Element& button = *buttons.at(Roll(static_cast<int>(buttons.size())));
        Note("tap " + std::string(button.name()) + " on " + Describe());
        Hands::Tap(button);
    }

    /// As a game left in the background, or a player who sets the date forward.
    void JumpTheClock() {
        if (Roll(2) == 0) {
            const double seconds = Between(1, 600);
            Note(fmt::format("a frame of {} s", seconds));
            Step(seconds);
            // A load that the jump overtook counts from here.
            loadingSince_ = clock().monotonicTime();
        } else {
            const double seconds = Between(60, 3 * 86400);
            Note(fmt::format("the date on by {} s", seconds));
            clock().SetWallTime(clock().wallTime() + seconds);
        }
    }

    std::mt19937_64 random_{seed_};
    std::uint64_t action_ = 0;
    std::set<std::string> refused_;
    bool serverDown_ = false;
    int downFor_ = 0;
    std::uint64_t lastLinkFault_ = 0;
    std::deque<std::string> history_;
    double loadingSince_ = 0;
};

TEST_F(MonkeyJourney, LeavesEveryScreenWithTheServersBalances) {
    StartAs(players::Veteran().WithSilver(20000).WithGold(2000).WithKeys(20));
    Run();
    if (HasFailure()) {
        return;
    }
    GoHome();
    ExpectBalancesAsTheServer();
    CheckReports();
}

// Found by seed 2 at action 281: the new session drops the claim, which the race waited for for ever.
TEST_F(MonkeyJourney, ARaceAskedForWhileTheServerIsDownReturnsToTheGarage) {
    StartAs(players::Veteran());
    server().GoDown();
    Tap("RaceButton");
    Pass(3);
    server().ComeUp();
    WaitForHome();
    ExpectReport("Connection broken");
    ExpectBalancesAsTheServer();
}

// Found by seed 777005 at action 6124: the server carried the finish out while the link broke, and its
// answer, which brings the next season, was lost. The hub went on offering the finish of the season that had
// ended, which the server refused.
TEST_F(MonkeyJourney, ASeasonFinishedWhileItsAnswerIsLostGivesWayToTheNext) {
    StartAs(players::Rookie());
    const int ended = Player().Season->seasonID;
    clock().Advance(Season::current().expireTime - Application::serverTime() + 2);
    WaitUntil([] { return Season::current().complited.value(); }, "the season's end");
    Tap("LevelBlock");
    server().DelayNext("season.finish", 1);
    Tap("finishButton");
    WaitUntil([this] { return server().TimesAnswered("season.finish") == 1; }, "the finish on the server");
    server().DropLinks();

    WaitUntil([ended] { return Player().Season->seasonID != ended; }, "the next season");
    WaitForHome();
    EXPECT_EQ(Season::current().id, Player().Season->seasonID.value());
    EXPECT_FALSE(Season::current().complited.value());
    EXPECT_EQ(server().player().season.season, Player().Season->seasonID.value());
    ExpectReport("Connection broken");
    ExpectBalancesAsTheServer();
}

}  // namespace
}  // namespace Tavro

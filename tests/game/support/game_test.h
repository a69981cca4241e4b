#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "tests/framework/support/scripted_server.h"
#include "tests/game/support/small_state.h"

namespace Tavro {

/// `Game` with a session on a server that the test plays. For any fixture that runs the framework.
class ScriptedGame {
public:
    explicit ScriptedGame(WatchedTest& test);
    ScriptedGame(const ScriptedGame&) = delete;
    ~ScriptedGame();

    /// Has the game load `state`.
    void Load();
    /// Accepts the oldest queued commands, one for each result. Gives the first as it was sent.
    Json ConfirmAll(const std::vector<Json>& results);
    Json Confirm(std::string_view result = "{}") { return ConfirmAll({J(result)}); }
    /// Fails the oldest queued command, which undoes them all.
    void Refuse();
    void Push(std::string_view event, std::string_view params) { server.Push(event, J(params)); }
    /// The methods of the queued commands, oldest first.
    static std::vector<std::string> Queued();

    Json& playerJson() { return state["playerState"]; }

    ScriptedServer server;
    /// May be edited until `Load`.
    Json state;

private:
    /// Lets time pass until the whole queue has been sent.
    Json CurrentBatch();

    WatchedTest& test_;
};

/// The model without screens, in English.
class GameTest : public FrameworkTest, public ScriptedGame {
protected:
    GameTest();
};

/// The states of a list of slots, stages or anything else with a `State`, in order.
template <class Items>
auto StatesOf(const Items& items) {
    std::vector<std::decay_t<decltype(items[0]->State.value())>> states;
    states.reserve(std::size(items));
    for (const auto& item : items) {
        states.push_back(item->State.value());
    }
    return states;
}

/// Everything about the player that a command can change, as text to compare.
std::string DescribePlayer();

}  // namespace Tavro

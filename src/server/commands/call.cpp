/*
 * Checks the arguments of a command and gathers the handlers of all areas into the one table in
 * which a batch looks up its commands. Get relies on GetNumber and that on GetID, so an argument
 * of the wrong kind or size is refused before it is narrowed.
 */
#include "server/commands/call.h"

#include <algorithm>

namespace Tavro::Server {
namespace {

constexpr int kMaxBatchDelay = 10;

}  // namespace

std::uint64_t Call::GetID(std::string_view key) const {
    Require(arguments[key].IsInteger());
    return arguments.GetUInt64(key);
}

int Call::issuedAt() const {
    // With the clock at 1000, a claimed 985 becomes 990, 995 stands, and 1005 becomes 1000.
    return std::clamp(arguments.GetInt("executeTime"), world.now() - kMaxBatchDelay, world.now());
}

int Call::GetNumber(std::string_view key, int max) const {
    const std::uint64_t number = GetID(key);
    // Compared at full width: if it were cast first, 4294967297 would pass as 1.
    Require(number <= static_cast<std::uint64_t>(max));
    return static_cast<int>(number);
}

CommandHandlers AllCommands() {
    // Built on the first call and kept, so every span returned covers the same vector. Execute
    // depends on that when it compares an iterator from one call with the end from another.
    static const std::vector<CommandHandler> all = [] {
        std::vector<CommandHandler> handlers;
        for (const CommandHandlers area :
             {CardCommands(), CarCommands(), ChestCommands(), ShopCommands(), RewardCommands(),
              QuestCommands(), RaceCommands(), ChampionshipCommands(), PlayerCommands(),
              LeaderboardCommands(), ClanCommands(), ChatCommands()}) {
            handlers.insert(handlers.end(), area.begin(), area.end());
        }
        return handlers;
    }();
    return all;
}

// An empty list goes under the key for several.
Json ChestsAnswer(Json::List granted) {
    return granted.size() == 1 ? Json::Map{{"chest", granted.front()}}
                               : Json::Map{{"chests", std::move(granted)}};
}

}  // namespace Tavro::Server

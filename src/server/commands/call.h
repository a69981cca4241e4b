#pragma once

#include <span>

#include "rules/protocol/answers.h"
#include "server/catalogue/catalogue.h"
#include "server/world/world.h"

namespace Tavro::Server {

class Matchmaker;

/// One command of a player, being executed in a transaction of its own. A handler checks it with `Require`,
/// changes the player, and returns the figures by which the game checks what it predicted.
struct Call {
    World& world;
    const Catalogue& catalogue;
    Matchmaker& matchmaker;
    Player& player;
    const Json& arguments;
    /// The server's address, as this player reaches it.
    std::string_view host;
    /// The player's own address on its link, from which its race datagrams must come.
    std::string_view peer;

    /// An argument as an int or an enumerator. Refuses the command if it is missing or does not fit.
    template <class T = int>
    T Get(std::string_view key) const {
        return static_cast<T>(GetNumber(key, sizeof(T) == 1 ? 255 : 0x7fffffff));
    }

    std::uint64_t GetID(std::string_view key) const;
    /// When the player acted. A batch waits a few seconds in the game, and its word is taken for that long.
    int issuedAt() const;

private:
    int GetNumber(std::string_view key, int max) const;
};

/// The answer of a command that the rules can turn down without failing it.
inline Json Success(bool isSuccess) {
    return Json::Map{{Protocol::CommandAnswers::kSuccess, isSuccess ? 1 : 0}};
}

/// Granted chests in a command's answer, which has one key for a single chest and another for several.
Json ChestsAnswer(Json::List granted);

struct CommandHandler {
    std::string_view name;
    Json (*run)(Call&);
};

using CommandHandlers = std::span<const CommandHandler>;

CommandHandlers AllCommands();

CommandHandlers CardCommands();
CommandHandlers CarCommands();
CommandHandlers ChestCommands();
CommandHandlers ShopCommands();
CommandHandlers RewardCommands();
CommandHandlers QuestCommands();
CommandHandlers RaceCommands();
CommandHandlers ChampionshipCommands();
CommandHandlers PlayerCommands();
CommandHandlers LeaderboardCommands();
CommandHandlers ClanCommands();
CommandHandlers ChatCommands();

}  // namespace Tavro::Server

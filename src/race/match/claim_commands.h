#pragma once

#include "commands/game_command.h"
#include "commands/player_commands.h"
#include "rules/protocol/methods.h"

namespace Tavro {

class MatchData;

/// Asks the server for a race. Each kind of match names its own method and parameters. The answer holds the
/// player's claim; the opponent and the race server follow as pushed events.
class Create_Claim final : public GameCommand {
public:
    Create_Claim(MatchData& match, std::string name, Json::Map params = {});

private:
    void Confirm(const Json& result, CommandManager& commander) override;
    void Revert() override;
    /// A claim that leaves the queue unanswered, as when a new session drops it, is refused: the match
    /// would wait for it for ever.
    void LeftQueue() override;

    Ref<MatchData> match_;
    bool settled_ = false;
};

/// Withdraws the player's claim while it is still unmatched.
class CancelClaim final : public GameCommand {
public:
    CancelClaim() : GameCommand(Protocol::Methods::RaceMmrCancel) {}

    Reply<> onSuccess{this, Protocol::Methods::RaceMmrCancel};
    /// The server holds no unmatched claim of the player's: it has been matched, or it is gone.
    Reply<> onNothingToCancel{this, Protocol::Methods::RaceMmrCancel};

private:
    void Confirm(const Json& result, CommandManager& commander) override;
};

}  // namespace Tavro

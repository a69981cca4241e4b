/*
 * Brings the outcome of a claim back to its match as registered or refused, whether it was
 * answered, reverted or dropped from the queue. Cancelling merely picks one of two replies.
 */
#include "race/match/claim_commands.h"

#include <utility>

#include "race/match/match_data.h"
#include "rules/protocol/answers.h"

namespace Tavro {

Create_Claim::Create_Claim(MatchData& match, std::string name, Json::Map params)
    : GameCommand(std::move(name), std::move(params)), match_(match) {}

void Create_Claim::Confirm(const Json& result, CommandManager& /*commander*/) {
    settled_ = true;
    if (std::optional<std::string> error = result.TryGetString(Protocol::CommandAnswers::kError)) {
        return match_->SetAsRefused(std::move(*error));
    }
    // The claim is filled in before the signal goes out, as the match knows its server events by
    // the claim's id.
    match_->PlayerClaim.ParseData(result.GetJSON("claim"));
    match_->SetAsRegistred();
}

void Create_Claim::Revert() {
    settled_ = true;
    match_->SetAsRefused();
}

void Create_Claim::LeftQueue() {
    GameCommand::LeftQueue();
    // Refuses only if neither Confirm nor Revert has settled the claim.
    if (!std::exchange(settled_, true) && !match_->removed()) {
        match_->SetAsRefused();
    }
}

void CancelClaim::Confirm(const Json& result, CommandManager& /*commander*/) {
    if (result.GetInt(Protocol::CommandAnswers::kSuccess) != 0) {
        return onSuccess();
    }
    onNothingToCancel();
}

}  // namespace Tavro

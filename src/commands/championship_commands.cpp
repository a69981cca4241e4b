/*
 * Enters the player in championships, fetches their top lists and claims their rewards. Nothing is
 * changed in an Apply here: the championship is updated in Confirm, once the server has agreed. An
 * answer can arrive and still say no, so the commands with replies read its success value first
 * and raise either onFailed or onSuccess. Costs and rewards are registered as instructions in the
 * constructors.
 */
#include "commands/championship_commands.h"

#include "catalogues/numbered_members.h"
#include "commands/meta/championship.h"
#include "game/instructions.h"
#include "game/player/career.h"
#include "game/player/player_state.h"
#include "rules/protocol/answers.h"
#include "rules/protocol/arguments.h"
#include "rules/protocol/methods.h"

namespace Tavro {

PreregistratePlayer::PreregistratePlayer(Championship& championship)
    : GameCommand(Protocol::Methods::ChampsPreregistrate,
                  {{Protocol::ChampionshipArguments::kChampionship, championship.id}}),
      championship_(championship) {}

void PreregistratePlayer::Confirm(const Json& result, CommandManager& /*commander*/) {
    // Zero means that the server turned the player down. The championship is then left as it was,
    // and the early return keeps onSuccess from being raised as well.
    if (result.GetInt(Protocol::CommandAnswers::kSuccess) == 0) {
        return onFailed();
    }
    championship_->SetPlayerPreregistred();
    onSuccess();
}

ParticipateDrag::ParticipateDrag(Championship& championship, CarPrefabID car)
    : GameCommand(Protocol::Methods::ChampsParticipate,
                  {{Protocol::ChampionshipArguments::kChampionship, championship.id},
                   {Protocol::ChampionshipArguments::kPool, championship.pool},
                   {Protocol::ChampionshipArguments::kConfig,
                    Json::Map{{Protocol::ChampionshipArguments::kCar, car}}}}),
      championship_(championship) {
    // The price is taken from the championship at construction, so a later change of ticketsCost
    // does not reach this command.
    RegisterInstruction(TicketsSpend(championship.ticketsCost));
}

void ParticipateDrag::Confirm(const Json& result, CommandManager& /*commander*/) {
    if (result.GetInt(Protocol::CommandAnswers::kSuccess) == 0) {
        return onFailed();
    }
    const Json& part = result.GetJSON("part");
    const DragParticipant participant = DragParticipant::Parse(part);
    // The entry is stored before onSuccess, so a listener already finds it in the championship.
    // The career's list gets the id only after the listeners have run.
    championship_->SetPlayerParticipant(participant);
    onSuccess(participant, part.GetInt("tFiltredCards"), part.GetInt("lFiltredCards"));
    Player().Career->Champoinships->AddChamps(championship_->id);
}

GetTopList::GetTopList(const Championship& championship, int topLenght)
    : GameCommand(Protocol::Methods::ChampsGetToplist,
                  {{Protocol::ChampionshipArguments::kChampionship, championship.id},
                   {Protocol::ChampionshipArguments::kPool, championship.pool},
                   {Protocol::ChampionshipArguments::kTopLength, topLenght}}) {}

void GetTopList::Confirm(const Json& result, CommandManager& /*commander*/) {
    const Json* top = result.TryGetJSON("top");
    // An answer without a list counts as a failure. A list with no entries is a success, and its
    // listeners get an empty vector.
    if (result.GetInt(Protocol::CommandAnswers::kSuccess) == 0 || !top) {
        return onFailed();
    }
    std::vector<DragParticipant> participants;
    for (const Json* entry : NumberedMembers(*top, "")) {
        participants.push_back(DragParticipant::Parse(*entry));
    }
    onSuccess(participants);
}

TakeChampionshipReward::TakeChampionshipReward(const Championship& championship,
                                               const std::vector<Reward>& rewards)
    : GameCommand("championship.get.reward", {{"cid", championship.id}}) {
    // Registers one instruction per reward, in the order given; for an empty list the command
    // carries the request alone.
    for (const Reward& reward : rewards) {
        RegisterInstruction(reward.GetInstruction());
    }
}

}  // namespace Tavro

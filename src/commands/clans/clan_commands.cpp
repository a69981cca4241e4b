/*
 * Applies the server's answers about clans to `PlayerClan` and hands the outcome to whoever sent
 * the command. Most commands change the clan only in `Confirm`, once the server has answered.
 * Leaving is the exception: it takes effect in `Apply`, so it must remember enough to be undone.
 */
#include "commands/clans/clan_commands.h"

#include "game/player/player_clan.h"
#include "game/player/player_state.h"
#include "rules/protocol/answers.h"
#include "rules/protocol/arguments.h"

namespace Tavro {

SaveClan::SaveClan(std::string name, const ClanConfig& config)
    : GameCommand(std::move(name),
                  {{Protocol::ClanArguments::kConfig,
                    Json::Map{{Protocol::ClanArguments::kName, config.name},
                              {Protocol::ClanArguments::kInfo, config.info},
                              {Protocol::ClanArguments::kPrivacy, config.privacy},
                              {Protocol::ClanArguments::kRatingThreshold, config.ratingThreshold}}}}) {}

void SaveClan::Confirm(const Json& result, CommandManager& commander) {
    if (const auto error = result.GetEnum<ClanSaveError>(Protocol::CommandAnswers::kError);
        error != ClanSaveError::none) {
        // Gives back what `Apply` took before the window hears of the failure. Editing a clan has
        // moved no figures.
        predicted.Refund(commander);
        return onFailed(error);
    }
    Saved(result, commander);
    onSuccess();
}

void CreateClan::Saved(const Json& result, CommandManager& commander) {
    Player().ClanInfo->Join(ClanTitleInfo::Parse(result.GetJSON("newClan")), ClanRole::head);
    // Compares the predicted silver with the amount that the server names.
    predicted.Check(Figure::silver, result.GetInt(Protocol::CommandAnswers::kSilver), commander);
}

void DeleteClan::Succeeded() {
    Player().ClanInfo->Leave();
}

void JoinAClan::Confirm(const Json& result, CommandManager& /*commander*/) {
    Player().ClanInfo->Join(ClanTitleInfo::Parse(result.GetJSON("clanInfo")), ClanRole::newbie);
}

void LeaveClan::Apply() {
    PlayerClan& clan = *Player().ClanInfo;
    // Both must be copied before `Leave`, since `Revert` has no other source for them. The player
    // must be in a clan here.
    pastClan_ = clan.current.value();
    pastRecord_ = clan.participant.value();
    clan.Leave();
}

void LeaveClan::Revert() {
    Player().ClanInfo->ChangeClan(pastClan_, pastRecord_);
}

void SearchClan::Confirm(const Json& result, CommandManager& /*commander*/) {
    // An answer without the array is a failed search; one with an empty array succeeded and found
    // nothing.
    onComplited(
        {result.TryGetArray("clans") != nullptr, result.GetArray("clans").ParseToArray<ClanShortData>()});
}

void GetClanInfo::Confirm(const Json& result, CommandManager& /*commander*/) {
    // An answer without a place yields `kNoPlace`.
    onDataReady({result.GetJSON("clanInfo"), result.GetInt("topPlace", ClanFullData::kNoPlace)});
}

void MemberCommand::Confirm(const Json& result, CommandManager& /*commander*/) {
    // Only an explicit 0 is a refusal; an answer that lacks the field counts as success.
    const bool success = result.GetInt(Protocol::CommandAnswers::kSuccess, 1) != 0;
    if (success) {
        Succeeded();
    }
    onResult(success);
}

void KickFromClan::Succeeded() {
    Player().ClanInfo->MemberLeft(uid_);
}

void ChangeRole::Succeeded() {
    Player().ClanInfo->MemberRoleChanged(uid_, role_);
}

void ClanTransfer::Succeeded() {
    // The player gives up the headship here and so stays on as vice head; `HeadChanged` then deals
    // with the two members.
    Player().ClanInfo->ChangeRole(ClanRole::viceHead);
    Player().ClanInfo->HeadChanged(oldHead_, newHead_);
}

}  // namespace Tavro

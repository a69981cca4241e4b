/*
 * Holds the player's own clan membership and applies changes from the full state, clan commands
 * and pushed donations. Joining, leaving and a parsed clan all go through ChangeClan, which keeps
 * the chat, the player's record and the title in step. The Member and Head methods store nothing
 * here: they only raise signals for whoever shows a member list.
 */
#include "game/player/player_clan.h"

#include "core/json.h"
#include "game/game.h"
#include "game/model_requests.h"
#include "game/player/common_data.h"
#include "game/player/player_cards.h"
#include "game/player/player_state.h"
#include "game/server_events.h"
#include "rules/protocol/events.h"
#include "rules/protocol/grant_events.h"

namespace Tavro {

PlayerClan::PlayerClan() {
    OnServerEvent(Protocol::CardsDonated::kName, {this, &PlayerClan::DonationAccepted});
    // The chat tells of these.
    for (const char* event :
         {Protocol::Events::ClanKicked, Protocol::Events::ClanInvited, Protocol::Events::ClanRemaned}) {
        OnServerEvent(event, {this, [] {}});
    }
}

// With a clanID of 0 the membership is left as it is, and only the two numbers are read.
void PlayerClan::Parse(const Json& source) {
    if (source.GetUInt64("clanID") != 0) {
        ParticipantDesc record;
        record.Parse(source.GetJSON("part"));
        ChangeClan(ClanTitleInfo::Parse(source.GetJSON("clan")), record);
    }
    nextRequest.SetValue(source.GetInt("nextRequest"));
    totalDonation.SetValue(source.GetInt("totalDonation"));
}

void PlayerClan::ChangeClan(const ClanTitleInfo& title, const std::optional<ParticipantDesc>& record) {
    // Compared before `current` is set, as afterwards the ids would match. A new title for the
    // same clan keeps the running chat.
    if (title.clanID != current.value().clanID) {
        Game::requests().ReplaceChat(chat_, !title.isEmpty());
    }
    // An empty title drops any record passed with it, so there is never a record without a clan.
    participant.SetValue(title.isEmpty() ? std::nullopt : record);
    current.SetValue(title);
}

void PlayerClan::Join(const ClanTitleInfo& title, ClanRole role) {
    const CommonData& common = *Player().Common;
    ChangeClan(title, ParticipantDesc{{Player().Uid(), common.name, common.rating, true, title.name}, role});
}

void PlayerClan::ChangeRole(ClanRole role) {
    // Edits a copy and sets it whole, so that the change goes through the observable. Without a
    // clan nothing happens.
    if (std::optional<ParticipantDesc> record = participant.value()) {
        record->role = role;
        participant.SetValue(record);
    }
}

void PlayerClan::MemberJoined(const ShortPlayerDesc& member) const {
    EvensManager::Execute(onMemberJoined, member, "clan.memberJoined");
}

void PlayerClan::MemberLeft(std::uint64_t uid) const {
    EvensManager::Execute(onMemberLeft, uid, "clan.memberLeft");
}

void PlayerClan::MemberRoleChanged(std::uint64_t uid, ClanRole role) const {
    EvensManager::Execute(onMemberRoleChanged, {uid, role}, "clan.memberRoleChanged");
}

// The old head steps down first, so a list that follows the signals never shows two heads. The
// player's own record is not touched.
void PlayerClan::HeadChanged(std::uint64_t oldHead, std::uint64_t newHead) const {
    MemberRoleChanged(oldHead, ClanRole::viceHead);
    MemberRoleChanged(newHead, ClanRole::head);
}

void PlayerClan::DonationAccepted(const Json& params) {
    const auto donated = Protocol::CardsDonated::Read(params);
    if (PlayerOwnedCard* card = Player().Cards->storage.GetCard(donated.card)) {
        card->IncremenrCount(donated.count);
    }
    // The request progresses even when the storage lacks the card, but only with a chat running
    // and a request named.
    if (chat_ && donated.request) {
        Game::requests().RequestProgressed(*chat_, *donated.request, donated.received);
    }
}

}  // namespace Tavro

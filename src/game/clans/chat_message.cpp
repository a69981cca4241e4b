/*
 * Turns the server's JSON for the clan chat into typed messages and passes notices about members
 * on to the player's clan. MessagesBlock::Parse() hands each item to Message::Parse(), which picks
 * the content by the type number and yields nothing for kinds that are not shown or not known. A
 * card request also works out, from the local player's state, how much that player may give and
 * has given. Parsing announces nothing to the clan; that takes a separate call of ExecuteAction().
 */
#include "game/clans/chat_message.h"

#include "catalogues/cards.h"
#include "catalogues/catalogue_entry.h"
#include "core/json.h"
#include "game/player/common_data.h"
#include "game/player/player_clan.h"
#include "game/player/player_state.h"
#include "rules/cards/card_prefab.h"

namespace Tavro {
namespace {

// The limit follows the card's tier and maxArenaIndex. At an index of 7 it is 1 for an epic card,
// 7 / 5 + 2 = 3 for a rare one and 7 + 3 = 10 for a common one. Another tier, or an unknown card,
// gives 0.
int DonationLimit(const CatalogueEntry& request, CardID id) {
    const CardPrefab* card = Cards::GetPrefab(id);
    if (!card && request.Contains("card")) {
        request.Report("card", "is no card this game knows");
    }
    const int arena = Player().Common->maxArenaIndex;
    switch (card ? card->Tier : CardTier::none) {
        case CardTier::epic: return 1;
        case CardTier::rare: return arena / 5 + 2;
        case CardTier::common: return arena + 3;
        default: return 0;
    }
}

int OwnDonation(const CatalogueEntry& request) {
    for (const CatalogueEntry& donor : request.Items("dntr", "donor")) {
        if (donor.UInt64("uid") == Player().Uid()) {
            return donor.Int("cnt");
        }
    }
    return 0;
}

/// The role comes as its number or as its name.
ClanRole NewRole(const CatalogueEntry& message) {
    // A text that names no role falls through to the reading below, as a number does.
    if (const Json& role = message.source()["newRole"]; role.IsString()) {
        if (const std::optional<ClanRole> named = EnumFromName<ClanRole>(role.AsString())) {
            return *named;
        }
    }
    return message.Declared<ClanRole>("newRole", Presence::required);
}

// There is one overload for each kind and no catch-all, so a kind added to the variant does not
// compile until it is handled here. A kick is passed on as a leave.
struct MemberNotifier {
    const PlayerClan& clan;

    void operator()(const PlayerMessage&) const {}
    void operator()(const CardRequestMesage&) const {}
    void operator()(const SystemJoin& notice) const { clan.MemberJoined(notice.participant); }
    void operator()(const SystemLeave& notice) const { clan.MemberLeft(notice.participant.uid); }
    void operator()(const SystemKicked& notice) const { clan.MemberLeft(notice.kicked.uid); }
    void operator()(const SystemChangeRole& notice) const {
        clan.MemberRoleChanged(notice.changed.uid, notice.newRole);
    }
    void operator()(const SystemTransferClanHead& notice) const {
        clan.HeadChanged(notice.admin.uid, notice.changed.uid);
    }
};

}  // namespace

CardRequestData::CardRequestData(const Json& source)
    : CardRequestData(CatalogueEntry("card request", source)) {}

// Members are initialised in the order of their declaration, so cardID has to stay declared ahead
// of donationLimit, which reads it.
CardRequestData::CardRequestData(const CatalogueEntry& source)
    : requestID(source.Int("id")),
      cardID(static_cast<CardID>(source.Int("card"))),
      targetCount(source.Int("tcnt")),
      donationLimit(DonationLimit(source, cardID)),
      currentCount("carRequestProgress", source.Int("cnt")),
      currentDonated("carRequestMyDonation", OwnDonation(source)) {}

std::optional<Message> Message::Parse(const Json& json) {
    const CatalogueEntry source("clan chat message " + json.GetString("id"), json);
    const auto player = [&](std::string_view key) { return ShortPlayerDesc::Parse(source.Map(key)); };
    const auto message = [&](auto content) {
        return Message{source.Int("id"), source.Int("time"), std::move(content)};
    };
    // The cast is unchecked, so a number outside the enum matches no case and ends up below the
    // switch.
    const auto type = static_cast<MessageType>(source.Int("type", Presence::required));
    switch (type) {
        case MessageType::playerMessage: return message(PlayerMessage{player("a"), source.Text("text")});
        case MessageType::cardRequest:
            return message(CardRequestMesage{
                player("a"), Make<CardRequestData>(CatalogueEntry(source.name() + " request",
                                                                  source.Map("r", Presence::required)))});
        case MessageType::particepantJoin: return message(SystemJoin{player("prt")});
        case MessageType::particepantLeave: return message(SystemLeave{player("prt")});
        case MessageType::particepantKick: return message(SystemKicked{player("adm"), player("kkd")});
        case MessageType::particepantChangeRole:
            return message(SystemChangeRole{player("adm"), player("changed"), NewRole(source)});
        case MessageType::particepantClanHeadTransfer:
            return message(SystemTransferClanHead{player("adm"), player("changed")});
        // The chat shows neither invitations nor approvals.
        case MessageType::particepantInvite:
        case MessageType::particepantApprove: return std::nullopt;
    }
    if (source.Contains("type")) {
        source.Report("type", "is no kind of message");
    }
    return std::nullopt;
}

float Message::guiHaight() const {
    if (std::holds_alternative<PlayerMessage>(kind)) {
        return 0.145f;
    }
    return std::holds_alternative<CardRequestMesage>(kind) ? 0.2f : 0.115f;
}

void Message::ExecuteAction() const {
    // ClanInfo is dereferenced whatever the kind, even for those that announce nothing, so it has
    // to be set.
    std::visit(MemberNotifier{*Player().ClanInfo}, kind);
}

void MessagesBlock::Parse(const Json& source) {
    const CatalogueEntry block("clan chat block", source);
    blockID = block.Int("id");
    for (const Json& item : block.List("msg")) {
        // Appends to what is already there. Skipped kinds leave no trace, so maxMessageID() may be
        // lower than the last id sent.
        if (std::optional<Message> message = Message::Parse(item)) {
            messages.push_back(std::move(*message));
        }
    }
}

}  // namespace Tavro

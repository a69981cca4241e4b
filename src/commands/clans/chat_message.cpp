/*
 * Turns the server's JSON for the clan chat into typed messages and passes the clan events among
 * them on to `PlayerClan`. `MessagesBlock::Parse` gives each item to `Message::Parse`, which picks
 * the content by the type field; an item of an unknown type is dropped. The content is a variant,
 * and both the bubble's height and the follow-up action depend on the alternative it holds. A card
 * request also works out what the reading player may give and has given so far.
 */
#include "commands/clans/chat_message.h"

#include "core/json.h"
#include "game/player/common_data.h"
#include "game/player/player_clan.h"
#include "game/player/player_state.h"
#include "race/cards/cards.h"
#include "rules/cards/card_prefab.h"

namespace Tavro {
namespace {

// Grows with the highest arena for rare and common cards: at `maxArenaIndex` 12 an epic card
// allows 1, a rare one 12 / 5 + 2 = 4 and a common one 15. A card without a prefab, or of another
// tier, allows 0.
int DonationLimit(CardID id) {
    const CardPrefab* card = Cards::GetPrefab(id);
    const int arena = Player().Common->maxArenaIndex;
    switch (card ? card->Tier : CardTier::none) {
        case CardTier::epic: return 1;
        case CardTier::rare: return arena / 5 + 2;
        case CardTier::common: return arena + 3;
        default: return 0;
    }
}

int OwnDonation(const Json& donors) {
    for (const Json& donor : donors) {
        if (donor.GetUInt64("uid") == Player().Uid()) {
            return donor.GetInt("cnt");
        }
    }
    // A player who is not among the donors has given nothing yet.
    return 0;
}

/// The role comes as its number or as its name.
ClanRole NewRole(const Json& source) {
    // The name is tried first, and the number counts only if no role has that name.
    return EnumFromName<ClanRole>(source.GetString("newRole")).value_or(source.GetEnum<ClanRole>("newRole"));
}

// `std::visit` needs an overload for every alternative, so a new kind of message must be handled
// here too, if only by an empty body.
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

// `donationLimit` is computed from `cardID`, so the class must declare `cardID` first: members are
// initialised in the order of their declaration.
CardRequestData::CardRequestData(const Json& source)
    : requestID(source.GetInt("id")),
      cardID(source.GetEnum<CardID>("card")),
      targetCount(source.GetInt("tcnt")),
      donationLimit(DonationLimit(cardID)),
      currentCount("carRequestProgress", source.GetInt("cnt")),
      currentDonated("carRequestMyDonation", OwnDonation(source.GetArray("dntr"))) {}

std::optional<Message> Message::Parse(const Json& source) {
    const auto player = [&](std::string_view key) { return ShortPlayerDesc::Parse(source.GetJSON(key)); };
    const auto message = [&](auto content) {
        return Message{source.GetInt("id"), source.GetInt("time"), std::move(content)};
    };
    switch (source.GetEnum<MessageType>("type")) {
        case MessageType::playerMessage: return message(PlayerMessage{player("a"), source.GetString("text")});
        case MessageType::cardRequest:
            return message(CardRequestMesage{player("a"), Make<CardRequestData>(source.GetJSON("r"))});
        case MessageType::particepantJoin: return message(SystemJoin{player("prt")});
        case MessageType::particepantLeave: return message(SystemLeave{player("prt")});
        case MessageType::particepantKick: return message(SystemKicked{player("adm"), player("kkd")});
        case MessageType::particepantChangeRole:
            return message(SystemChangeRole{player("adm"), player("changed"), NewRole(source)});
        case MessageType::particepantClanHeadTransfer:
            return message(SystemTransferClanHead{player("adm"), player("changed")});
        default: return std::nullopt;
    }
}

float Message::guiHaight() const {
    if (std::holds_alternative<PlayerMessage>(kind)) {
        return 0.145f;
    }
    return std::holds_alternative<CardRequestMesage>(kind) ? 0.2f : 0.115f;
}

void Message::ExecuteAction() const {
    // `ClanChat` runs this for messages that arrive as updates, not for the history it loads at
    // the start.
    std::visit(MemberNotifier{*Player().ClanInfo}, kind);
}

void MessagesBlock::Parse(const Json& source) {
    blockID = source.GetInt("id");
    for (const Json& item : source.GetArray("msg")) {
        if (std::optional<Message> message = Message::Parse(item)) {
            messages.push_back(std::move(*message));
        }
    }
}

}  // namespace Tavro

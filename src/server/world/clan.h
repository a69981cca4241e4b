#pragma once

#include "rules/meta/clan_ids.h"
#include "server/world/player.h"

namespace Tavro::Server {

struct ClanMember {
    ClanRole role = ClanRole::newbie;
    /// Cards given in the week with this number.
    int week = 0;
    int weekDonation = 0;
};

struct CardRequest {
    CardID card = CardID::none;
    int wanted = 0;
    std::map<PlayerID, int> donations;

    int received() const;
};

struct ChatMessage {
    /// Counted from 1 within the clan. A card request goes by the id of its message.
    int id = 0;
    int time = 0;
    MessageType type = MessageType::playerMessage;
    PlayerID author = 0;
    /// Whom the author expelled, promoted or made head.
    PlayerID subject = 0;
    ClanRole role = ClanRole::none;
    std::string text;
    CardRequest request;
};

struct Clan {
    static constexpr std::size_t kMaxMembers = 50;

    ClanID id = 0;
    std::string name;
    std::string info;
    ClanPrivacy privacy = ClanPrivacy::open;
    int ratingThreshold = 0;
    int region = 0;
    std::map<PlayerID, ClanMember> members;
    /// The latest messages, oldest first.
    std::vector<ChatMessage> chat;

    /// `none` for someone who is no member.
    ClanRole RoleOf(PlayerID player) const;
    bool Admits(const Player& player) const;
    int lastMessageID() const { return chat.empty() ? 0 : chat.back().id; }
    /// Gives the message its id.
    void Post(ChatMessage message);
};

}  // namespace Tavro::Server

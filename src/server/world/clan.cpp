/*
 * Answers who belongs to a clan and who may join, and keeps its chat numbered and within a fixed
 * length.
 */
#include "server/world/clan.h"

namespace Tavro::Server {
namespace {

constexpr std::size_t kChatLength = 60;

}  // namespace

int CardRequest::received() const {
    int total = 0;
    for (const auto& [donor, count] : donations) {
        total += count;
    }
    return total;
}

ClanRole Clan::RoleOf(PlayerID player) const {
    const auto member = members.find(player);
    return member != members.end() ? member->second.role : ClanRole::none;
}

bool Clan::Admits(const Player& player) const {
    return privacy != ClanPrivacy::closed && members.size() < kMaxMembers && player.rating >= ratingThreshold;
}

void Clan::Post(ChatMessage message) {
    // The id follows the newest message rather than the chat's size, so numbers do not repeat once
    // old messages are dropped.
    message.id = lastMessageID() + 1;
    chat.push_back(std::move(message));
    if (chat.size() > kChatLength) {
        chat.erase(chat.begin());
    }
}

}  // namespace Tavro::Server

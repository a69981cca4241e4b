#pragma once

#include <cstdint>
#include <vector>

#include "game/player/player_state_component.h"

namespace Tavro {

enum class NotificationType { unknown, invite };

/// The only kind of mail there is.
struct InviteToClan {
    int id = 0;
    std::uint64_t clanID = 0;
};

class Mailbox final : public PlayerStateComponent {
public:
    Mailbox();

    /// Throws for mail of an unknown kind.
    void Parse(const Json& source) override;
    /// Everything up to this id counts as read.
    void SetReadedMessage(int id);

    /// In the order of arrival.
    const std::vector<InviteToClan>& notiffications() const { return notiffications_; }

    Observable<int, Mailbox> unreadCount{"unreadNotificationCount"};

private:
    void Add(const Json& source);
    void Recount();

    std::vector<InviteToClan> notiffications_;
    int lastRead_ = 0;
};

}  // namespace Tavro

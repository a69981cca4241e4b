/*
 * Collects clan invites from the profile and from server events through Add, and keeps the count
 * of unread ones in step.
 */
#include "game/player/mailbox.h"

#include <algorithm>
#include <stdexcept>

#include "core/json.h"
#include "game/server_events.h"
#include "rules/protocol/grant_events.h"

namespace Tavro {

Mailbox::Mailbox() {
    OnServerEvent(
        Protocol::NotificationAdded::kName,
        {this, [this](const Json& params) { Add(Protocol::NotificationAdded::Read(params).notification); }});
}

void Mailbox::Parse(const Json& source) {
    // This must come before the loop, because each Add recounts against it.
    lastRead_ = source.GetInt("lastRead");
    for (const Json& notification : source.GetArray("list")) {
        Add(notification);
    }
}

void Mailbox::SetReadedMessage(int id) {
    lastRead_ = id;
    Recount();
}

void Mailbox::Add(const Json& source) {
    if (source.GetEnum<NotificationType>("type") != NotificationType::invite) {
        throw std::runtime_error("Unknown notificattion");
    }
    notiffications_.push_back({source.GetInt("id"), source.GetUInt64("cid")});
    Recount();
}

void Mailbox::Recount() {
    // Counts afresh each time: ids 3, 5 and 8 with a last read id of 5 give 1, whatever their
    // order.
    const auto unread =
        std::ranges::count_if(notiffications_, [this](const auto& mail) { return mail.id > lastRead_; });
    unreadCount.SetValue(static_cast<int>(unread));
}

}  // namespace Tavro

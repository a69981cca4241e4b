#pragma once

#include <string>
#include <vector>

#include "game/clans/chat_message.h"

namespace YarroSDK {
class Timer;
}

namespace Tavro {

class ChatCommand;
class RequestCard;

/// The chat of the player's clan, which `PlayerClan` holds. The server pushes nothing for it, so it polls:
/// ever more rarely while nobody speaks.
class ClanChat final : public Object {
public:
    ClanChat();

    /// Polls now, and then hands over the last messages.
    void ForcedUpdate(Callback<const std::vector<Message>&> onReady = {});
    void SendMessage(const std::string& text);
    Ref<RequestCard> SendCardRequest(CardID card);
    /// The player's own request has been given to, by someone else: its bubble shows the new total.
    void RequestProgressed(int requestID, int received);
    void Remove() override;

    const std::vector<MessagesBlock>& blocks() const { return blocks_; }
    /// Those of the last two blocks, oldest first.
    std::vector<Message> GetLastMessages() const;
    /// The id of the newest message held.
    int lastReadedMessage() const { return lastReadedMessage_; }

    /// Comes before the new messages' actions.
    Signal<const std::vector<Message>&> onMessagesComming;

private:
    template <class Kind, class... Args>
    Ref<Kind> SendAndFollow(const Args&... args);
    void SetHistory(const std::vector<MessagesBlock>& history);
    void ApplyUpdates(const ChatUpdates& updates);
    void Poll();
    void AdjustPollDelay() const;

    std::vector<MessagesBlock> blocks_;
    int lastReadedMessage_ = 0;
    Ref<Timer> pollTimer_;
};

}  // namespace Tavro

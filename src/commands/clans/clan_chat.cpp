/*
 * Keeps the clan's messages in blocks and brings them up to date from the answers to its own
 * commands. The constructor asks for the history, and a repeating timer then polls. Polls, posts
 * and card requests alike send the last id held, and their answers all end in `ApplyUpdates`,
 * which stores what is new, raises the signal and runs the messages' actions. After each timed
 * poll the delay is reset or stretched, depending on how fresh the newest message is.
 */
#include "commands/clans/clan_chat.h"

#include <algorithm>

#include "commands/clans/chat_commands.h"
#include "framework/application.h"
#include "framework/timer.h"

namespace Tavro {
namespace {

// Seconds.
constexpr float kShortestPollDelay = 10;
// The delay stops growing once it has reached this, so the last step may pass it: 10, 15, 22.5 and
// so on to about 2919, then about 4379.
constexpr float kLongPollDelay = 3600;
constexpr int kLivelyFor = 30;

constexpr float kBackOff = 1.5f;

}  // namespace

ClanChat::ClanChat()
    : pollTimer_(Timer::Repeat(kShortestPollDelay, {this, &ClanChat::Poll}, "UpdateChatTimer")) {
    Send<StartChating>()->onReady = {this, &ClanChat::SetHistory};
}

template <class Kind, class... Args>
Ref<Kind> ClanChat::SendAndFollow(const Args&... args) {
    // The reply can be set after sending, because no answer comes before the next frame.
    Ref<Kind> command = Send<Kind>(lastReadedMessage_, args...);
    command->onChatUpdate = {this, &ClanChat::ApplyUpdates};
    return command;
}

void ClanChat::ForcedUpdate(Callback<const std::vector<Message>&> onReady) {
    SendAndFollow<UpdateChat>()->onReady = {
        this, [this, onReady = std::move(onReady)] { onReady(GetLastMessages()); }};
}

void ClanChat::SendMessage(const std::string& text) {
    SendAndFollow<ChatPost>(text);
}

Ref<RequestCard> ClanChat::SendCardRequest(CardID card) {
    return SendAndFollow<RequestCard>(card);
}

void ClanChat::Remove() {
    // Without this the repeating timer would go on calling `Poll` after the removal.
    Timer::Cancel(pollTimer_);
    Object::Remove();
}

std::vector<Message> ClanChat::GetLastMessages() const {
    std::vector<Message> messages;
    // With fewer than two blocks this starts at the first one, and with none the loop does not
    // run.
    for (auto block = blocks_.end() - std::min<std::ptrdiff_t>(2, std::ssize(blocks_));
         block != blocks_.end(); ++block) {
        messages.insert(messages.end(), block->messages.begin(), block->messages.end());
    }
    return messages;
}

void ClanChat::RequestProgressed(int requestID, int received) {
    for (const MessagesBlock& block : blocks_) {
        for (const Message& message : block.messages) {
            const auto* request = std::get_if<CardRequestMesage>(&message.kind);
            if (request && request->request->requestID == requestID) {
                // Pushes may overtake one another; the total only grows.
                if (received > request->request->currentCount) {
                    // `received` is the new total, not an increment.
                    request->request->ChangeCount(received);
                }
                return;
            }
        }
    }
}

// Raises no signal and runs no actions: these messages tell of events that are already past.
void ClanChat::SetHistory(const std::vector<MessagesBlock>& history) {
    blocks_ = history;
    if (!blocks_.empty()) {
        lastReadedMessage_ = blocks_.back().maxMessageID();
    }
}

void ClanChat::ApplyUpdates(const ChatUpdates& updates) {
    if (!updates.consistent) {
        blocks_.clear();
    }
    std::vector<Message> added;
    for (const MessagesBlock& update : updates.blockUpdates) {
        const auto held = std::ranges::find(blocks_, update.blockID, &MessagesBlock::blockID);
        MessagesBlock& block =
            held != blocks_.end() ? *held : blocks_.emplace_back(MessagesBlock{update.blockID});
        for (const Message& message : update.messages) {
            // Commands sent close together carry the same last id, so their answers may overlap.
            // If the block ends at 57, an update with 56 to 58 adds only 58.
            if (block.messages.empty() || message.id > block.maxMessageID()) {
                block.messages.push_back(message);
                added.push_back(message);
            }
        }
    }
    // The blocks are already updated by now; only the signal and the actions are left out.
    if (added.empty() || removed()) {
        return;
    }
    lastReadedMessage_ = added.back().id;
    EvensManager::Execute(onMessagesComming, added, "chat.newMassages");
    std::ranges::for_each(added, &Message::ExecuteAction);
}

void ClanChat::Poll() {
    SendAndFollow<UpdateChat>()->onReady = {this, &ClanChat::AdjustPollDelay};
}

void ClanChat::AdjustPollDelay() const {
    if (!pollTimer_) {
        return;
    }
    const std::vector<Message> messages = GetLastMessages();
    // The newest message decides: one that is 25 seconds old brings back the 10 second delay,
    // while one of 31 seconds lets it grow by half.
    if (!messages.empty() && messages.back().time >= Application::serverTime() - kLivelyFor) {
        pollTimer_->SetDelay(kShortestPollDelay);
    } else if (pollTimer_->delay() < kLongPollDelay) {
        pollTimer_->SetDelay(pollTimer_->delay() * kBackOff);
    }
}

}  // namespace Tavro

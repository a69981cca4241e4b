#pragma once

#include <cstdint>

#include "commands/game_command.h"
#include "game/clans/chat_message.h"
#include "rules/protocol/arguments.h"
#include "rules/protocol/methods.h"

namespace Tavro {

class PlayerOwnedCard;

/// Loads the recent history.
class StartChating final : public GameCommand {
public:
    StartChating() : GameCommand(Protocol::Methods::ClansChatStart) {}

    Reply<const std::vector<MessagesBlock>&> onReady{this, Protocol::Methods::ClansChatStart};

private:
    void Confirm(const Json& result, CommandManager& commander) override;
};

/// Names the last message that the game holds, and gets those after it with its answer.
class ChatCommand : public GameCommand {
public:
    Reply<const ChatUpdates&> onChatUpdate{this, "clanChatUpdate"};

protected:
    ChatCommand(std::string name, int lastReaded, Json::Map params = {});

    void Confirm(const Json& result, CommandManager& commander) override;
};

class UpdateChat final : public ChatCommand {
public:
    explicit UpdateChat(int lastReaded) : ChatCommand(Protocol::Methods::ClansChatUpdate, lastReaded) {}

    /// Follows `onChatUpdate`.
    Reply<> onReady{this, Protocol::Methods::ClansChatUpdate};

private:
    void Confirm(const Json& result, CommandManager& commander) override;
};

class ChatPost final : public ChatCommand {
public:
    ChatPost(int lastReaded, const std::string& text)
        : ChatCommand(Protocol::Methods::ClansChatPost, lastReaded,
                      {{Protocol::ChatArguments::kText, text}}) {}
};

class RequestCard final : public ChatCommand {
public:
    RequestCard(int lastReaded, CardID card)
        : ChatCommand(Protocol::Methods::ClansChatCardRequest, lastReaded,
                      {{Protocol::ChatArguments::kCard, card}}) {}

    Reply<> onComplitd{this, "CardRequest compited"};

private:
    void Apply() override;
    void Confirm(const Json& result, CommandManager& commander) override;
    void Revert() override;

    int pastTime_ = 0;
};

/// All zero for a donation that the server turned down.
struct DonationResult {
    int realCardDonated = 0;
    std::int64_t reward_money = 0;
    int reward_expa = 0;
    int reward_score = 0;
};

/// Predicts the silver and the request's progress. The copies leave the player only with the answer.
class DonateCard final : public ChatCommand {
public:
    /// Throws for a card that the player's list lacks.
    DonateCard(CardRequestData& request, int count, int lastReaded);

    Reply<const DonationResult&> onComplited{this, "cardDonation.Complited"};

private:
    void Apply() override;
    void Confirm(const Json& result, CommandManager& commander) override;
    void Correct(const HistoryCorrection& correction) override;
    void Revert() override { AddToRequest(-count_); }
    void AddToRequest(int count) const;

    Ref<CardRequestData> request_;
    Ref<PlayerOwnedCard> card_;
    int count_;
    int silver_;
    int predictedProgress_ = 0;
    int predictedDonation_ = 0;
    /// The copies that the player should own once the server has taken these, as far as the game knows.
    int predictedCardCount_ = 0;
};

}  // namespace Tavro

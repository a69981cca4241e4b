#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/object.h"
#include "framework/observable_value.h"
#include "game/clans/clan_data.h"
#include "rules/cards/card_ids.h"

namespace Tavro {

class CatalogueEntry;

/// A member's request for cards, as the chat shows it.
class CardRequestData final : public Object {
public:
    explicit CardRequestData(const Json& source);
    explicit CardRequestData(const CatalogueEntry& source);

    void ChangeCount(int count) { currentCount.SetValue(count); }
    void ChangeDonation(int count) { currentDonated.SetValue(count); }

    const int requestID;
    const CardID cardID;
    const int targetCount;
    /// How many copies the player may give.
    const int donationLimit;

    /// Copies given by all members, and by the player.
    Observable<int, CardRequestData> currentCount;
    Observable<int, CardRequestData> currentDonated;
};

struct PlayerMessage {
    ShortPlayerDesc author;
    std::string text;
};

struct CardRequestMesage {
    ShortPlayerDesc author;
    Ref<CardRequestData> request;
};

struct SystemJoin {
    ShortPlayerDesc participant;
};

struct SystemLeave {
    ShortPlayerDesc participant;
};

struct SystemKicked {
    ShortPlayerDesc admin;
    ShortPlayerDesc kicked;
};

struct SystemChangeRole {
    ShortPlayerDesc admin;
    ShortPlayerDesc changed;
    ClanRole newRole = ClanRole::none;
};

/// From `admin` to `changed`.
struct SystemTransferClanHead {
    ShortPlayerDesc admin;
    ShortPlayerDesc changed;
};

/// One line of the clan's chat. The screens visit `kind` to draw its bubble.
struct Message {
    /// Nothing for a type that the chat does not show.
    static std::optional<Message> Parse(const Json& json);

    /// The bubble's height, in screen heights.
    float guiHaight() const;
    /// Passes a notice about a member on to `PlayerClan`'s signals.
    void ExecuteAction() const;

    /// Rises within a chat.
    int id = 0;
    /// Server time.
    int time = 0;
    std::variant<PlayerMessage, CardRequestMesage, SystemJoin, SystemLeave, SystemKicked, SystemChangeRole,
                 SystemTransferClanHead>
        kind;
};

/// The server keeps a chat's history in numbered blocks.
struct MessagesBlock {
    void Parse(const Json& source);

    /// 0 for an empty block.
    int maxMessageID() const { return messages.empty() ? 0 : messages.back().id; }

    int blockID = 0;
    std::vector<Message> messages;
};

/// What has been said since the last message that the game holds.
struct ChatUpdates {
    std::vector<MessagesBlock> blockUpdates;
    /// False if it does not join on to the history held, which then has to go.
    bool consistent = true;
};

}  // namespace Tavro

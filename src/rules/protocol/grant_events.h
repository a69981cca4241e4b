#pragma once

#include <optional>

#include "core/json.h"
#include "rules/cards/card_ids.h"
#include "rules/meta/shop_ids.h"
#include "rules/protocol/events.h"

// The parameters of the events that hand a player something unasked: rewards, cards given in the clan, a
// notification, a special offer. Written by the server and read by the game, as in `progress_events.h`; the
// keys are the wire's. What they hand over keeps the description that the player's full state gives it.
namespace Tavro::Protocol {

/// Rewards that the server has already paid, to be shown; the first chest among them is revealed.
struct RewardsGranted {
    static constexpr const char* kName = Events::PlayerRewardSilent;
    /// A list of rewards.
    YarroSDK::Json rewards;

    YarroSDK::Json Write() const;
    static RewardsGranted Read(const YarroSDK::Json& params);
};

/// Cards that clan members gave to the player's request.
struct CardsDonated {
    static constexpr const char* kName = Events::ClanDonateAccept;
    CardID card = CardID::none;
    int count = 0;
    /// The request's message and how many cards it has received in all, so that the chat can show it.
    std::optional<int> request;
    int received = 0;

    YarroSDK::Json Write() const;
    static CardsDonated Read(const YarroSDK::Json& params);
};

/// A notification for the player's mailbox.
struct NotificationAdded {
    static constexpr const char* kName = Events::PlayerNotificationsNew;
    YarroSDK::Json notification;

    YarroSDK::Json Write() const;
    static NotificationAdded Read(const YarroSDK::Json& params);
};

/// A special offer made to the player.
struct SpecialOfferAdded {
    static constexpr const char* kName = Events::ShopSpecialAdded;
    YarroSDK::Json offer;

    YarroSDK::Json Write() const;
    static SpecialOfferAdded Read(const YarroSDK::Json& params);
};

/// How many of each of a special offer's products the player has bought.
struct SpecialOfferBought {
    static constexpr const char* kName = Events::ShopSpecialBindingCnaged;
    SpecialOfferID offer = SpecialOfferID::unknown;
    /// A list of counts, by product.
    YarroSDK::Json counts;

    YarroSDK::Json Write() const;
    static SpecialOfferBought Read(const YarroSDK::Json& params);
};

}  // namespace Tavro::Protocol

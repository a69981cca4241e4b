/*
 * Packs what a player is given into maps for the wire and unpacks it again. Rewards, notifications
 * and offers pass through as ready JSON; only donated cards have a part that may be absent.
 */
#include "rules/protocol/grant_events.h"

namespace Tavro::Protocol {

Json RewardsGranted::Write() const {
    return Json::Map{{"lst", rewards}};
}

RewardsGranted RewardsGranted::Read(const Json& params) {
    return {.rewards = params.GetArray("lst")};
}

Json CardsDonated::Write() const {
    Json params = Json::Map{{"c", card}, {"cnt", count}};
    // The optional itself is tested, not its number, so a request numbered 0 is still written.
    // Without a request `received` is dropped too: 5 cards given so travel as "c" and "cnt" alone.
    if (request) {
        params["rid"] = *request;
        params["arp"] = received;
    }
    return params;
}

// The presence of "rid" decides whether there is a request, since its number alone could not tell
// an absent one from 0.
CardsDonated CardsDonated::Read(const Json& params) {
    return {.card = params.GetEnum<CardID>("c"),
            .count = params.GetInt("cnt"),
            .request = params.Contains("rid") ? std::optional(params.GetInt("rid")) : std::nullopt,
            .received = params.GetInt("arp")};
}

Json NotificationAdded::Write() const {
    return Json::Map{{"notification", notification}};
}

NotificationAdded NotificationAdded::Read(const Json& params) {
    return {.notification = params.GetJSON("notification")};
}

Json SpecialOfferAdded::Write() const {
    return Json::Map{{"offer", offer}};
}

SpecialOfferAdded SpecialOfferAdded::Read(const Json& params) {
    return {.offer = params.GetJSON("offer")};
}

Json SpecialOfferBought::Write() const {
    return Json::Map{{"oid", offer}, {"cnt", counts}};
}

SpecialOfferBought SpecialOfferBought::Read(const Json& params) {
    return {.offer = params.GetEnum<SpecialOfferID>("oid"), .counts = params.GetArray("cnt")};
}

}  // namespace Tavro::Protocol

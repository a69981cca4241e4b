/*
 * Packs the two race events, a claim that has been matched and a match that has started, and
 * unpacks them again. Both carry the claim's number, under "cid" in the first and "claim" in the
 * second.
 */
#include "rules/protocol/race_events.h"

namespace Tavro::Protocol {

Json ClaimMatched::Write() const {
    Json params = Json::Map{{"cid", claim}, {"oi", opponentIndex}, {"mt", components}};
    // A null opponent leaves its key out altogether, and `Read` answers that with a default
    // `Json`.
    if (!opponent.IsNull()) {
        params["opponent"] = opponent;
    }
    return params;
}

ClaimMatched ClaimMatched::Read(const Json& params) {
    // The pointer is null when the key is absent, so it is tested before `*opponent` is copied
    // into the result.
    const Json* opponent = params.TryGetJSON("opponent");
    return {.claim = params.GetInt("cid"),
            .opponentIndex = params.GetInt("oi"),
            .opponent = opponent ? *opponent : Json(),
            .components = params.GetJSON("mt")};
}

Json MatchStarted::Write() const {
    return Json::Map{{"claim", claim}, {"match", match}, {"session", session}, {"address", address}};
}

// The session is narrowed to 16 bits: 0 to 65535 come through unchanged, while 65536 would become
// 0.
MatchStarted MatchStarted::Read(const Json& params) {
    return {.claim = params.GetInt("claim"),
            .match = params.GetInt("match"),
            .session = static_cast<std::uint16_t>(params.GetInt("session")),
            .address = params.GetString("address")};
}

}  // namespace Tavro::Protocol

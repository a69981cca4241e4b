/*
 * Reads the promotion named in the full state and keeps its bought count current. The table pairs
 * each known id with the name of its observable and the pushed event that updates it; both sources
 * go through ReadCount.
 */
#include "game/player/promo.h"

#include <algorithm>
#include <array>

#include "core/json.h"
#include "game/server_events.h"
#include "rules/protocol/events.h"

namespace Tavro {
namespace {

struct PromoKind {
    PromoID id;
    const char* countName;
    const char* countEvent;
};

constexpr std::array<PromoKind, 2> kKinds{{
    {PromoID::NewYear22, "NewYear_22.BoughtCount", Protocol::Events::PromoNy22Cnt},
    {PromoID::Febrary22, "Febrary_22.BoughtCount", Protocol::Events::PromoFeb22Cnt},
}};

}  // namespace

Ref<PromoAction> PromoAction::Create(const Json& source) {
    const auto* kind = std::ranges::find(kKinds, source.GetEnum<PromoID>("id"), &PromoKind::id);
    // An unknown id subscribes to nothing and leaves Promo without an action.
    if (kind == kKinds.end()) {
        return {};
    }
    Ref<PromoAction> action = Make<PromoAction>(kind->id, kind->countName);
    action->ReadCount(source);
    OnServerEvent(kind->countEvent, {action, &PromoAction::ReadCount});
    return action;
}

void PromoAction::ReadCount(const Json& source) {
    BoughtCount.SetValue(source.GetInt("cnt"));
}

void Promo::Parse(const Json& source) {
    action_ = PromoAction::Create(source.GetJSON("action"));
}

}  // namespace Tavro

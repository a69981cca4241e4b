/*
 * Keeps one 64-bit mask for each scope, which Parse fills without raising a signal. After that a
 * mask changes in two ways: Set adds bits to it, while the server's event replaces it whole. Both
 * write the mask before they raise onFlagChanged, so an observer that calls GetFlag sees the new
 * bits.
 */
#include "game/player/flags.h"

#include "core/json.h"
#include "game/game.h"
#include "game/server_events.h"
#include "rules/protocol/progress_events.h"

namespace Tavro {

Flags::Flags() {
    OnServerEvent(Protocol::FlagChanged::kName, {this, &Flags::FlagChanged});
}

void Flags::Parse(const Json& source) {
    commonFlags_ = source.GetUInt64("c");
    shopFlags_ = source.GetUInt64("s");
    featureFlags_ = source.GetUInt64("f");
}

bool Flags::GetFlag(PlayerFlagFeature flag) const {
    return !Game::state().serverState()->IsTutorialEnabled() ||
           Has(featureFlags_, static_cast<std::uint64_t>(flag));
}

std::uint64_t* Flags::MaskOf(PlayerFlagScope scope) {
    switch (scope) {
        case PlayerFlagScope::common: return &commonFlags_;
        case PlayerFlagScope::shop: return &shopFlags_;
        case PlayerFlagScope::feature: return &featureFlags_;
    }
    return nullptr;
}

void Flags::Set(PlayerFlagScope scope, std::uint64_t bits) {
    *MaskOf(scope) |= bits;
    EvensManager::Execute(onFlagChanged, scope, "playerFlanChanged");
}

void Flags::FlagChanged(const Json& params) {
    const auto changed = Protocol::FlagChanged::Read(params);
    // A scope that MaskOf does not know changes no mask, but the signal below is still raised for
    // it.
    if (std::uint64_t* mask = MaskOf(changed.scope)) {
        *mask = changed.mask;
    }
    EvensManager::Execute(onFlagChanged, changed.scope, "flagChangedEvent");
}

}  // namespace Tavro

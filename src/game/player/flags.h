/*
 * Stores the player's flags as bit masks and picks the mask by the enum type of the argument,
 * through one overload of GetFlag and SetFlag for each type.
 */
#pragma once

#include <cstdint>

#include "game/player/player_state_component.h"
#include "rules/meta/player_ids.h"

namespace Tavro {

enum class PlayerFlagCommon : std::uint64_t { none = 0 };

// Each value but `none` is a bit of its own, so a mask of 5 holds goldBought_1 and goldBought_3.
enum class PlayerFlagShop : std::uint64_t {
    none = 0,
    goldBought_1 = 1,
    goldBought_2 = 2,
    goldBought_3 = 4,
    goldBought_4 = 8,
    goldBought_5 = 16,
    goldBought_6 = 32,
};

// The result asks for both bits in GetFlag and adds both in SetFlag.
constexpr PlayerFlagFeature operator|(PlayerFlagFeature first, PlayerFlagFeature second) {
    return static_cast<PlayerFlagFeature>(static_cast<std::uint64_t>(first) |
                                          static_cast<std::uint64_t>(second));
}

/// The bits by which the server remembers what the player has seen and done. A test asks for all of its bits.
class Flags final : public PlayerStateComponent {
public:
    Flags();

    void Parse(const Json& source) override;

    bool GetFlag(PlayerFlagCommon flag) const { return Has(commonFlags_, static_cast<std::uint64_t>(flag)); }
    bool GetFlag(PlayerFlagShop flag) const { return Has(shopFlags_, static_cast<std::uint64_t>(flag)); }
    /// Always true while the server has the tutorial switched off.
    bool GetFlag(PlayerFlagFeature flag) const;

    // Setting only adds bits. A bit is cleared when Parse or the server's event writes a whole
    // mask.
    void SetFlag(PlayerFlagCommon flag) { Set(PlayerFlagScope::common, static_cast<std::uint64_t>(flag)); }
    void SetFlag(PlayerFlagShop flag) { Set(PlayerFlagScope::shop, static_cast<std::uint64_t>(flag)); }
    void SetFlag(PlayerFlagFeature flag) { Set(PlayerFlagScope::feature, static_cast<std::uint64_t>(flag)); }

    Signal<PlayerFlagScope> onFlagChanged;

private:
    // A mask of 5 has bits 4, as 5 & 4 is 4, but not bits 6, as 5 & 6 is also 4. Bits of 0 pass
    // for any mask.
    static bool Has(std::uint64_t mask, std::uint64_t bits) { return (mask & bits) == bits; }
    std::uint64_t* MaskOf(PlayerFlagScope scope);
    void Set(PlayerFlagScope scope, std::uint64_t bits);
    void FlagChanged(const Json& params);

    std::uint64_t commonFlags_ = 0;
    std::uint64_t shopFlags_ = 0;
    std::uint64_t featureFlags_ = 0;
};

}  // namespace Tavro

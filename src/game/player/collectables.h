/*
 * Keeps opened items as one bit per number, with separate sets for paints and discs. The `PaintID`
 * overloads go through the integer ones and so share their range check.
 */
#pragma once

#include <bitset>

#include "game/player/player_state_component.h"
#include "rules/cars/paint_id.h"

namespace Tavro {

/// Which of 256 items the player has. Any other number is never opened.
class PlayerCollection {
public:
    void Parse(const Json& source);

    bool IsOpened(int item) const { return Covers(item) && openData_[static_cast<std::size_t>(item)]; }
    bool IsOpened(PaintID paint) const { return IsOpened(static_cast<int>(paint)); }
    void Open(int item);
    void Open(PaintID paint) { Open(static_cast<int>(paint)); }

private:
    static constexpr int kItemCount = 256;

    // Has to be tested before indexing, because `std::bitset::operator[]` checks no bounds: 255
    // passes, -1 and 256 do not.
    static bool Covers(int item) { return item >= 0 && item < kItemCount; }

    std::bitset<kItemCount> openData_;
};

class Collectables final : public PlayerStateComponent {
public:
    void Parse(const Json& source) override;

    PlayerCollection paints;
    PlayerCollection discs;
};

}  // namespace Tavro

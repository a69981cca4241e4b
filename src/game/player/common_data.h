#pragma once

#include <string>

#include "game/player/player_state_component.h"
#include "rules/race/arenas.h"

namespace Tavro {

/// Bits.
enum class PlayerRole { none = 0, moderator = 2, tester = 16, admin = 128, everyMask = 255 };

class CommonData final : public PlayerStateComponent {
public:
    CommonData();

    void Parse(const Json& source) override;
    void ChangeName(std::string newName) { name.SetValue(std::move(newName)); }
    /// Moves the player to an arena; `maxArenaIndex` only ever follows upwards.
    void CorrectArena(int arenaID);

    PlayerRole role() const { return role_; }

    Observable<std::string, CommonData> name{"name"};
    Observable<int, CommonData> rating{"rating"};
    /// Arenas count from 1.
    Observable<int, CommonData> arenaIndex{"arenaIndex"};
    Observable<int, CommonData> maxArenaIndex{"maxArenaIndex"};
    /// Never null once parsed.
    Observable<const ArenaInfo*, CommonData> arena{"arena"};

private:
    void RatingChanged(const Json& params);
    void SetArena(int arenaID);

    PlayerRole role_ = PlayerRole::none;
};

}  // namespace Tavro

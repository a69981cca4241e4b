#pragma once

namespace Tavro {

class RaceClient;

/// Tells a driver when to shift: once the needle has come up from below the zone into the green, in the gear
/// that the player has asked for.
class GreenZone {
public:
    bool Reached(RaceClient& client);

private:
    /// The gear in which the needle was last seen below the zone.
    int risingIn_ = 0;
};

}  // namespace Tavro

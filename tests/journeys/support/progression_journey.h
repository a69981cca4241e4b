#pragma once

#include "tests/journeys/support/journey.h"

namespace Tavro {

/// The career, the season, the ladder, the boards and the championships, against the server's tables.
/// Each area of it adds its cases in a file of its own; what several of them need lives here.
class ProgressionJourney : public Journey {
protected:
    /// Drives the race under way to its end as a good player does: through the countdown the pedal is worked
    /// so that the needle stays in the launch zone, then held, and each shift is taken once the needle has
    /// come up into the green of its gear. With `nitro`, the bottle goes too once the car is away. The pedal
    /// is let go at the end.
    void DriveInTheGreen(bool nitro = false);
};

}  // namespace Tavro

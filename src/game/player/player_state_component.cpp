/*
 * Passes faults in player data to the developer tools as errors.
 */
#include "game/player/player_state_component.h"

#include "framework/dev_tools.h"

namespace Tavro {

void ReportBadState(const std::string& what) {
    DevTools::Report("Bad player state", what, ReportLevel::error);
}

}  // namespace Tavro

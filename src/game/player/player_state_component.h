#pragma once

#include <string>

#include "core/object.h"
#include "framework/observable_value.h"

namespace YarroSDK {
class Json;
}

namespace Tavro {

/// One part of the player's state. Anyone may observe it, but only commands and pushed events change it.
class PlayerStateComponent : public Object {
public:
    /// Reads the component's map of the full state.
    virtual void Parse(const Json& source) = 0;
};

/// Tells of a value in the full state that the game has had to do without.
void ReportBadState(const std::string& what);

}  // namespace Tavro

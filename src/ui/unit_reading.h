#pragma once

#include <string_view>

#include "ui/unit.h"

namespace YarroSDK::UI {

/// `Unit::Parse`, which also clears `clean` if it warned of a number that it could not read.
Unit ReadUnit(std::string_view text, bool& clean);

}  // namespace YarroSDK::UI

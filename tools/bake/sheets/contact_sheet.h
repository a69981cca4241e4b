#pragma once

#include <string>
#include <vector>

#include "bake/image/image.h"

namespace Tavro::Bake {

struct SheetEntry {
    std::string caption;
    Image picture;
};

/// Sets pictures out in rows on the game's dark ground, each above its caption. Throws if there are none.
Image DrawContactSheet(const std::vector<SheetEntry>& entries);

bool ContainsAny(const std::string& name, const std::vector<std::string>& parts);

}  // namespace Tavro::Bake

#pragma once

#include <string>
#include <vector>

#include "bake/image/image.h"
#include "bake/pipeline/source.h"

namespace Tavro::Bake {

struct ModelView {
    std::vector<float> yaws = {35, 90, 145};  ///< Degrees; 0 looks at the front, from +z.
    float pitch = 12;
    int width = 600;
    std::vector<std::string> hidden;  ///< Nodes whose names contain one of these are left out.
};

/// Binary glTF files under a plain studio light, to judge their shape. Like the game, it draws no back faces.
Image DrawModelSheet(const std::vector<Path>& files, const ModelView& view);

}  // namespace Tavro::Bake

/*
 * Cuts the sprites listed in an atlas's text map out of its image and passes them, captioned, to
 * DrawContactSheet.
 */
#include "bake/sheets/atlas_sheet.h"

#include <cmath>
#include <sstream>

#include <fmt/core.h>

#include "bake/sheets/contact_sheet.h"

namespace Tavro::Bake {

Image DrawAtlasSheet(const Path& folder, const std::vector<std::string>& filters) {
    const Image atlas = Image::FromPng(Source{.path = folder / "atlas.png"}.Read());
    std::istringstream map(Source{.path = folder / "map.txt"}.Read());

    std::vector<SheetEntry> entries;
    std::string name;
    double left = 0, top = 0, right = 0, bottom = 0;
    int width = 0, height = 0;
    // Skipping whitespace first keeps the previous line's newline out of the name.
    while (std::getline(map >> std::ws, name, ':') >> left >> top >> right >> bottom >> width >> height) {
        if (filters.empty() || ContainsAny(name, filters)) {
            // Vertical edges are fractions measured from the bottom, so top 0.75 in a
            // 400-pixel-high atlas cuts from row 100.
            entries.push_back(
                {fmt::format("{} {}x{}", name, width, height),
                 atlas.Cut(static_cast<int>(std::lround(left * atlas.width())),
                           static_cast<int>(std::lround((1 - top) * atlas.height())), width, height)});
        }
    }
    return DrawContactSheet(entries);
}

}  // namespace Tavro::Bake

/*
 * Lays captioned pictures out in rows on an opaque ground. A first pass renders the captions and
 * fixes the corners while growing the sheet's size. Only then is the sheet allocated, and a second
 * pass blends each picture and its caption by shared index.
 */
#include "bake/sheets/contact_sheet.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>
#include <glm/common.hpp>

#include "bake/svg/render_svg.h"
#include "core/text.h"
#include "core/vectors.h"

namespace Tavro::Bake {
namespace {

constexpr Pixel kGround(0x00, 0x24, 0x33, 0xFF);
constexpr int kUsualWidth = 1920;
constexpr int kGap = 16;
constexpr int kCaptionHeight = 20;
constexpr int kLetterWidth = 7;

Image DrawCaption(const std::string& caption) {
    // The width is estimated from the byte count: 9 bytes give (9 + 1) * 7 = 70 pixels. Ampersands
    // are escaped first, or those added for "<" would be escaped again.
    return RenderSvg(fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">)"
        R"(<text y="15" font-family="Roboto Condensed" font-size="14" fill="#9CE2FF">{}</text></svg>)",
        (caption.size() + 1) * kLetterWidth, kCaptionHeight,
        ReplaceAll(ReplaceAll(caption, "&", "&amp;"), "<", "&lt;")));
}

void Blend(Image& sheet, const Image& picture, glm::ivec2 corner) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const Rgba over = picture.At(x, y);
            Pixel& under = sheet.At(corner.x + x, corner.y + y);
            // Alpha 51 weighs 51 / 255 = 0.2, turning 100 under 200 into 120.
            under = WithAlpha(glm::round(glm::mix(Rgba(under), over, over.a / 255)), 255);
        }
    }
}

}  // namespace

Image DrawContactSheet(const std::vector<SheetEntry>& entries) {
    if (entries.empty()) {
        throw std::runtime_error("there is nothing to show");
    }
    std::vector<Image> captions;
    std::vector<glm::ivec2> corners;
    glm::ivec2 pen(kGap);
    glm::ivec2 size(0);
    for (const auto& [caption, picture] : entries) {
        captions.push_back(DrawCaption(caption));
        const glm::ivec2 room(std::max(picture.width(), captions.back().width()) + kGap,
                              picture.height() + kCaptionHeight + kGap);
        // An entry too wide for the usual width stays at its row's start and widens the sheet
        // instead.
        if (pen.x > kGap && pen.x + room.x > kUsualWidth) {
            pen = {kGap, size.y};
        }
        corners.push_back(pen);
        // Room includes the gap, so size.y is also where the next row starts: 16 + (50 + 20 + 16)
        // = 102 after a 50-pixel-high picture.
        size = glm::max(size, pen + room);
        pen.x += room.x;
    }

    Image sheet(size.x, size.y, kGround);
    for (size_t i = 0; i < entries.size(); ++i) {
        Blend(sheet, entries[i].picture, corners[i]);
        Blend(sheet, captions[i], corners[i] + glm::ivec2(0, entries[i].picture.height()));
    }
    return sheet;
}

bool ContainsAny(const std::string& name, const std::vector<std::string>& parts) {
    // An empty list matches nothing, so DrawAtlasSheet tests for that itself.
    return std::ranges::any_of(parts,
                               [&](const std::string& part) { return name.find(part) != std::string::npos; });
}

}  // namespace Tavro::Bake

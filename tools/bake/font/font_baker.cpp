/*
 * Plans one job for each font in the list. When a job runs, it reads the outlines from the font's
 * faces one after another, draws their distance fields in parallel, packs these into a page and
 * writes a text descriptor that says where each character lies. The descriptor, the packed corners
 * and the fields all follow the order of the outlines.
 */
#include "bake/font/font_baker.h"

#include <map>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "bake/font/distance_field.h"
#include "bake/font/face.h"
#include "bake/image/packing.h"
#include "bake/pipeline/parallel.h"

namespace Tavro::Bake {
namespace {

constexpr const char* kFontFolders[] = {"/usr/share/fonts", "/usr/local/share/fonts"};

// In page pixels. The game takes the descriptor's "base" as the height of a line and centres that, so the
// letters stand a little above it: capitals then sit in the middle of a button.
constexpr int kEm = 64;
constexpr int kBaseline = 56;
// Both the margin drawn around a character and the padding that the descriptor states; the offsets
// below subtract it again.
constexpr int kSpread = 10;

// Compares bare file names, and the first match wins in the order of the folders. The source is
// named after the file alone, not the folder where it was found. A folder that does not exist is
// passed over.
Source FindFace(const std::string& fileName) {
    for (const Path folder : kFontFolders) {
        for (const Source& file : is_directory(folder) ? ListSources(folder) : std::vector<Source>()) {
            if (file.path.filename() == fileName) {
                return {fileName, file.path};
            }
        }
    }
    throw std::runtime_error("the font " + fileName + " is not installed; ./dev installs it");
}

/// Reads entries such as "20-7E" and "20AC".
std::vector<char32_t> ReadCharacters(const nlohmann::json& ranges) {
    std::vector<char32_t> codes;
    for (const std::string range : ranges) {
        // Without a dash, find gives npos, and npos + 1 wraps round to 0, so the whole entry is
        // read and "20AC" is its own last code.
        const unsigned long last = std::stoul(range.substr(range.find('-') + 1), nullptr, 16);
        // stoul stops at the dash, so "20-7E" starts at 0x20 and yields 95 codes, both ends
        // included.
        for (char32_t code = std::stoul(range, nullptr, 16); code <= last; ++code) {
            codes.push_back(code);
        }
    }
    return codes;
}

/// Each character is taken from the first face that has it.
std::vector<Outline> ReadOutlines(const std::vector<Source>& faces, const std::vector<char32_t>& codes) {
    // Sorted by code, which fixes the order of the results, and a code listed twice gets one
    // entry. A code that none of the faces has is left out.
    std::map<char32_t, Outline> byCode;
    for (const Source& file : faces) {
        Face face(file.Read(), kEm);
        for (const char32_t code : codes) {
            if (!byCode.contains(code) && face.Has(code)) {
                byCode.emplace(code, face.OutlineOf(code));
            }
        }
    }
    std::vector<Outline> outlines;
    outlines.reserve(byCode.size());
    for (auto& [code, outline] : byCode) {
        outlines.push_back(std::move(outline));
    }
    return outlines;
}

Outputs BakeFont(const std::string& name, const std::vector<Outline>& outlines) {
    std::vector<Image> fields(outlines.size());
    // The vector already has its full size, so each task writes just its own element. The tasks
    // share finished outlines and not a Face, which serves one thread at a time.
    ParallelFor(outlines.size(), [&](size_t i) { fields[i] = DrawDistanceField(outlines[i], kSpread); });
    // No gutter, since the fields bring their own margin.
    const PackedImages page = PackImages(fields, 0);

    std::string config = fmt::format(
        "info face=\"{0}\" size={1} unicode=1 padding={2},{2},{2},{2}\n"
        "common lineHeight={1} base={1} scaleW={3} scaleH={4} pages=1\n"
        "page id=0 file=\"page_0.png\"\n"
        "chars count={5}\n",
        name, kEm, kSpread, page.sheet.width(), page.sheet.height(), outlines.size());
    for (size_t i = 0; i < outlines.size(); ++i) {
        const Outline& outline = outlines[i];
        // The picture starts kSpread left of and above the outline's corner. A corner.y of -46
        // gives a yoffset of -46 - 10 + 56 = 0. A blank such as a space has a width and height of
        // 0 but still advances the pen.
        config += fmt::format(
            "char id={} x={} y={} width={} height={} xoffset={} yoffset={} xadvance={:.2f} page=0 chnl=15\n",
            static_cast<uint32_t>(outline.code), page.corners[i].x, page.corners[i].y, fields[i].width(),
            fields[i].height(), outline.corner.x - kSpread, outline.corner.y - kSpread + kBaseline,
            outline.advance);
    }
    return {{"fonts/" + name + "/config.txt", config}, {"fonts/" + name + "/page_0.png", page.sheet.ToPng()}};
}

}  // namespace

void PlanFonts(Plan& plan) {
    for (const Source& file : plan.Take("fonts/fonts.json", "")) {
        const nlohmann::json list = nlohmann::json::parse(file.Read());
        const std::vector<char32_t> codes = ReadCharacters(list.at("characters"));
        for (const auto& font : list.at("fonts").items()) {
            std::vector<Source> faces;
            for (const std::string fileName : font.value()) {
                faces.push_back(FindFace(fileName));
            }
            // The inputs name the font files but not the list, so the characters go into the
            // settings, where a change to them shows. The job runs after this loop has moved on,
            // so it holds copies of the faces, the codes and the name.
            plan.Add({.name = "fonts/" + font.key(),
                      .inputs = faces,
                      .settings = list.at("characters").dump(),
                      .bake = [=, name = font.key()] { return BakeFont(name, ReadOutlines(faces, codes)); }});
        }
    }
}

}  // namespace Tavro::Bake

/*
 * Joins a drawing with the shared SVG files whose ids it uses, working on the text and not on a
 * parsed document. SharedDefinitions indexes the ids once, Resolve follows references through that
 * index, and Render merges the files it found before drawing. An id that Resolve cannot place is
 * passed over there and reported by Render, which checks the merged text.
 */
#include "bake/svg/drawing.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include <fmt/core.h>

#include "bake/svg/render_svg.h"

namespace Tavro::Bake {
namespace {

constexpr std::string_view kSharedFolder = "shared/";

/// The names that follow any of the markers in `text`.
std::set<std::string> NamesAfter(std::string_view text, std::initializer_list<std::string_view> markers) {
    std::set<std::string> names;
    for (const std::string_view marker : markers) {
        for (size_t at = text.find(marker); at != std::string_view::npos; at = text.find(marker, at)) {
            // Moving past the marker lets the next search advance. In url(#glow) the name ends at
            // the parenthesis and is glow.
            at += marker.size();
            names.emplace(text.substr(at, text.find_first_of("\"')", at) - at));
        }
    }
    return names;
}

std::set<std::string> DefinedIds(std::string_view svg) {
    // The white space before id keeps attributes that merely end in it, such as data-id, from
    // matching.
    return NamesAfter(svg, {" id=\"", " id='", "\nid=\"", "\tid=\""});
}

std::vector<std::string> BorrowedIds(std::string_view svg) {
    const std::set<std::string> used = NamesAfter(svg, {"url(#", "href=\"#", "href='#"});
    std::vector<std::string> borrowed;
    std::ranges::set_difference(used, DefinedIds(svg), std::back_inserter(borrowed));
    return borrowed;
}

}  // namespace

std::vector<Source> Drawing::Inputs() const {
    std::vector<Source> inputs = shared;
    inputs.push_back(file);
    return inputs;
}

Image Drawing::Render() const {
    try {
        // Shared files go in last: of two elements with one id, the first is used.
        std::string document = file.Read();
        for (const Source& source : shared) {
            const std::string text = source.Read();
            // The last closing tag is the drawing's own, even after earlier insertions, which end
            // before it. Cutting the text at its svg element drops an XML declaration, which may
            // stand only at the start of a document.
            document.insert(document.rfind("</svg>"), "<defs>" + text.substr(text.find("<svg")) + "</defs>");
        }
        if (const std::vector<std::string> missing = BorrowedIds(document); !missing.empty()) {
            throw std::runtime_error("nothing defines #" + missing.front());
        }
        Image image = RenderSvg(document);
        image.BleedColor();
        return image;
    } catch (const std::exception& error) {
        throw std::runtime_error(file.path.filename().string() + ": " + error.what());
    }
}

SharedDefinitions::SharedDefinitions(Plan& plan) {
    plan.Take(kSharedFolder, ".svg");
    for (const Source& source : plan.Find(kSharedFolder, ".svg")) {
        const std::string text = source.Read();
        for (const std::string& id : DefinedIds(text)) {
            // The index is that of the entry pushed after this loop. The set holds an id once, so
            // a clash is with an earlier file, whose entry exists.
            if (const auto [owner, first] = fileById_.emplace(id, files_.size()); !first) {
                throw std::runtime_error(fmt::format("{} and {} both define #{}",
                                                     files_[owner->second].source.name, source.name, id));
            }
        }
        files_.push_back({source, BorrowedIds(text)});
    }
}

Drawing SharedDefinitions::Resolve(const Source& file) const {
    Drawing drawing{.file = file};
    std::set<size_t> used;
    for (std::vector<std::string> wanted = BorrowedIds(file.Read()); !wanted.empty();) {
        const auto owner = fileById_.find(wanted.back());
        wanted.pop_back();
        // The insertion succeeds once per file, so a file that supplies several ids is added once,
        // and files that borrow from each other cannot loop for ever.
        if (owner != fileById_.end() && used.insert(owner->second).second) {
            const File& shared = files_[owner->second];
            drawing.shared.push_back(shared.source);
            wanted.insert(wanted.end(), shared.borrowed.begin(), shared.borrowed.end());
        }
    }
    return drawing;
}

}  // namespace Tavro::Bake

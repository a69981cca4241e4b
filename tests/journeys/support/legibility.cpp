/*
 * Fits the shared legibility check to the game: a callback tells it which elements are a lesson's
 * dimmer, and a list read from disk says which faint texts are already known.
 */
#include "tests/journeys/support/legibility.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>

#include <fmt/core.h>

#include "tutorial/overlays/element_highliter.h"
#include "ui/element.h"

namespace Tavro {
namespace {

std::optional<Dimming> LessonDimming(UI::Element& element) {
    auto* dimmer = dynamic_cast<UI::Tutorial::ElementHighliter*>(&element);
    // A transparent overlay counts as no dimming, so the texts beneath it are still measured.
    if (!dimmer || dimmer->overlayType() == UI::Tutorial::HighlighterOverlay::transparent) {
        return std::nullopt;
    }
    const UI::Tutorial::ElementHighliter::LayoutData hole = dimmer->GetLayout();
    return Dimming{&element, std::nullopt,
                   UI::StyleRect{hole.leftInner, hole.topInner, hole.rightInner, hole.bottomInner}};
}

}  // namespace

std::vector<IllegibleText> FindIllegibleTextsInTheGame(UI::Element& root, const Engine::Image& shown) {
    return FindIllegibleTexts(root, shown, LessonDimming);
}

bool MendPending(std::string_view step, std::string_view element) {
    // Read on the first call and kept for the whole run. A file that cannot be opened leaves the
    // set empty, and then no text is excused.
    static const std::set<std::string, std::less<>> pending = [] {
        std::set<std::string, std::less<>> lines;
        std::ifstream file(std::filesystem::path(TAVRO_REFERENCE_PICTURES).parent_path() /
                           "legibility-pending.txt");
        for (std::string line; std::getline(file, line);) {
            if (!line.empty() && line.front() != '#') {
                lines.insert(line);
            }
        }
        return lines;
    }();
    // The whole line must match: the step, one tab, the element's name.
    return pending.contains(fmt::format("{}\t{}", step, element));
}

}  // namespace Tavro

/*
 * Keeps one process-wide registry of fonts by name and turns text into a mesh with the glyphs of a
 * font's character lists. Fonts are made from lists, registered by AddFont or SetDefault, and
 * looked up by Get. CreateTextMesh passes the text through the registry's preprocess hook, if one
 * is set, and on to LayOutText together with the font itself. Init and Shutdown both empty the
 * registry, so what was set before either call is lost.
 */
#include "ui/text/font.h"

#include <map>
#include <stdexcept>

#include "framework/services/metrics_controller.h"
#include "ui/text/character_list.h"
#include "ui/text/text_layout.h"

namespace YarroSDK::UI {
namespace {

// Analytics knows every font by this one name.
constexpr std::string_view kReportedName = "FontName Tmplate!";

struct Registry {
    // The transparent comparison lets Get search by string_view without building a std::string.
    std::map<std::string, Ref<Font>, std::less<>> fontsBase;
    Ref<Font> defaultFont;
    Font::StringPreprocess stringPreprocess = nullptr;
    TextDirection direction = TextDirection::leftToRight;
} registry;

}  // namespace

void Font::Init() {
    registry = {};
}

void Font::Shutdown() {
    registry = {};
}

Ref<Font> Font::CreateDistanceFeildFont(const std::vector<std::string>& characterSets) {
    if (characterSets.empty()) {
        throw std::invalid_argument("characterSets is empty");
    }
    std::vector<Ref<CharacterList>> lists;
    lists.reserve(characterSets.size());
    for (const std::string& name : characterSets) {
        lists.push_back(CharacterList::Get(name));
    }
    return Make<Font>(std::move(lists));
}

void Font::AddFont(std::string_view name, Ref<Font> font) {
    if (!registry.fontsBase.emplace(name, std::move(font)).second) {
        throw std::invalid_argument("Font '" + std::string(name) + "' is already registered");
    }
}

void Font::SetDefault(Ref<Font> font) {
    registry.defaultFont = std::move(font);
}

Ref<Font> Font::Get(std::string_view name) {
    if (const auto found = registry.fontsBase.find(name); found != registry.fontsBase.end()) {
        return found->second;
    }
    if (!registry.defaultFont) {
        throw std::runtime_error("no default font");
    }
    return registry.defaultFont;
}

void Font::SetStringPreprocess(StringPreprocess preprocess) {
    registry.stringPreprocess = preprocess;
}

void Font::SetTextDiretcion(TextDirection direction) {
    registry.direction = direction;
}

TextDirection Font::GetTextDirection() {
    return registry.direction;
}

Font::Font(std::vector<Ref<CharacterList>> characterLists) : characterLists_(std::move(characterLists)) {}

Font::~Font() = default;

Glyph* Font::GetBestGlyph(char32_t character) {
    // The first list that has the character wins, so the order given at creation decides between
    // lists that share one.
    for (const Ref<CharacterList>& list : characterLists_) {
        if (Glyph* glyph = list->TryGetGlyph(character)) {
            return glyph;
        }
    }
    // Each Font keeps its own record of missing characters, so a text laid out again and again
    // sends one event per character, not one per layout.
    if (charNotFound_.find(character) == std::u32string::npos) {
        charNotFound_ += character;
        MetricsController::LogCustomEvent(CustomEventsNames::issue,
                                          {"charNotFound", {{kReportedName, static_cast<int>(character)}}});
    }
    return nullptr;
}

void Font::CreateTextMesh(std::string_view text, TextRenderingParams& params, const TextMesh& textMesh) {
    if (registry.stringPreprocess) {
        // The preprocessed string is a temporary that lives until LayOutText returns, so nothing
        // may keep a view of it after that.
        LayOutText(*this, registry.stringPreprocess(text), params, textMesh);
    } else {
        LayOutText(*this, text, params, textMesh);
    }
}

}  // namespace YarroSDK::UI

/*
 * Reads a font descriptor line by line into glyphs that are measured in font units, and keeps each
 * finished list in a cache by name. Get is the way in: on a miss it loads the text and constructs
 * the list, whose constructor passes each line by its tag to ReadCommon or ReadGlyph. The order of
 * lines matters, as glyphs need the scale and the pages from the common line. Any fault throws out
 * of the constructor, so no half-read list is handed out.
 */
#include "ui/text/character_list.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include <fmt/core.h>

#include "core/numbers.h"
#include "core/text.h"
#include "engine/resources/resources.h"

namespace YarroSDK::UI {
namespace {

std::map<std::string, Ref<CharacterList>> cacheList;

}  // namespace

/// A tag, and then words of the form key=value.
class CharacterList::Line {
public:
    explicit Line(std::string_view text) : text_(text) {}

    std::string_view tag() const { return WordAt(0); }

    /// Zero if the key is absent.
    template <class Number>
    Number Get(std::string_view key) const {
        for (std::size_t at = 0; at < text_.size();) {
            const std::string_view word = WordAt(at);
            // The equals sign must follow at once, so that looking for "x" passes over "xoffset=3"
            // and stops at "x=12".
            if (word.starts_with(key) && word.substr(key.size()).starts_with('=')) {
                const std::optional<Number> number = ParseNumber<Number>(word.substr(key.size() + 1));
                Require(number.has_value(), "a number that cannot be read");
                return *number;
            }
            at += word.size() + 1;
        }
        return 0;
    }

    void Require(bool condition, std::string_view fault) const {
        if (!condition) {
            throw std::runtime_error(fmt::format("Character list has {}: {}", fault, Trim(text_)));
        }
    }

private:
    std::string_view WordAt(std::size_t at) const {
        // A carriage return counts as a blank, so that in a file with Windows line ends the last
        // value is read as "0" and not as "0\r".
        const auto isBlank = [](char letter) { return letter == ' ' || letter == '\t' || letter == '\r'; };
        return {text_.begin() + at, std::find_if(text_.begin() + at, text_.end(), isBlank)};
    }

    std::string_view text_;
};

void CharacterList::Init() {
    cacheList.clear();
}

void CharacterList::Shutdown() {
    cacheList.clear();
}

Ref<CharacterList> CharacterList::Get(const std::string& name) {
    if (const auto cached = cacheList.find(name); cached != cacheList.end()) {
        return cached->second;
    }
    const auto descriptor = Engine::Resources::Load<Engine::TextAsset>("fonts/" + name + "/config");
    if (!descriptor) {
        throw std::runtime_error("Character list '" + name + "' not found");
    }
    // The right side is evaluated first, so a constructor that throws leaves no empty entry behind
    // for the next call to find.
    return cacheList[name] = Make<CharacterList>(name, descriptor->text());
}

CharacterList::CharacterList(std::string name, std::string_view descriptor) : name_(std::move(name)) {
    bool counted = false;
    for (const std::string_view text : Split(descriptor, '\n')) {
        const Line line(text);
        if (line.tag() == "common") {
            ReadCommon(line);
        } else if (line.tag() == "chars") {
            // Only the presence of this line matters; the number in it is not read.
            counted = true;
        } else if (line.tag() == "char") {
            line.Require(counted, "a glyph before the count");
            ReadGlyph(line);
        }
    }
}

Glyph* CharacterList::TryGetGlyph(char32_t character) const {
    const auto found = glyphs_.find(character);
    return found == glyphs_.end() ? nullptr : found->second.get();
}

void CharacterList::ReadCommon(const Line& line) {
    const int baseLine = line.Get<int>("base");
    // Guards the division below. An absent key reads as zero and so fails here too.
    line.Require(baseLine > 0, "no base line");
    baseLineInv_ = 1 / static_cast<float>(baseLine);
    pages_.clear();
    for (int id = 0, count = line.Get<int>("pages"); id < count; ++id) {
        pages_.push_back(Make<GlyphsPage>(fmt::format("fonts/{}/page_{}", name_, id)));
    }
}

void CharacterList::ReadGlyph(const Line& line) {
    const Ref<Glyph> glyph = Make<Glyph>();
    glyph->unicode = line.Get<int>("id");
    glyph->sourcePositionX = line.Get<int>("x");
    glyph->sourcePositionY = line.Get<int>("y");
    glyph->sourceWidth = line.Get<int>("width");
    glyph->sourceHeight = line.Get<int>("height");
    // Pixels become font units: with a base of 32, a glyph 16 pixels wide is 0.5 wide. The source
    // rectangle itself stays in pixels.
    glyph->planeSize = Vector2(glyph->sourceWidth, glyph->sourceHeight) * baseLineInv_;
    glyph->planeOffset = Vector2(line.Get<float>("xoffset"), line.Get<float>("yoffset")) * baseLineInv_;
    glyph->addX = line.Get<float>("xadvance") * baseLineInv_;
    line.Require(std::min({glyph->sourcePositionX, glyph->sourcePositionY, glyph->sourceWidth,
                           glyph->sourceHeight}) >= 0,
                 "a negative rectangle");

    const int page = line.Get<int>("page");
    // This also stops a glyph that comes before the common line: pages_ is still empty then, so
    // even page 0 is refused, and no glyph with a scale of zero gets into the list.
    line.Require(page >= 0 && page < std::ssize(pages_), "no such page");
    glyph->page = pages_[page];
    line.Require(glyphs_.emplace(glyph->unicode, glyph).second, "a character twice");
}

}  // namespace YarroSDK::UI

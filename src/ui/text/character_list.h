#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ui/text/glyph.h"

namespace YarroSDK::UI {

/// The glyphs of one BMFont descriptor, "fonts/<name>/config". Its "base" is one font unit.
class CharacterList final : public Object {
public:
    static void Init();
    static void Shutdown();
    /// Loads each list once. Throws if the descriptor is missing or malformed.
    static Ref<CharacterList> Get(const std::string& name);

    CharacterList(std::string name, std::string_view descriptor);

    /// Null if it has none.
    Glyph* TryGetGlyph(char32_t character) const;

private:
    class Line;

    void ReadCommon(const Line& line);
    void ReadGlyph(const Line& line);

    std::string name_;
    float baseLineInv_ = 0;
    std::vector<Ref<GlyphsPage>> pages_;
    std::unordered_map<char32_t, Ref<Glyph>> glyphs_;
};

}  // namespace YarroSDK::UI

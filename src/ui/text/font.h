#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/text/text_mesh.h"
#include "ui/text/text_rendering_params.h"

namespace YarroSDK::UI {

class CharacterList;
struct Glyph;

/// A distance-field font, and the registry of fonts by name. Main thread only.
class Font final : public Object {
public:
    using StringPreprocess = std::string (*)(std::string_view text);

    static void Init();
    static void Shutdown();

    /// From the character lists under "fonts/", which are searched in this order. Throws if there are none,
    /// or one cannot be loaded.
    static Ref<Font> CreateDistanceFeildFont(const std::vector<std::string>& characterSets);
    /// Throws if the name is taken.
    static void AddFont(std::string_view name, Ref<Font> font);
    static void SetDefault(Ref<Font> font);
    /// The default font for a name that is not registered. Throws if there is no default.
    static Ref<Font> Get(std::string_view name = {});

    /// Applied to every text before its layout. Null for none.
    static void SetStringPreprocess(StringPreprocess preprocess);
    static void SetTextDiretcion(TextDirection direction);
    static TextDirection GetTextDirection();

    explicit Font(std::vector<Ref<CharacterList>> characterLists);
    ~Font() override;

    /// Null for a character that the font lacks, which is reported the first time.
    Glyph* GetBestGlyph(char32_t character);

    /// Lays the text and its markup (see markup.h) out as one quad to a glyph, and writes the measurements
    /// into `params`. What cannot be printed is logged and left out.
    void CreateTextMesh(std::string_view text, TextRenderingParams& params, const TextMesh& textMesh);

private:
    std::vector<Ref<CharacterList>> characterLists_;
    std::u32string charNotFound_;
};

}  // namespace YarroSDK::UI

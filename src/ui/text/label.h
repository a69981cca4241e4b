#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/mesh_element.h"
#include "ui/text/font.h"
#include "ui/text/markup.h"

namespace YarroSDK::UI {

enum class LabelEffect : std::uint8_t { none, stroke, overGlow, dropShadow };
enum class FontRenderMode : std::uint8_t { pixelCorrection, destantionField };

/// The element that shows text, with markup (see markup.h). Setters only mark it; the text is laid out once,
/// in the next `Update`, unless it is asked for at once.
///
///     Add<Label>({"title", "w:100%;"}, ScreenHeight(0.05f), TextAlign::center)->SetTextByID("shop.title");
class Label : public MeshRendererElement {
public:
    /// Finds the shaders.
    static void Init();
    static void Shutdown();

    /// In the default font. Labels that share a material share its colour, clip and effect.
    explicit Label(Unit size, TextAlign align = TextAlign::left, TextVAlign valign = TextVAlign::top,
                   Ref<Engine::Material> sharedMaterial = {});
    /// An empty font means the default.
    Label(Ref<Font> font, Unit size, TextAlign align = TextAlign::left, TextVAlign valign = TextVAlign::top,
          Ref<Engine::Material> sharedMaterial = {});

    const std::string& text() const { return text_; }
    /// Pass what a player wrote through `LiteralText`. On a removed label it only reports.
    Label& SetText(std::string_view text, bool rebuilInmediatly = false);
    /// The localised text of that key, now and after every change of language.
    Label& SetTextByID(std::string_view stringID, bool rebuildImmediately = false);
    Label& RebuildImmediately();
    Label& ForcedRebuildText() { return RebuildImmediately(); }

    /// After each layout of a text that is not empty.
    Label& OnTextRebuild(EventHandler handler);

    // Layout.

    const TextRenderingParams& fontParams() const { return fontParams_; }
    /// Of the last layout, in pixels.
    Vector2 calculatedSize() const { return fontParams_.calculatedSize; }
    const Ref<Font>& font() const { return font_; }

    Label& SetFont(Ref<Font> font);
    Label& SetFontSize(Unit size) { return Change(fontParams_.charSize, size); }
    Label& SetAlign(TextAlign align) { return Change(fontParams_.align, align); }
    Label& SetVAlign(TextVAlign valign) { return Change(fontParams_.valign, valign); }
    Label& SetLineHeight(float lineSize) { return Change(fontParams_.lineHeight, lineSize); }
    Label& SetMultyline(bool multyline) { return Change(fontParams_.multyline, multyline); }
    /// Tab stops, in pixels.
    Label& SetColumnsOffset(std::vector<float> columns);
    /// For a label whose area does not follow its size.
    Label& SetTextAreaSize(Vector2 size) { return Change(fontParams_.areaSize, size); }
    Label& SetTextAreaSize(float length) { return SetTextAreaSize({length, 0}); }
    /// With `autosize`, the default, the area follows the element's size. With `revers` the element's size
    /// follows the text.
    Label& SetAutosize(bool autosize, bool revers = false);
    /// From the next layout on, fills `fontParams().charPosition`.
    Label& EnablePositionMap();
    Label& SetEmbedProcess(Handler<TextEmbed&> onEmbed);

    // The colours of the glyphs, which the element's own colour multiplies.

    Label& SetColorFilling(Rgba color = kWhite, FontColorFilling fillingType = FontColorFilling::solid);
    Label& SetColorFilling(Rgba color, Rgba color2,
                           FontColorFilling fillingType = FontColorFilling::verticalGradient);
    Label& SetColorFilling(const ColorFillingStyle& style);

    // The look of the edge. One effect shows at a time; its width and smoothing run from 0 to 1.

    /// A higher threshold gives thinner letters. They start at 0.1 and 0.5.
    Label& SDF_SetThreshold(float smooth, float threshold);
    void SDF_ApplaySharedParams();
    Label& SDF_Effect_None();
    Label& SDF_Effect_Stroke(Rgba color, float width, float smooth);
    Label& SDF_Effect_Overglow(Rgba color, float width, float smooth);
    /// The offset is in the font's own pixels, of which a glyph has room for about five.
    Label& SDF_Effect_DropShadow(Rgba color, float width, float smooth, Vector2 offset);
    LabelEffect activeEffect() const { return activeEffect_; }
    Label& SetFontRenderMode(FontRenderMode mode);

    void Update() override;
    void SetSize(Vector2 size) override;
    bool TestPoint(Vector2 point) const override;
    void RouteEvent(Event& event) override;
    Element& SetSharedMaterial(Ref<Engine::Material> material) override;
    /// Only returns to the plain shader: text is always blended normally.
    void Render_Blending(RMode_Blending blending) override;

    EventSignal onTextRebuild;

private:
    template <class T>
    Label& Change(T& setting, T value) {
        setting = std::move(value);
        needRebuild_ = true;
        return *this;
    }

    void RebuildTextMesh();
    void FitToText();
    void RebuildStaleLabels();
    void UpdateLocal();
    Label& ShowText(std::string_view text, bool rebuildImmediately = false);
    void UseEffect(LabelEffect effect);
    void UseShader(const Ref<Engine::Shader>& shader);
    Label& ShowEffect(LabelEffect effect, Rgba color, float width, float smooth);
    void ApplyShadowOffset();

    bool needRebuild_ = true;
    bool autoSize_ = true;
    bool autoSizeRevers_ = false;
    LabelEffect activeEffect_ = LabelEffect::none;
    FontRenderMode fontRenderMode_ = FontRenderMode::destantionField;
    int currentFontTextureVersion_ = 0;
    /// The GUI's screen, in pixels, when the text was last laid out.
    Vector2 builtForScreen_;
    float sdfSmooth_ = 0.1f;
    float sdfThreshold_ = 0.5f;
    /// In the font's pixels.
    Vector2 shadowOffset_;
    std::string text_;
    /// The key of a localised text, or empty once a text was set by hand.
    std::string textKey_;
    Ref<Font> font_;
    TextRenderingParams fontParams_;
    Handler<TextEmbed&> embedProcess_;
};

}  // namespace YarroSDK::UI

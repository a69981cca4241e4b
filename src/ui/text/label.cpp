/*
 * Shows text: setters store settings and mark the label, Update notices the mark, a new screen
 * size or another atlas version, and RebuildTextMesh has the font write the mesh. Layout can
 * itself make the atlas grow, so a label that sees the version change queues a pass that lays out
 * stale labels again. The edge effects work apart from layout, through shaders and material
 * values. Label::Init and GlyphPacker::Init must run before a label is made, since its constructor
 * takes a shader and the atlas texture from them.
 */
#include "ui/text/label.h"

#include <array>

#include "engine/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "framework/application.h"
#include "framework/dev_tools.h"
#include "framework/localization.h"
#include "framework/services/metrics_controller.h"
#include "ui/gui.h"
#include "ui/text/glyph_packer.h"

namespace YarroSDK::UI {
namespace {

// Marks a label that already listens for changes of language, so that SetTextByID subscribes it
// only once.
constexpr std::string_view kKeyAttribute = "lacalization.string";

struct Shaders {
    /// In the order of `LabelEffect`.
    std::array<Ref<Engine::Shader>, 4> sdf;
    Ref<Engine::Shader> alpha;

    const Ref<Engine::Shader>& For(LabelEffect effect) const { return sdf[static_cast<std::size_t>(effect)]; }
} shaders;

}  // namespace

void Label::Init() {
    const auto find = [](const std::string& name) {
        return Engine::Shader::Get("YarroSDK/Gui/Font/" + name);
    };
    shaders = {{find("DistantionField"), find("DistantionFieldStroke"), find("DistantionFieldOverGlow"),
                find("DistantionFieldDropShadow")},
               find("Alpha")};
}

void Label::Shutdown() {
    shaders = {};
}

Label::Label(Unit size, TextAlign align, TextVAlign valign, Ref<Engine::Material> sharedMaterial)
    : Label(nullptr, size, align, valign, std::move(sharedMaterial)) {}

Label::Label(Ref<Font> font, Unit size, TextAlign align, TextVAlign valign,
             Ref<Engine::Material> sharedMaterial)
    : font_(font ? std::move(font) : Font::Get()) {
    fontParams_.charSize = size;
    fontParams_.align = align;
    fontParams_.valign = valign;
    if (sharedMaterial) {
        Label::SetSharedMaterial(std::move(sharedMaterial));
        SetFontRenderMode(FontRenderMode::destantionField);
        RenderMode_Reset();
    } else {
        // The shaders' own defaults are a new label's smoothing and threshold.
        TakeMaterial(shaders.For(LabelEffect::none));
    }
    // Once is enough: a growing atlas gets a new image in the same texture object.
    SetMainTexture(GlyphPacker::texture());
}

Label& Label::SetText(std::string_view text, bool rebuilInmediatly) {
    // A text set by hand replaces a localised one for good: a change of language must not bring the key back.
    textKey_.clear();
    return ShowText(text, rebuilInmediatly);
}

Label& Label::ShowText(std::string_view text, bool rebuildImmediately) {
    if (removed()) {
        MetricsController::LogError("gui.Removed", "Set text to removed label " + name(), parentStack());
        return *this;
    }
    text_ = text;
    needRebuild_ = true;
    return rebuildImmediately ? RebuildImmediately() : *this;
}

Label& Label::SetTextByID(std::string_view stringID, bool rebuildImmediately) {
    if (!CheckAttribute(kKeyAttribute)) {
        Localization::onLocalizationChanged.Subscribe(this, &Label::UpdateLocal);
        SetAttribute(kKeyAttribute);
    }
    textKey_ = stringID;
    // Not through SetText, which would clear the key just stored.
    return ShowText(Localization::GetString(stringID), rebuildImmediately);
}

void Label::UpdateLocal() {
    // The subscription outlives the key, so a label whose text was later set by hand still gets
    // here and must be left alone.
    if (!textKey_.empty()) {
        ShowText(Localization::GetString(textKey_));
    }
}

Label& Label::RebuildImmediately() {
    RebuildTextMesh();
    return *this;
}

Label& Label::OnTextRebuild(EventHandler handler) {
    Listen(onTextRebuild, std::move(handler));
    return *this;
}

Label& Label::SetFont(Ref<Font> font) {
    return Change(font_, font ? std::move(font) : Font::Get());
}

Label& Label::SetColumnsOffset(std::vector<float> columns) {
    return Change(fontParams_.columnsOffset, std::move(columns));
}

Label& Label::SetAutosize(bool autosize, bool revers) {
    // Nothing is marked for a rebuild here: the first flag acts at the next SetSize, the second at
    // the next layout.
    autoSize_ = autosize;
    autoSizeRevers_ = revers;
    return *this;
}

Label& Label::EnablePositionMap() {
    fontParams_.generatePositionMap = true;
    return *this;
}

Label& Label::SetEmbedProcess(Handler<TextEmbed&> onEmbed) {
    embedProcess_ = std::move(onEmbed);
    return *this;
}

Label& Label::SetColorFilling(Rgba color, FontColorFilling fillingType) {
    return SetColorFilling(color, fontParams_.textColor2, fillingType);
}

Label& Label::SetColorFilling(Rgba color, Rgba color2, FontColorFilling fillingType) {
    fontParams_.textColor = color;
    fontParams_.textColor2 = color2;
    Render_MeshColor(RMode_MeshColor::multiplay);
    // Marks the rebuild for the two colours as well, which were stored without Change.
    return Change(fontParams_.colorFilling, fillingType);
}

Label& Label::SetColorFilling(const ColorFillingStyle& style) {
    return SetColorFilling(style.firstColor, style.secondColor, style.filling);
}

Label& Label::SDF_SetThreshold(float smooth, float threshold) {
    // Kept in the label as well, so that SDF_ApplaySharedParams can write them again after a
    // change of shader or material.
    sdfSmooth_ = smooth;
    sdfThreshold_ = threshold;
    if (material()) {
        material()->SetFloat("_Smooth", smooth);
        material()->SetFloat("_Threshold", threshold);
    }
    return *this;
}

void Label::SDF_ApplaySharedParams() {
    SDF_SetThreshold(sdfSmooth_, sdfThreshold_);
    if (material()) {
        material()->SetVector(Engine::Property::kMeshMatrix, matrixMeshModif());
    }
}

Label& Label::SDF_Effect_None() {
    UseEffect(LabelEffect::none);
    return *this;
}

Label& Label::SDF_Effect_Stroke(Rgba color, float width, float smooth) {
    return ShowEffect(LabelEffect::stroke, color, width, smooth);
}

Label& Label::SDF_Effect_Overglow(Rgba color, float width, float smooth) {
    return ShowEffect(LabelEffect::overGlow, color, width, smooth);
}

Label& Label::SDF_Effect_DropShadow(Rgba color, float width, float smooth, Vector2 offset) {
    shadowOffset_ = offset;
    ShowEffect(LabelEffect::dropShadow, color, width, smooth);
    // Must follow ShowEffect, since the offset is written only while dropShadow is the active
    // effect.
    ApplyShadowOffset();
    return *this;
}

// The offset is in uv, which a growth of the atlas shrinks with the glyphs.
void Label::ApplyShadowOffset() {
    if (activeEffect_ == LabelEffect::dropShadow && material()) {
        const Engine::Texture& atlas = *GlyphPacker::texture();
        // An offset of 4 pixels is 4 / 512 = 0.0078125 in an atlas 512 wide and half that at 1024,
        // so RebuildTextMesh applies it again after laying out a text.
        material()->SetVector("_effect_Offset",
                              {shadowOffset_ / Vector2(atlas.width(), atlas.height()), 0, 0});
    }
}

Label& Label::ShowEffect(LabelEffect effect, Rgba color, float width, float smooth) {
    UseEffect(effect);
    if (material()) {
        material()->SetFloat("_effect_Width", width);
        material()->SetFloat("_effect_Smooth", smooth);
        material()->SetColor("_effect_Color", color);
    }
    return *this;
}

void Label::UseEffect(LabelEffect effect) {
    // Showing the same effect again leaves the shader alone, and ShowEffect then updates only its
    // numbers.
    if (std::exchange(activeEffect_, effect) != effect) {
        UseShader(shaders.For(effect));
        SDF_ApplaySharedParams();
    }
}

void Label::UseShader(const Ref<Engine::Shader>& shader) {
    SetShader(shader);
}

Label& Label::SetFontRenderMode(FontRenderMode mode) {
    fontRenderMode_ = mode;
    // The other mode is only stored here; Render_Blending picks the alpha shader for it.
    if (mode == FontRenderMode::destantionField) {
        UseShader(shaders.For(LabelEffect::none));
    }
    return *this;
}

void Label::Render_Blending(RMode_Blending blending) {
    if (blending != RMode_Blending::dontChange) {
        UseShader(fontRenderMode_ == FontRenderMode::pixelCorrection ? shaders.alpha
                                                                     : shaders.For(LabelEffect::none));
    }
}

Element& Label::SetSharedMaterial(Ref<Engine::Material> material) {
    Element::SetSharedMaterial(std::move(material));
    // The material may carry other values, so the label writes its own, and labels that share the
    // material share these too.
    SDF_ApplaySharedParams();
    return *this;
}

void Label::SetSize(Vector2 size) {
    // The square of 1e-5 pixels. A layout pass that sets the same size again falls below it and
    // does not mark the text for another rebuild.
    constexpr float kLeastChangeSquared = 1e-10f;
    StoreSize(size);
    const Vector2 change = size - fontParams_.areaSize;
    if (autoSize_ && change.x * change.x + change.y * change.y >= kLeastChangeSquared) {
        SetTextAreaSize(size);
    }
}

bool Label::TestPoint(Vector2 point) const {
    return clientRect().Contains(point);
}

void Label::RouteEvent(Event& event) {
    if (event.eventType() == EventType::textRenderingComplite) {
        onTextRebuild.Raise(*this, event);
    } else {
        Element::RouteEvent(event);
    }
}

void Label::Update() {
    // A size in screen heights or widths means other pixels in a window of another size, and a label that
    // takes its size from its text keeps that size through the layout, so nothing else would set it again.
    const bool screenChanged = builtForScreen_ != Vector2(GUI::screenWidth(), GUI::screenHeight());
    if (needRebuild_ || screenChanged || currentFontTextureVersion_ != GlyphPacker::packerTextureVersion()) {
        RebuildTextMesh();
        needRebuild_ = false;
    }
    Element::Update();
}

void Label::RebuildTextMesh() {
    if (removed()) {
        constexpr const char* kMessage = "Try change text mesh on removed Label_New";
        Engine::Log::Error(kMessage);
        DevTools::Report(kMessage, "", ReportLevel::warning);
        return;
    }
    // Taken before the layout, which may make the atlas grow. If it starts at version 1 and a
    // glyph raises that to 2, quads written earlier hold old uv; the stored 1 then differs below
    // and a new layout is queued. Stored afterwards, the change would go unnoticed.
    currentFontTextureVersion_ = GlyphPacker::packerTextureVersion();
    builtForScreen_ = Vector2(GUI::screenWidth(), GUI::screenHeight());
    // An empty text skips the fit and the event too, so calculatedSize still tells of the last
    // text that was laid out.
    if (text_.empty()) {
        mesh().Clear();
        return;
    }
    font_->CreateTextMesh(text_, fontParams_, {mesh(), embedProcess_});
    ApplyShadowOffset();
    if (currentFontTextureVersion_ != GlyphPacker::packerTextureVersion()) {
        Application::ExecuteAfterUpdate({this, &Label::RebuildStaleLabels});
    }
    if (autoSizeRevers_) {
        FitToText();
    }
    if (!onTextRebuild.empty()) {
        Emulate(EventType::textRenderingComplite);
    }
}

void Label::FitToText() {
    const Unit charSize = fontParams_.charSize;
    // One character size is added to the measured height, except for sizes in screen widths. With
    // a text of 200x60, characters of 40 pixels and margins of 10, the label becomes 220 wide and
    // 60 + 40 + 20 = 120 high. A unit without a pixel value counts by its raw number.
    const float line = charSize.type == SUnit::screenWidth ? 0 : charSize.ToPixels().value_or(charSize.value);
    const StyleRect& margins = pixelSizeCorrect();
    Width(calculatedSize().x + margins.left + margins.right);
    Height(calculatedSize().y + line + margins.top + margins.bottom);
}

// The atlas has grown. Labels that had their update earlier in this frame would show scraps of other letters
// until the next.
void Label::RebuildStaleLabels() {
    if (removed()) {
        return;
    }
    // Collected first and rebuilt afterwards, because a rebuild can resize elements and run
    // handlers, which should not happen while the tree is being walked.
    std::vector<Label*> labels;
    root().EachChildren(
        [&](Element& element) {
            if (Label* label = element.As<Label>()) {
                labels.push_back(label);
            }
        },
        true);
    for (Label* label : labels) {
        // A handler of an earlier label may have removed this one, and a label already laid out
        // for the current atlas needs nothing. If a rebuild here makes the atlas grow again,
        // RebuildTextMesh queues another pass.
        if (!label->removed() && label->currentFontTextureVersion_ != GlyphPacker::packerTextureVersion()) {
            label->RebuildTextMesh();
        }
    }
}

}  // namespace YarroSDK::UI

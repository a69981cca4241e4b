/*
 * Builds one 1920 by 1080 screen of captioned sections that show text, render modes, sliced
 * images, sliders, a text field and a list, then saves it as a picture and limits the draw calls
 * it takes. The test adds each section's frame and hands the padded area inside it to a helper
 * that fills it. Sizes are mostly fractions of the screen height (sh), so the sections fit
 * together by arithmetic. Render modes that need an element's final place are set only after a
 * frame has laid it out. The picture is not compared with anything; only the number of draw calls
 * can fail the test.
 */
#include "engine/particles/particle_system.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "tests/ui/support/ui_test.h"
#include "ui/element_pool.h"
#include "ui/sprites/sliced_images.h"
#include "ui/sprites/textured_rect.h"
#include "ui/text/label.h"
#include "ui/text/text_area.h"
#include "ui/widgets/particles.h"
#include "ui/widgets/scrolling_zone.h"
#include "ui/widgets/slider.h"

namespace YarroSDK::UI {
namespace {

constexpr Rgba kCyan = HexColor(0x9CE2FF);
constexpr Rgba kGold = HexColor(0xFFC938);

/// One picture of every widget and text effect, for people to look at.
class Toolkit : public UiTest {
protected:
    Toolkit() : UiTest(1920, 1080) {
        for (const char* name : {"ReformaGroteskDemi", "Roboto", "Ubuntu"}) {
            // The stroke, glow and shadow effects below work on distance field fonts, so the fonts
            // are created as such. They must be added before Get can find the default by name.
            Font::AddFont(name, Font::CreateDistanceFeildFont({name}));
        }
        Font::SetDefault(Font::Get("ReformaGroteskDemi"));
    }

    static Label& AddText(Element& parent, std::string_view style, float size, std::string_view text,
                          TextAlign align = TextAlign::left) {
        const Ref<Label> label =
            parent.Add<Label>({"", "w:100%;"}, ScreenHeight(size), align, TextVAlign::middle);
        // The box is 1.3 times the letter size, so 0.03 gives 0.039sh. The caller's style comes
        // last and can therefore override the defaults set here.
        label->SetText(text).Height(ScreenHeight(size * 1.3f)).Style(style);
        return *label;
    }

    Element& AddSection(std::string_view style, std::string_view title) {
        const Ref<Panel> panel = Add<Panel>({title, style}, ScreenHeight(0.012f), plate, 16);
        panel->SetColor(HexColor(0x0B4256));
        AddText(*panel, "l:0.02sh;t:0.008sh;", 0.03f, title).SetColorFilling(kWhite, HexColor(0x82E0F8));
        // The padding runs top, right, bottom, left. The title ends at 0.008 + 0.039 = 0.047sh, so
        // the 0.055sh at the top keeps the content clear of it.
        return *panel->Add<Rect>({"", "size:100%;pc:0.055,0.02,0.015,0.02#sh;"});
    }

    /// A captioned square in a row of them.
    static Element& AddCell(Element& row, std::string_view caption) {
        // Cells flow from the left, and the twelve of the render modes take 12 * 0.14 = 1.68sh of
        // the 1.738 - 0.04 = 1.698sh inside their section. One more would not fit.
        const Ref<Rect> cell = row.Add<Rect>({"", "position:left;size:0.14sh,100%;"});
        AddText(*cell, "b:0sh;color:#bbb;", 0.02f, caption, TextAlign::center);
        return *cell;
    }

    void AddSizes(Element& section) {
        for (const float size : {0.02f, 0.03f, 0.05f, 0.08f}) {
            AddText(section, "position:top;", size, "Quarter mile · Четверть мили");
        }
        AddText(section, "position:top;", 0.15f, "Größe Заезд")
            .SetColorFilling(ColorFillingStyles::LightGold);
    }

    void AddTextEffects(Element& section) {
        // The return type is spelled out because a lambda would otherwise deduce a plain Label and
        // copy it, and the effects would miss the label on screen. The seven lines take 7 * 0.044
        // * 1.3 = 0.4sh of the 0.42sh inside the section.
        const auto line = [&](std::string_view text) -> Label& {
            return AddText(section, "position:top;l:0.005sh;", 0.044f, text);
        };
        line("Stroke · Обводка").SDF_Effect_Stroke(HexColor(0x9F0404), 0.5f, 0.1f);
        line("Glow · Свечение").SDF_Effect_Overglow(HexColor(0x00B4FF), 0.6f, 0.6f);
        line("Shadow · Тень").SDF_Effect_DropShadow(kBlack, 0.1f, 0.15f, {3, 3});
        line("Gradient · Градиент").SetColorFilling(ColorFillingStyles::LightSilver);
        line("Markup <* c:83C550;>зелёный</> and back").SetColorFilling();
        line("Roboto · Нитро, ação").SetFont(Font::Get("Roboto"));
        line("Accent · Финиш, été").SetFont(Font::Get("Ubuntu"));
    }

    void AddRenderModes(Element& row) {
        const auto sample = [&](std::string_view caption, const char* sprite) -> TexturedRect& {
            return *AddCell(row, caption)
                        .Add<TexturedRect>({"", "c:0sh;t:0.005sh;size:0.09sh;"}, Sprites()[sprite]);
        };
        const AtlasSprite ring = Sprites()["ring"];
        sample("sprite", "quarters");
        sample("tint", "ring").SetColor(kGold);
        sample("overlay", "quarters").Style("tint:overlay;color:#9CE2FFB0;");
        sample("saturation", "quarters").Render_Correction(RMode_Correction::saturation).SetSaturation(0.2f);
        sample("corners", "disc").VertexPaint(kGold, kCyan, HexColor(0xFF01EC), HexColor(0x83C550));
        // The corner colours fade to alpha 0 across the plate, which gives the step between 0.3
        // and 0.5 a range of alphas to act on.
        sample("alpha step", "plate")
            .VertexPaint(kCyan, kCyan, WithAlpha(kCyan, 0), WithAlpha(kCyan, 0))
            .Render_Correction(RMode_Correction::alphaSmoothStep)
            .SetAlphaSmoothStep(0.3f, 0.5f);
        // The second disc starts 30% to the right at full size, so it reaches past its parent.
        // SetOuter keeps the parent from clipping that part away.
        sample("additive", "disc")
            .Style("color:#c22;")
            .Add<TexturedRect>({"", "l:30%;size:100%;color:#0a8;blend:additive;"}, Sprites()["disc"])
            ->SetOuter();
        // The pivot is the middle of the 80px square, 80 / 2 = 40, and has to change along with
        // that size.
        sample("rotation", "plate")
            .SetPivot({40, 40})
            .Style("size:80px;l:0.07sh;t:0.05sh;color:#93C052;")
            .SetRotation(20);
        TexturedRect& masked = sample("stencil", "quarters");
        TexturedRect& turned = sample("perspective", "plate");
        AddText(turned, "m:0sh;color:#012936;", 0.04f, "GT", TextAlign::center);
        AddSparks(AddCell(row, "particles"));
        AddTriangle(AddCell(row, "mesh"));

        // Positions and sizes exist only after a layout. Without this frame the stencil projection
        // and the centre of the perspective turn below would be taken from elements not yet
        // placed.
        Step();
        // The ring is one part of the atlas texture, so the mask needs its uv as well as the
        // texture. Projecting it onto the element's own rectangle fits the ring to the sprite.
        masked.Render_Mask(RMode_Mask::stensil).SetStencilTexture(ring.texture).SetStencilSegments(ring.uv);
        masked.SetStencilProjection({masked.v2Position(), masked.v2Size()});
        turned.PrepareToPerspective().SetPerspectiveRotation({MiddleOf(turned), {0, 0.7f}, 0.005f});
    }

    static void AddTriangle(Element& cell) {
        const Ref<MeshElement> triangle =
            cell.Add<MeshElement>({"", "c:0sh;t:0.005sh;size:0.09sh;color:#FFC938;"});
        // The points lie in a unit square, and the mesh is scaled whenever the element's size has
        // been calculated, so the triangle follows the layout.
        triangle->mesh().Edit() = {.positions{{0.5f, 0, 0}, {1, 1, 0}, {0, 1, 0}}, .indices{0, 1, 2}};
        triangle->onSizeCalculated.Subscribe(triangle, &MeshElement::ScaleMeshBySize);
    }

    static void AddSparks(Element& cell) {
        const AtlasSprite disc = Sprites()["disc"];
        const Ref<Engine::Mesh> quad = Make<Engine::Mesh>();
        // A quad of side 1 around the origin keeps each spark centred on its particle and leaves
        // its size to SetParticleSize. The uv cuts the disc out of the atlas texture that the
        // material carries.
        quad->Edit().AddQuad(Vector2(-0.5f), Vector2(0.5f), disc.uv.topLeft(), disc.uv.bottomRight());
        const Ref<Engine::Material> material = ElementPool::GetMaterial(ElementPool::shaderNormal());
        material->SetMainTexture(disc.texture);
        material->EnableKeyword(Engine::Keywords::kMeshColor);

        const Ref<Engine::Node> node = Make<Engine::Node>("sparks");
        const Ref<Engine::ParticleSystem> system =
            node->AddComponent<Engine::ParticleSystem>(Engine::ParticleSettings{
                .rate = 70, .shape{.kind = Engine::EmitterKind::circle, .radius = 1}, .color{kGold, kWhite}});
        system->SetMaterial(material);
        system->SetMeshes({quad});
        cell.Add<Particles>({"", "c:0sh;t:0.05sh;size:2px;"}, node)
            ->SetParticleSize(3, 10)
            .SetParticleSpeed(20, 50)
            .Play();
    }

    void AddSlicedImages(Element& section) {
        const Ref<Panel> button =
            section.Add<Panel>({"", "size:0.3sh,0.09sh;color:#93C052;"}, ScreenHeight(0.015f), plate, 16);
        AddText(*button, "m:0sh;", 0.045f, "Panel", TextAlign::center);
        // The styles of the two strips give only their length; the 0.03sh argument is left to
        // settle the other side.
        section.Add<StretchHorizontal>({"", "t:0.11sh;w:0.3sh;"}, ScreenHeight(0.03f), plate, 30)
            ->GradientVertexPaint(kGold, kCyan, HexColor(0xFF01EC));
        section.Add<StretchVertical>({"", "l:0.33sh;h:0.17sh;color:#88A3D6;"}, ScreenHeight(0.03f),
                                     Sprites()["ring"], 31);
    }

    void AddSliders(Element& section) {
        for (const bool filled : {true, false}) {
            const Ref<ShortSlider> slider = section.Add<ShortSlider>(
                {"", "position:top;t:0.035sh;w:100%;color:#9CE2FF;"}, 0, 100, filled ? 65 : 30, filled);
            slider->SetStretch(16, 24, Sprites()["ring"] * 0.5f, 31)
                .SetProgressBar(16, Sprites()["disc"], 31)
                .SetRunner(-10, plate * 0.8f);
        }
    }

    void AddTextInput(Element& section) {
        const Ref<Panel> frame =
            section.Add<Panel>({"", "m:0sh;size:100%,0.07sh;color:#002433;"}, ScreenHeight(0.01f), plate, 16);
        // The label is not added to the frame itself but handed to the text area, which shows its
        // text through it.
        const Ref<Label> text = Make<Label>(ScreenHeight(0.04f));
        const Ref<TextArea> field =
            frame->Add<TextArea>({"", "size:100%;pc:0.012,0.015#sh;"}, text, 20, ScreenHeight(0.045f));
        gui().SetFocus(field.get());
        field->InsertString("Гонщик 77");
    }

    void AddList(Element& section) {
        // Five rows of 0.006 + 0.05sh need 0.28sh, while the zone has 0.24 - 0.07 = 0.17sh, so
        // there is something to scroll. The 32 pixels asked for below cut through the first row,
        // which shows the clipping at the edge.
        const Ref<ScrollingZoneVertical> zone = section.Add<ScrollingZoneVertical>({"", "size:100%;"});
        for (const char* driver :
             {"1. Nightshift", "2. Ласточка", "3. Müller", "4. São Paulo", "5. Zéphyr"}) {
            const Ref<Panel> row =
                zone->Add<Panel>({"", "position:top;t:0.006sh;size:100%,0.05sh;color:#3F6298;"},
                                 ScreenHeight(0.008f), plate, 16);
            AddText(*row, "l:0.015sh;m:0sh;", 0.034f, driver);
        }
        zone->SetScrolling(32);
    }

    // Initialised before the constructor's body runs but after UiTest is built.
    const AtlasSprite plate = Sprites()["plate"];
};

TEST_F(Toolkit, DrawsEveryWidgetInAFewBatches) {
    // The screen is 1920 / 1080 = 1.778sh wide. The three rows of sections span 0.02 to 0.51sh,
    // 0.525 to 0.725sh and 0.74 to 0.98sh, so a change to one height has to be matched in the
    // others.
    AddSizes(AddSection("l:0.02sh;t:0.02sh;size:1.14sh,0.49sh;", "Sizes"));
    AddTextEffects(AddSection("r:0.02sh;t:0.02sh;size:0.58sh,0.49sh;", "Text effects"));
    AddRenderModes(AddSection("c:0sh;t:0.525sh;size:1.738sh,0.2sh;", "Render modes"));
    AddSlicedImages(AddSection("l:0.02sh;b:0.02sh;size:0.44sh,0.24sh;", "Sliced images"));
    AddSliders(AddSection("l:0.48sh;b:0.02sh;size:0.33sh,0.24sh;", "Sliders"));
    AddTextInput(AddSection("l:0.83sh;b:0.02sh;size:0.33sh,0.24sh;", "Text input"));
    AddList(AddSection("r:0.02sh;b:0.02sh;size:0.58sh,0.24sh;", "Scrolling"));
    // Gives the sparks time to spread and lays out what was added or changed since the frame
    // inside AddRenderModes.
    RunFor(1);

    // The counter keeps running, so only the difference around taking the picture counts: 49 draws
    // pass and 50 fail.
    const std::uint64_t drawsBefore = Engine::Graphics::drawCalls();
    Engine::SavePicture(Picture(), "widgets");
    EXPECT_LT(Engine::Graphics::drawCalls() - drawsBefore, 50);
}

}  // namespace
}  // namespace YarroSDK::UI

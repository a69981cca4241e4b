#include "ui/ads/ad_placeholder.h"

#include <glm/geometric.hpp>

#include "core/numbers.h"
#include "engine/render/texture.h"
#include "engine/services/local_services.h"
#include "ui/gui.h"
#include "ui/text/label.h"

namespace YarroSDK::UI {
namespace {

using Engine::LocalAdvertising;

constexpr int kLightCount = 5;
constexpr Rgba kLightOff = HexColor(0x1B3643);
constexpr Rgba kLightOn = HexColor(0x93E552);

// The one placeholder that the calls to Follow share. It is weak, so it does not keep the element
// alive after the root node has let it go.
Weak<AdPlaceholder> shown;

LocalAdvertising& Advertising() {
    return Engine::Services::local().advertising;
}

/// A white lens, lit from above, in a halo.
Ref<Engine::Texture> PaintLens() {
    constexpr int kSide = 192;
    constexpr float kRadius = 0.62f;
    Engine::Image image(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Maps pixel centres to the range -1 to 1 on both axes: with 192 pixels a side, pixel
            // 0 lands at about -0.995 and pixel 191 at about 0.995.
            const Vector2 point = (Vector2(x, y) + 0.5f) * (2.0f / kSide) - 1.0f;
            // Rises from 0 at distance 1 to 1 at the lens's rim. Halfway, at 0.81, it is 0.5, and
            // squaring it gives an alpha of 0.4 * 0.25 = 0.1, so the glow fades softly outwards.
            const float halo = InverseLerp(1, kRadius, glm::length(point));
            // The 0.015 band is about one and a half pixels wide and smooths the rim between lens
            // and halo.
            const float lens = InverseLerp(kRadius + 0.015f, kRadius, glm::length(point));
            const float shade = Lerp(1.0f, 0.45f, glm::length(point - Vector2(-0.15f, 0.25f)));
            image.SetPixel(x, y,
                           Lerp(WithAlpha(kWhite, 0.4f * halo * halo), Rgba(shade, shade, shade, 1), lens));
        }
    }
    return Make<Engine::Texture>(std::move(image));
}

void Shade(TexturedRect& rect, Rgba top, Rgba bottom) {
    rect.VertexPaint(top, top, bottom, bottom);
}

}  // namespace

void AdPlaceholder::Follow(GUI& gui) {
    const bool playing = Advertising().secondsLeft().has_value();
    // Also true when the current GUI has changed: the placeholder on the old root goes, so that a
    // new one can be added to this root.
    if (shown.inPlay() && (!playing || shown->parentNode() != &gui.rootNode())) {
        shown->Remove();
    }
    if (playing && !shown.inPlay()) {
        shown = gui.rootNode().Add<AdPlaceholder>({"adPlaceholder", "size:100%;z-index:4000;"});
    }
}

AdPlaceholder::AdPlaceholder() {
    Shade(*this, HexColor(0x00131C), HexColor(0x0A4257));
    AddChequers("w:100%;h:0.08sh;t:0sh;color:#9CE2FF30;");
    AddChequers("w:100%;h:0.08sh;b:0sh;color:#9CE2FF30;");
    Add<Label>({"title", "w:100%;h:0.16sh;m:-0.2sh;"}, ScreenHeight(0.13f), TextAlign::center,
               TextVAlign::middle)
        ->SetTextByID("ads.placeholder.title")
        .SetColorFilling(kWhite, HexColor(0x82E0F8));
    AddLights();
    Add<Label>({"hint", "w:100%;h:0.06sh;m:0.21sh;color:#D3E6EC;"}, ScreenHeight(0.042f), TextAlign::center,
               TextVAlign::middle)
        ->SetTextByID("ads.placeholder.hint");
    AddSkipButton();
}

void AdPlaceholder::Update() {
    // Without a video the remaining time counts as 0, which gives a full bar and lit lamps rather
    // than an empty start.
    const float watched = 1 - Advertising().secondsLeft().value_or(0) / LocalAdvertising::kVideoSeconds;
    progress_->Width(Percent(100 * watched));
    for (int light = 0; light < kLightCount; ++light) {
        // Each lamp owns a fifth of the video and is fully lit after a sixth of that share. Light
        // 2 starts at watched = 0.4 and is done at about 0.433. The factor is not limited here: at
        // 0.5, light 0 gets 15 and light 4 gets -9.
        const float sinceItsTurn = watched * kLightCount - static_cast<float>(light);
        lights_[light]->SetColor(Lerp(kLightOff, kLightOn, 6 * sinceItsTurn));
    }
    Element::Update();
}

void AdPlaceholder::AddChequers(std::string_view style) {
    constexpr int kColumns = 44;
    Engine::Image image(kColumns, 2, WithAlpha(kWhite, 0));
    for (int column = 0; column < kColumns; ++column) {
        // White falls on row 0 in even columns and on row 1 in odd ones, which makes the chequered
        // pattern. Point filtering below keeps the squares sharp when these few pixels are
        // stretched across the screen.
        image.SetPixel(column, column % 2, kWhite);
    }
    const auto chequers = Make<Engine::Texture>(std::move(image));
    chequers->SetFilter(Engine::FilterMode::point);
    Add<TexturedRect>({"chequers", style})->SetTexture(chequers);
}

void AdPlaceholder::AddLights() {
    const auto gantry = Add<TexturedRect>({"gantry", "w:1sh;h:0.22sh;c:0sh;m:0.02sh;"});
    Shade(*gantry, HexColor(0x021923), HexColor(0x000A0F));
    gantry->Add<TexturedRect>({"edge", "w:100%;h:0.003sh;color:#9CE2FF90;"});
    progress_ = gantry->Add<TexturedRect>({"progress", "h:0.006sh;b:0sh;color:#93C052;"});

    const Ref<Engine::Texture> lens = PaintLens();
    for (int light = 0; light < kLightCount; ++light) {
        const auto lamp = gantry->Add<TexturedRect>({"light", "w:0.21sh;h:0.21sh;m:0sh;"});
        // The integer division gives offsets of -2 to 2, so the centres run from -0.37 to 0.37 of
        // the screen height. An even count would push the row off centre.
        lamp->SetTexture(lens).Center(ScreenHeight(0.185f * static_cast<float>(light - kLightCount / 2)));
        // Update finds a lamp by its index, so the order here is the order in which they light up.
        lights_.push_back(lamp);
    }
}

void AdPlaceholder::AddSkipButton() {
    const auto button = Add<TexturedRect>({"adSkip", "w:0.3sh;h:0.08sh;r:0.04sh;t:0.115sh;"});
    Shade(*button, HexColor(0x3F7AA8), HexColor(0x264965));
    button->OnTap({this, [] { Advertising().Skip(); }});
    button->Add<TexturedRect>({"gleam", "w:100%;h:0.003sh;color:#fff6;"});
    button->Add<Label>({"caption", "size:100%;"}, ScreenHeight(0.04f), TextAlign::center, TextVAlign::middle)
        ->SetTextByID("ads.placeholder.skip");
}

}  // namespace YarroSDK::UI

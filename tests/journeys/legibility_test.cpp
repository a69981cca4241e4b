#include "tests/journeys/support/legibility.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/render/graphics.h"
#include "game_ui/windows/window.h"
#include "tests/journeys/support/journey.h"
#include "ui/gui.h"
#include "ui/text/label.h"

namespace Tavro {
namespace {

TEST(Legibility, ContrastRatiosAreThoseOfTheAccessibilityGuidelines) {
    struct Case {
        Rgba first;
        Rgba second;
        float ratio;
    };
    const Case cases[] = {
        {kWhite, kBlack, 21.0f},
        {kBlack, kWhite, 21.0f},
        {kWhite, kWhite, 1.0f},
        // The grey that just misses 4.5:1 on white, and the interface's captions on its ground.
        {RgbaFromBytes(0x77, 0x77, 0x77), kWhite, 4.48f},
        {RgbaFromBytes(0x94, 0x94, 0x94), RgbaFromBytes(0x00, 0x24, 0x33), 5.32f},
    };
    for (const Case& test : cases) {
        EXPECT_NEAR(ContrastRatio(test.first, test.second), test.ratio, 0.02f);
    }
}

class LegibilityJourney : public Journey {
protected:
    static bool Flagged(std::string_view name) {
        Engine::Graphics::DrawFrame();
        const Engine::Image shown = Engine::Graphics::ReadScreen();
        const std::vector<IllegibleText> texts = FindIllegibleTexts(UI::GUI::active()->rootNode(), shown);
        return std::ranges::any_of(texts, [&](const IllegibleText& text) { return text.name == name; });
    }
};

// A text behind a window's dimmed layer is out of play while the window is open; once it closes, it is read
// again.
TEST_F(LegibilityJourney, ATextUnderAWindowsDimmedLayerIsNotJudged) {
    StartAs(players::Veteran());
    WaitForHome();
    Ref<UI::Label> faint = UI::GUI::active()->rootNode().Add<UI::Label>(
        {"faintText", "l:0.1sh;t:0.45sh;w:0.6sh;h:0.06sh;z-index:50;color:#17323c;"},
        UI::ScreenHeight(0.04f));
    faint->SetText("Hard to read");
    Pass(0.1);
    EXPECT_TRUE(Flagged("faintText"));

    Ref<UI::ScreenShader> layer = Make<UI::ScreenShader>(UI::ShaderMode::blackHalfShadow);
    layer->Appear();
    Pass(0.5);
    EXPECT_FALSE(Flagged("faintText"));

    layer->Desappear();
    Pass(0.5);
    layer->Remove();
    Pass(0.1);
    EXPECT_TRUE(Flagged("faintText"));
    faint->Remove();
}

}  // namespace
}  // namespace Tavro

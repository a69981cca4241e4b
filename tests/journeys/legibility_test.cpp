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

class LegibilityJourney : public Journey {
protected:
    static bool Flagged(std::string_view name) {
        Engine::Graphics::DrawFrame();
        const Engine::Image shown = Engine::Graphics::ReadScreen();
        const std::vector<IllegibleText> texts =
            FindIllegibleTextsInTheGame(UI::GUI::active()->rootNode(), shown);
        return std::ranges::any_of(texts, [&](const IllegibleText& text) { return text.name == name; });
    }
};

// White on mid grey falls short. A text behind a window's dimmed layer is out of play while the window is
// open, and is read again once it closes. A dark stroke gives the letters their own ground only where it is
// wide enough to be read as one; a thin one is a rim, and the grey beyond it is still the ground.
TEST_F(LegibilityJourney, ATextIsJudgedAgainstTheGroundBesideItsGlyphsAndNotUnderAWindowsDimmedLayer) {
    StartAs(players::Veteran());
    WaitForHome();
    UI::Element& root = UI::GUI::active()->rootNode();
    Ref<UI::TexturedRect> ground =
        root.Add<UI::TexturedRect>({"greyGround", "l:0.05sh;t:0.42sh;w:0.8sh;h:0.12sh;z-index:40;"});
    ground->SetColor(RgbaFromBytes(0x8a, 0x8a, 0x8a));
    Ref<UI::Label> faint = root.Add<UI::Label>({"faintText", "l:0.1sh;t:0.45sh;w:0.6sh;h:0.06sh;z-index:50;"},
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

    faint->SDF_Effect_Stroke(RgbaFromBytes(0x20, 0x20, 0x20), 0.15f, 0.2f);
    Pass(0.1);
    EXPECT_TRUE(Flagged("faintText"));
    faint->SDF_Effect_Stroke(RgbaFromBytes(0x20, 0x20, 0x20), 1.0f, 0.2f);
    Pass(0.1);
    EXPECT_FALSE(Flagged("faintText"));
    faint->Remove();
    ground->Remove();
}

// A label that is only a line through the middle of its holder, as on a ribbon, is measured by the glyphs it
// draws about it; and a faint label that rests so faint, not fading in or out, is read as it is.
TEST_F(LegibilityJourney, ALineLabelAndARestingFaintOneAreMeasured) {
    StartAs(players::Veteran());
    WaitForHome();
    UI::Element& root = UI::GUI::active()->rootNode();
    Ref<UI::TexturedRect> ground =
        root.Add<UI::TexturedRect>({"redGround", "l:0.05sh;t:0.42sh;w:0.8sh;h:0.12sh;z-index:40;"});
    ground->SetColor(RgbaFromBytes(0xe0, 0x70, 0x50));
    Ref<UI::Label> line = root.Add<UI::Label>({"lineText", "l:0.1sh;t:0.48sh;w:0.6sh;z-index:50;"},
                                              UI::ScreenHeight(0.04f), UI::TextAlign::center);
    line->SetText("On the ribbon");
    Pass(0.1);
    EXPECT_TRUE(Flagged("lineText"));

    ground->SetColor(RgbaFromBytes(0x10, 0x30, 0x50));
    line->SetColor(Rgba{1, 1, 1, 0.3f});
    Pass(0.1);
    EXPECT_TRUE(Flagged("lineText"));
    line->SetColor(kWhite);
    Pass(0.1);
    EXPECT_FALSE(Flagged("lineText"));
    line->Remove();
    ground->Remove();
}

// A text of which the screen's edge cuts away most, as on a tile at the end of a scrolled strip, is not read;
// one whose glyphs lie on the screen is, though most of its wide label lies beyond the edge, and it is out of
// play under a window's dimmed layer all the same.
TEST_F(LegibilityJourney, ATextMostlyBeyondTheScreensEdgeIsNotMeasured) {
    StartAs(players::Veteran());
    WaitForHome();
    UI::Element& root = UI::GUI::active()->rootNode();
    Ref<UI::TexturedRect> ground =
        root.Add<UI::TexturedRect>({"greyGround", "r:0sh;t:0.42sh;w:0.7sh;h:0.12sh;z-index:40;"});
    ground->SetColor(RgbaFromBytes(0x8a, 0x8a, 0x8a));
    struct Case {
        float right;
        UI::TextAlign align;
        bool measured;
    };
    const Case cases[] = {
        {0.0f, UI::TextAlign::right, true},
        {-0.15f, UI::TextAlign::right, false},
        {-0.35f, UI::TextAlign::left, true},
    };
    for (const Case& test : cases) {
        Ref<UI::Label> cut = root.Add<UI::Label>({"cutText", "t:0.45sh;w:0.6sh;h:0.06sh;z-index:50;"},
                                                 UI::ScreenHeight(0.04f), test.align);
        cut->Right(UI::ScreenHeight(test.right));
        cut->SetText("Hard to read");
        Pass(0.1);
        EXPECT_EQ(Flagged("cutText"), test.measured) << test.right;
        if (test.measured) {
            Ref<UI::ScreenShader> layer = Make<UI::ScreenShader>(UI::ShaderMode::blackHalfShadow);
            layer->Appear();
            Pass(0.5);
            EXPECT_FALSE(Flagged("cutText")) << test.right;
            layer->Remove();
        }
        cut->Remove();
    }
    ground->Remove();
}

// A text that hardly differs from its ground is the worst of all, not one too small to judge. A pop-up drawn
// over a text, without a dimmed layer, hides it: the pop-up's message, which its stroke makes legible, is not
// taken for the covered text's ink, nor is a title of no height on the pop-up, whose glyphs hang below its
// top, as a panel's caption over a scrolled strip's tile.
TEST_F(LegibilityJourney, AFaintTextIsFoundAndACoveredOneIsNotMeasuredByWhatCoversIt) {
    StartAs(players::Veteran());
    WaitForHome();
    UI::Element& root = UI::GUI::active()->rootNode();
    Ref<UI::TexturedRect> ground =
        root.Add<UI::TexturedRect>({"greyGround", "l:0.05sh;t:0.42sh;w:0.8sh;h:0.12sh;z-index:40;"});
    ground->SetColor(RgbaFromBytes(0x30, 0x30, 0x30));
    Ref<UI::Label> covered = root.Add<UI::Label>(
        {"coveredText", "l:0.1sh;t:0.45sh;w:0.6sh;h:0.06sh;z-index:50;"}, UI::ScreenHeight(0.04f));
    covered->SetText("Under the pop-up");
    covered->SetColor(RgbaFromBytes(0x3c, 0x3c, 0x3c));
    Pass(0.1);
    EXPECT_TRUE(Flagged("coveredText"));
    // A clear text drawn over it, as a title that has yet to come in, draws nothing: the glyphs beneath are
    // not its own, and it hides none of them.
    Ref<UI::Label> clear = root.Add<UI::Label>(
        {"clearText", "l:0.1sh;t:0.45sh;w:0.6sh;h:0.06sh;z-index:55;color:#fff0;"}, UI::ScreenHeight(0.04f));
    clear->SetText("Not yet shown over it");
    Pass(0.1);
    EXPECT_FALSE(Flagged("clearText"));
    EXPECT_TRUE(Flagged("coveredText"));
    clear->Remove();

    covered->SetColor(kWhite);
    Ref<UI::TexturedRect> popUp =
        root.Add<UI::TexturedRect>({"popUp", "l:0.05sh;t:0.4sh;w:0.8sh;h:0.16sh;z-index:60;"});
    popUp->SetColor(RgbaFromBytes(0x8a, 0x8a, 0x8a));
    Ref<UI::Label> message = root.Add<UI::Label>(
        {"popUpMessage", "l:0.1sh;t:0.45sh;w:0.6sh;h:0.06sh;z-index:70;"}, UI::ScreenHeight(0.04f));
    message->SetText("Over the text");
    message->SDF_Effect_Stroke(RgbaFromBytes(0x20, 0x20, 0x20), 1.0f, 0.2f);
    Pass(0.1);
    EXPECT_FALSE(Flagged("coveredText"));
    EXPECT_FALSE(Flagged("popUpMessage"));

    message->Remove();
    // White on the pop-up's grey is enough for a title, not for the smaller text beneath.
    Ref<UI::Label> caption = popUp->Add<UI::Label>({"popUpCaption", "l:0.05sh;t:0.05sh;w:0.6sh;z-index:10;"},
                                                   UI::ScreenHeight(0.05f));
    caption->SetText("Over the text");
    Pass(0.1);
    EXPECT_FALSE(Flagged("coveredText"));
    EXPECT_FALSE(Flagged("popUpCaption"));
    for (UI::Element* element :
         {static_cast<UI::Element*>(popUp.get()), static_cast<UI::Element*>(covered.get()),
          static_cast<UI::Element*>(ground.get())}) {
        element->Remove();
    }
}

// A row's caption is read by its own letters: not by the name beside it that lies within its wide rectangle,
// nor hidden by a wide label drawn above it whose letters lie elsewhere, as a clan member's row.
TEST_F(LegibilityJourney, ACaptionIsReadByItsOwnLettersAndNotByANameBesideIt) {
    StartAs(players::Veteran());
    WaitForHome();
    UI::Element& root = UI::GUI::active()->rootNode();
    Ref<UI::TexturedRect> ground =
        root.Add<UI::TexturedRect>({"rowGround", "l:0.05sh;t:0.42sh;w:0.8sh;h:0.12sh;z-index:40;"});
    ground->SetColor(RgbaFromBytes(0x30, 0x30, 0x30));
    Ref<UI::Label> name = root.Add<UI::Label>({"memberName", "l:0.1sh;t:0.45sh;w:0.2sh;h:0.06sh;z-index:50;"},
                                              UI::ScreenHeight(0.04f));
    name->SetText("Veteran");
    Ref<UI::Label> caption =
        root.Add<UI::Label>({"memberCaption", "l:0.1sh;t:0.45sh;w:0.6sh;h:0.06sh;z-index:50;"},
                            UI::ScreenHeight(0.04f), UI::TextAlign::right);
    caption->SetText("Donated");
    caption->SetColor(RgbaFromBytes(0x3c, 0x3c, 0x3c));
    Pass(0.1);
    EXPECT_TRUE(Flagged("memberCaption")) << "read by the name's letters";
    EXPECT_FALSE(Flagged("memberName"));
    // A text drawn clear over the caption, as a closed window's tab, has no letters of its own to be read by.
    Ref<UI::Label> clear =
        root.Add<UI::Label>({"clearTab", "l:0.1sh;t:0.45sh;w:0.6sh;h:0.06sh;z-index:60;color:#fff0;"},
                            UI::ScreenHeight(0.04f), UI::TextAlign::right);
    clear->SetText("Donated");
    Pass(0.1);
    EXPECT_FALSE(Flagged("clearTab"));
    clear->Remove();

    Ref<UI::Label> rating = root.Add<UI::Label>(
        {"memberRating", "l:0.35sh;t:0.45sh;w:0.4sh;h:0.06sh;z-index:70;"}, UI::ScreenHeight(0.04f));
    rating->SetText("12");
    Pass(0.1);
    EXPECT_TRUE(Flagged("memberCaption")) << "hidden by a wide label above it";
    caption->SetColor(kWhite);
    Pass(0.1);
    EXPECT_FALSE(Flagged("memberCaption"));
    for (UI::Element* element :
         {static_cast<UI::Element*>(rating.get()), static_cast<UI::Element*>(caption.get()),
          static_cast<UI::Element*>(name.get()), static_cast<UI::Element*>(ground.get())}) {
        element->Remove();
    }
}

// A text that a band drawn over it mostly hides, as a scrolled list's last message under its buttons, is not
// read by what little of it shows; one that the band hardly covers is.
TEST_F(LegibilityJourney, ATextMostlyHiddenByWhatIsDrawnOverItIsNotRead) {
    StartAs(players::Veteran());
    WaitForHome();
    UI::Element& root = UI::GUI::active()->rootNode();
    Ref<UI::TexturedRect> ground =
        root.Add<UI::TexturedRect>({"lightGround", "l:0.05sh;t:0.4sh;w:0.8sh;h:0.2sh;z-index:40;"});
    ground->SetColor(RgbaFromBytes(0xcf, 0xe9, 0xf5));
    Ref<UI::Label> faint = root.Add<UI::Label>(
        {"hiddenText", "l:0.1sh;t:0.45sh;w:0.6sh;h:0.06sh;z-index:50;"}, UI::ScreenHeight(0.04f));
    faint->SetText("Under the band");
    faint->SetColor(RgbaFromBytes(0x9c, 0xb8, 0xc6));
    Ref<UI::TexturedRect> band =
        root.Add<UI::TexturedRect>({"band", "l:0.05sh;t:0.458sh;w:0.8sh;h:0.14sh;z-index:60;"});
    band->SetColor(RgbaFromBytes(0x02, 0x20, 0x2c));
    Pass(0.1);
    EXPECT_FALSE(Flagged("hiddenText"));

    band->Top(UI::ScreenHeight(0.476f));
    Pass(0.1);
    EXPECT_TRUE(Flagged("hiddenText")) << "a band over the text's foot";
    for (UI::Element* element :
         {static_cast<UI::Element*>(band.get()), static_cast<UI::Element*>(faint.get()),
          static_cast<UI::Element*>(ground.get())}) {
        element->Remove();
    }
}

// A tile drawn smaller, as a career stage behind the row, draws its texts where its scale takes them, not
// where the layout placed them unscaled: a faint text there is found, and a legible one is not judged by
// another's ink that lies where it would have been.
TEST_F(LegibilityJourney, ATextOnAScaledHolderIsMeasuredWhereItIsDrawn) {
    StartAs(players::Veteran());
    WaitForHome();
    UI::Element& root = UI::GUI::active()->rootNode();
    Ref<UI::TexturedRect> ground =
        root.Add<UI::TexturedRect>({"greyGround", "l:0.05sh;t:0.1sh;w:1.25sh;h:0.65sh;z-index:80;"});
    ground->SetColor(RgbaFromBytes(0x8a, 0x8a, 0x8a));
    Ref<UI::Rect> holder =
        root.Add<UI::Rect>({"holder", "l:0.1sh;t:0.1sh;w:1.2sh;h:0.65sh;z-index:90;scale:0.5;"});
    Ref<UI::Label> scaled =
        holder->Add<UI::Label>({"scaledText", "l:0.6sh;t:0.55sh;w:0.6sh;h:0.06sh;"}, UI::ScreenHeight(0.04f));
    // The layout clips a holder's children where they would lie unscaled.
    scaled->DesableCroping(true);
    scaled->SetText("Hard to read");
    Pass(0.1);
    EXPECT_TRUE(Flagged("scaledText"));

    scaled->SetColor(kBlack);
    Ref<UI::Label> beneath = root.Add<UI::Label>(
        {"unscaledPlace", "l:0.7sh;t:0.65sh;w:0.6sh;h:0.06sh;z-index:85;"}, UI::ScreenHeight(0.04f));
    beneath->SetText("Hard to read");
    Pass(0.1);
    EXPECT_TRUE(Flagged("unscaledPlace"));
    EXPECT_FALSE(Flagged("scaledText"));
    for (UI::Element* element :
         {static_cast<UI::Element*>(beneath.get()), static_cast<UI::Element*>(scaled.get()),
          static_cast<UI::Element*>(holder.get()), static_cast<UI::Element*>(ground.get())}) {
        element->Remove();
    }
}

// A panel that hides a text behind it does not hide one drawn over the panel's edge: the hidden text, which
// comes out when the panel is taken away, is not the ink of the one in front, whose label reaches over it.
TEST_F(LegibilityJourney, ATextIsNotTakenForHiddenByTheTextThatACoverHidesBesideIt) {
    StartAs(players::Veteran());
    WaitForHome();
    UI::Element& root = UI::GUI::active()->rootNode();
    Ref<UI::TexturedRect> ground =
        root.Add<UI::TexturedRect>({"greyGround", "l:0.05sh;t:0.4sh;w:1.2sh;h:0.2sh;z-index:80;"});
    ground->SetColor(RgbaFromBytes(0x8a, 0x8a, 0x8a));
    Ref<UI::Label> behind = root.Add<UI::Label>(
        {"behindText", "l:0.5sh;t:0.45sh;w:0.7sh;h:0.06sh;z-index:85;"}, UI::ScreenHeight(0.04f));
    behind->SetText("Behind the panel, out of sight");
    Ref<UI::TexturedRect> panel =
        root.Add<UI::TexturedRect>({"panel", "l:0.45sh;t:0.41sh;w:0.78sh;h:0.18sh;z-index:90;"});
    panel->SetColor(RgbaFromBytes(0x8a, 0x8a, 0x8a));
    Ref<UI::Label> front = root.Add<UI::Label>({"frontText", "l:0.1sh;t:0.45sh;w:1.1sh;h:0.06sh;z-index:95;"},
                                               UI::ScreenHeight(0.04f));
    front->SetText("Faint");
    Pass(0.1);
    EXPECT_TRUE(Flagged("frontText"));
    EXPECT_FALSE(Flagged("behindText"));
    for (UI::Element* element :
         {static_cast<UI::Element*>(front.get()), static_cast<UI::Element*>(panel.get()),
          static_cast<UI::Element*>(behind.get()), static_cast<UI::Element*>(ground.get())}) {
        element->Remove();
    }
}

}  // namespace
}  // namespace Tavro

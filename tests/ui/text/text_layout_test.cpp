/*
 * Lays short strings out in a made-up font and compares the resulting mesh with corners worked out
 * by hand. The fixture writes a page image and a descriptor as assets, creates the font from them,
 * and sends text through one shared set of parameters into one mesh. Corners does the layout and
 * reads the mesh back, so later looks at the quads, colours or sizes concern its latest call.
 * Settings made on the parameters last until the end of a test.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "tests/ui/support/ui_test.h"
#include "ui/text/character_list.h"
#include "ui/text/farsi_character_preprocess.h"
#include "ui/text/font.h"
#include "ui/text/glyph_packer.h"
#include "ui/text/markup.h"

namespace YarroSDK::UI {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The file names of pages and the kerning pairs are not read.
constexpr std::string_view kHead =
    "info face=\"Blocks\" size=10\r\ncommon lineHeight=12 base=10 pages=1\r\npage id=0 "
    "file=\"elsewhere.png\"\r\n"
    "chars count=99\r\nkernings count=1\r\nkerning first=97 second=98 amount=-3\r\n";

/// Lays text out in a font whose glyphs are all 10 pixels square at the default size.
class TextLayoutTest : public UiTest {
protected:
    TextLayoutTest() {
        // This entry ends in a bare line feed and leaves out x, y and page, while those below end
        // in \r\n and give them; both forms must be read.
        std::string glyphs = "char id=26085 width=10 height=10 xadvance=10\n";
        for (int code = ' '; code <= '~'; ++code) {
            glyphs += fmt::format("char id={} x=2 y=1 width=10 height=10 xadvance=10 page=0\r\n", code);
        }
        font = AddFont("blocks", glyphs);
        // Five glyphs of 10 fit in 55 and a sixth does not. Rows come out 10 apart, although the
        // descriptor gives a lineHeight of 12.
        params.areaSize = {55, 100};
    }

    /// On a page of 16 pixels that is blank but for the pixel (2, 1) from its top left.
    Ref<Font> AddFont(const std::string& name, const std::string& glyphs) {
        Engine::Image page(16, 16);
        // Image rows count from the bottom: row 1 from the top of 16 is 16 - 1 - 1 = 14.
        page.SetPixel(2, 14, kWhite);
        AddAsset("fonts/" + name + "/page_0.png", page.ToPng());
        AddAsset("fonts/" + name + "/config.txt", std::string(kHead) + glyphs);
        // Creating the font reads both assets, so they have to be added first.
        return Font::CreateDistanceFeildFont({name});
    }

    /// The top left corner of each quad, as "x,y ...".
    std::string Corners(std::string_view text) {
        font->CreateTextMesh(text, params, target);
        std::string corners;
        // A quad has four vertices, and the second of them is its top left corner.
        for (std::size_t i = 1; i < quads().positions.size(); i += 4) {
            corners +=
                fmt::format("{}{},{}", i > 1 ? " " : "", quads().positions[i].x, quads().positions[i].y);
        }
        return corners;
    }

    const Engine::MeshData& quads() const { return target.mesh->data(); }

    Ref<Font> font;
    TextRenderingParams params;
    TextMesh target{Make<Engine::Mesh>()};
};

TEST_F(TextLayoutTest, PlacesGlyphs) {
    const struct {
        const char* text;
        const char* corners;
        TextAlign align = TextAlign::left;
        TextVAlign valign = TextVAlign::top;
    } cases[] = {
        {"ab cde", "0,0 10,0 0,10 10,10 20,10"},
        {"abcdef", "0,0 10,0 20,0 30,0 40,0 50,0"},
        {"ab cde", "35,0 45,0 25,10 35,10 45,10", TextAlign::right},
        {"a \r\nb", "35,0 45,10", TextAlign::right},
        {"a\nb", "22.5,40 22.5,50", TextAlign::center, TextVAlign::middle},
        {"a", "0,90", TextAlign::justify, TextVAlign::bottom},
        {"a\tb\nabcd\te", "0,0 30,0 0,10 10,10 20,10 30,10 40,10"},
        {"日日日日日日", "0,0 10,0 20,0 30,0 40,0 0,10"},
        {"<* scale:2;>ab\n</>c", "0,0 20,0 0,20"},
        {"<* o=0.5;>a<* s:2>b</>c</>d</>", "0,5 10,10 30,5 40,0"},
        {"a<*b", "0,0 10,0 20,0 30,0"},
        {"a<", "0,0 10,0"},
        {"a</", "0,0"},
        {"  ", ""},
    };
    // A tab moves on to this column: after "a" the next glyph starts at 30. After "abcd" the text
    // is already at 40, past the column, so the tab adds nothing.
    params.columnsOffset = {30};
    // Some cases worked out: "ab cde" would be 60 wide, so it breaks at the space, which takes no
    // room at the line's end: right-aligned "ab" starts at 55 - 20 = 35. "abcdef" has no place to
    // break and runs over. An offset of 0.5 lowers a glyph by half its own height, 5 at the
    // default size and 10 at scale 2. An unfinished "<*" is shown as text, an unfinished "</" is
    // dropped.
    for (const auto& [text, corners, align, valign] : cases) {
        params.align = align;
        params.valign = valign;
        EXPECT_EQ(Corners(text), corners) << text;
    }
    // The size stays zero because generatePositionMap is off.
    EXPECT_EQ(params.calculatedSize, Vector2(0, 0));

    // Centring gives (55 - 10) / 2 = 22.5, which snapping takes to 22.
    params.pixelSnap = true;
    params.align = TextAlign::center;
    EXPECT_EQ(Corners("a"), "22,0");
}

TEST_F(TextLayoutTest, MeasuresTheTextAndEachCharacter) {
    params.generatePositionMap = true;
    Corners("ab cde\nf");
    EXPECT_EQ(params.calculatedSize, Vector2(30, 30));
    params.charPosition.resize(8);
    // An entry is the pen position after its character: 10 after "a", and the start of the next
    // row, (0, 20), after the line break.
    EXPECT_THAT(params.charPosition,
                ElementsAre(Vector2(10, 0), Vector2(20, 0), Vector2(30, 0), Vector2(10, 10), Vector2(20, 10),
                            Vector2(30, 10), Vector2(0, 20), Vector2(10, 20)));
}

TEST_F(TextLayoutTest, SpansColourTheirGlyphsOnly) {
    params.colorFilling = FontColorFilling::verticalGradient;
    // The c colour goes to the two top vertices, 1 and 2, and the a colour to the bottom ones, 0
    // and 3. The short form f00 means ff0000.
    Corners("<* c:f00; a:0000ff;>a</>b");
    EXPECT_THAT(quads().colors, ElementsAre(HexColor(0xFF), HexColor(0xFF0000), HexColor(0xFF0000),
                                            HexColor(0xFF), kWhite, kWhite, kWhite, kWhite));
}

// White glyphs keep no colours, which the drawing takes as white; the first coloured glyph gives those before
// it their white, so that each colour stays with its own glyph.
TEST_F(TextLayoutTest, OnlyColouredTextKeepsColours) {
    params.colorFilling = FontColorFilling::solid;
    Corners("ab");
    EXPECT_THAT(quads().colors, ElementsAre());
    Corners("a<* c:f00;>b</>c");
    EXPECT_THAT(quads().colors,
                ElementsAre(kWhite, kWhite, kWhite, kWhite, HexColor(0xFF0000), HexColor(0xFF0000),
                            HexColor(0xFF0000), HexColor(0xFF0000), kWhite, kWhite, kWhite, kWhite));
}

TEST_F(TextLayoutTest, BadTagsAreLoggedAndLoseNoText) {
    const struct {
        const char* text;
        const char* complaint;
        std::size_t quads;
    } cases[] = {
        {"<*c:ff>a", "Invalid text color format 'ff'", 1},
        {"<*s:big>a", "Invalid text scale format 'big'", 1},
        {"<*q:1>a", "Тег q невалидный", 1},
        {"<*c:red>a", "Tags parce error", 9},
        {"<*e=x>a", "Embed processing undefined", 7},
    };
    // A tag with a bad value or unknown name vanishes and leaves the one glyph "a". A tag that
    // cannot be parsed, or an embed with no handler set, is shown as text: "<*c:red>a" has 9
    // characters.
    for (const auto& [text, complaint, count] : cases) {
        Corners(text);
        // A quad is two triangles, hence 6 indices.
        EXPECT_EQ(quads().indices.size(), count * 6) << text;
        ExpectReport(complaint);
    }
}

TEST_F(TextLayoutTest, LiteralTextIsNeverMarkupEvenInsideATemplate) {
    params.multyline = false;
    // The four literal characters stay at scale 2, 20 pixels apart, so "b" starts at 80.
    EXPECT_EQ(Corners("<* s:2;>" + LiteralText("</>a") + "</>b"), "0,0 20,0 40,0 60,0 80,0");
    // A "<" outside the literal must not join the star inside it into a tag.
    EXPECT_EQ(Corners("<" + LiteralText("*s:9") + ">"), "0,0 10,0 20,0 30,0 40,0 50,0");
    EXPECT_EQ(LiteralText("a*b/c"), "a*b/c");
}

TEST_F(TextLayoutTest, EmbedTakesRoomAndFollowsTheAlignment) {
    Vector2 placed;
    target.embedProcess = {
        owner, [&](TextEmbed& embed) {
            EXPECT_EQ(embed.name, "icon");
            embed.width = 15;
            // The width is needed before lines can be aligned, the position is known only
            // afterwards, hence two handlers. The row is 10 + 15 + 10 = 35 wide and starts at 55 -
            // 35 = 20, which puts the embed at 30.
            embed.finalProcessing = {owner, [&](TextEmbed& done) { placed = done.position; }};
        }};
    params.align = TextAlign::right;
    params.valign = TextVAlign::bottom;
    EXPECT_EQ(Corners("a<* e=icon;>b"), "20,90 45,90");
    EXPECT_EQ(placed, Vector2(30, 90));
}

TEST_F(TextLayoutTest, OverlongTextLeavesTheMeshAsItWas) {
    Corners("a");
    // The corner read back is still that of the "a" laid out before.
    EXPECT_EQ(Corners(std::string(15000, 'a')), "0,0");
}

TEST_F(TextLayoutTest, RunsRightToLeftWithJoinedPersianLetters) {
    // The direction belongs to Font as a whole, not to params.
    Font::SetTextDiretcion(TextDirection::rightToLeft);
    params.align = TextAlign::right;
    EXPECT_EQ(Corners("ab cde"), "45,0 35,0 45,10 35,10 25,10");
    // Alef does not join to the letter after it, so the same letter takes its initial form before
    // the alef and its isolated form after it. The tag is copied as it is, and the digits are
    // reversed.
    EXPECT_EQ(FarsiCharacterPreprocess::ProcessString("\u0628\u0627\u0628<*s:2>12"),
              "\uFE91\uFE8E\uFE8F<*s:2>21");
}

TEST_F(TextLayoutTest, MissingCharacterIsSkippedAndReportedOnce) {
    // The missing letter takes no room, so "b" follows at 10.
    EXPECT_EQ(Corners("aЖbЖ"), "0,0 10,0");
    EXPECT_THAT(TakeReports(), ElementsAre(HasSubstr("charNotFound")));
}

TEST_F(TextLayoutTest, GlyphOutsideItsPageIsLeftOut) {
    // Glyph 97 would reach from 10 to 20 on a page 16 pixels wide.
    font = AddFont("torn", "char id=97 x=10 width=10 height=10 xadvance=10\nchar id=98 width=10 height=10\n");
    EXPECT_EQ(Corners("ab"), "0,0");
    ExpectReport("outside its page");
}

TEST_F(TextLayoutTest, MalformedDescriptorsAndRegistrationsFail) {
    int serial = 0;
    for (const char* glyphs :
         {"char id=97\nchar id=97", "char id=97 page=1", "char id=a", "char id=97 y=-1"}) {
        // A fresh name for each descriptor keeps it apart from those tried before. They fail for a
        // repeated id, a page beyond the single one, an id that is no number and a negative
        // position.
        EXPECT_THROW(AddFont(std::to_string(++serial), glyphs), std::runtime_error) << glyphs;
    }
    EXPECT_THROW(CharacterList::Get("absent"), std::runtime_error);
    EXPECT_EQ(Font::CreateDistanceFeildFont({"blocks"})->GetBestGlyph('a'), font->GetBestGlyph('a'));

    Font::AddFont("blocks", font);
    // A taken name is refused, and the font registered first stays.
    EXPECT_THROW(Font::AddFont("blocks", Font::Get()), std::invalid_argument);
    EXPECT_EQ(Font::Get("blocks"), font);
    EXPECT_EQ(Font::Get("EuropeDemiC"), Font::Get());
}

TEST_F(TextLayoutTest, AtlasGrowsUpToItsLimitAndKeepsItsGlyphsUpright) {
    GlyphPacker::Init(16, 128);
    Corners("ab");
    EXPECT_EQ(GlyphPacker::packerTextureVersion(), 2);
    Step();
    const Engine::Image atlas = GlyphPacker::texture()->ReadPixels();
    EXPECT_EQ(Vector2(atlas.width, atlas.height), Vector2(128, 16));
    // The UV position is a fraction of the atlas, so its size turns it into pixels. The page's one
    // white pixel is the glyph's top left, and a flipped glyph would have it elsewhere.
    const glm::ivec2 corner = font->GetBestGlyph('b')->uvPosition * Vector2(128, 16);
    EXPECT_EQ(atlas.Pixel(corner.x, corner.y).a, 1);

    // With no room to grow, 16 by 16 holds one glyph of 10 pixels, so "y" is left out.
    GlyphPacker::Init(16, 16);
    EXPECT_EQ(Corners("xy"), "0,0");
    ExpectReport("the glyph atlas is full");
}

}  // namespace
}  // namespace YarroSDK::UI

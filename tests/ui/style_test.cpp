/*
 * Checks how style strings become lengths, colours, margins and other properties, and what is left
 * when a string cannot be read. Lengths go straight to Unit::Parse; the rest go through Add, which
 * makes a Rect from the string so that its getters can be compared. The fixture fails on
 * unexpected reports, so a case without ExpectReport also requires that its string is read in
 * silence.
 */
#include "tests/ui/support/ui_test.h"

namespace YarroSDK::UI {
namespace {

using Style = UiTest;

TEST_F(Style, ReadsLengths) {
    // The first unit after the number wins, so "100%sh" is a percentage. A bare "12" is invalid
    // rather than pixels, yet raises no report.
    const std::pair<const char*, Unit> cases[] = {
        {"1.5px", 1.5f},
        {"100%", Percent(100)},
        {"-0.02sh", ScreenHeight(-0.02f)},
        {"0.15sw", ScreenWidth(0.15f)},
        {"100%sh", Percent(100)},
        {" .5sh wide", ScreenHeight(0.5f)},
        {"auto", {0, SUnit::auto_}},
        {"12", {0, SUnit::invalid}},
        {"", {0, SUnit::invalid}},
    };
    for (const auto& [text, unit] : cases) {
        EXPECT_EQ(Unit::Parse(text), unit) << text;
    }
    EXPECT_EQ(Unit::Parse("abpx").type, SUnit::invalid);
    ExpectReport("Ошибка парсинга единиц стиля abpx->");

    EXPECT_EQ(Unit::SH(0.5f).ToStyleString(), "0.500sh");
    EXPECT_EQ(Unit(3, SUnit::auto_).ToStyleString(), "3.000");
}

TEST_F(Style, ReadsColours) {
    // Short hex gives one digit to a channel, so #fff0 is white with alpha 0; long hex gives two,
    // so 3C, 58, 7a are 60, 88, 122. After b come bytes, after f fractions of 1.
    const std::pair<const char*, Rgba> cases[] = {
        {"color:#f00", {1, 0, 0, 1}},
        {"color:#fff0", {1, 1, 1, 0}},
        {"color:#3C587a", RgbaFromBytes(60, 88, 122)},
        {"color:#3C587A00", RgbaFromBytes(60, 88, 122, 0)},
        {"color:b255, 128,0", RgbaFromBytes(255, 128, 0)},
        {"color:f0.5,0,1,0.25", {0.5f, 0, 1, 0.25f}},
        {"color:#000;color:fff0;", kBlack},
        {"color:#f00;opacity:0.5", {1, 0, 0, 0.5f}},
    };
    for (const auto& [style, color] : cases) {
        EXPECT_EQ(Add({"", style})->color(), color) << style;
    }
}

TEST_F(Style, ReadsMarginsClockwiseFromTheTop) {
    // The string runs top, right, bottom, left, but StyleRect starts from the left: 1,2,3,4
    // becomes {4, 1, 2, 3}. Of two values, the first is top and bottom, the second left and right.
    const std::pair<const char*, StyleRect> cases[] = {
        {"pc:2", {2, 2, 2, 2}},
        {"pc:0,0.023#sh", {0.023f, 0, 0.023f, 0, SUnit::screenHeight}},
        {"pixel-correction:1,2,3,4#sw", {4, 1, 2, 3, SUnit::screenWidth}},
    };
    for (const auto& [style, margins] : cases) {
        EXPECT_EQ(Add({"", style})->pixelSizeCorrect(), margins) << style;
    }
}

TEST_F(Style, TakesIrregularStringsAsTheyStand) {
    const Ref<Rect> rect =
        Add({"", " l : 1px;;r:2px;size:1px, 0.29sh;с:9px;:1;nonsense:3;z-index:-4;scale:2,3;b:5%"});

    EXPECT_EQ(rect->right(), Unit(2));
    // The last piece, with no semicolon after it. A fault would have ended the reading earlier, so
    // this also shows that empty pieces and unknown names are passed over.
    EXPECT_EQ(rect->bottom(), Percent(5));
    EXPECT_EQ(rect->width(), Unit(1));
    EXPECT_EQ(rect->height(), ScreenHeight(0.29f));
    EXPECT_EQ(rect->zIndex(), -4);
    EXPECT_EQ(rect->scale(), Vector2(2, 3));
}

TEST_F(Style, StopsAtTheFirstPieceThatItCannotRead) {
    const std::pair<const char*, const char*> cases[] = {
        {" ", "invalie property  "},
        {"size:1px,2px,3px", "invalid rect params"},
        {"color:#12345", "invalid color hex #12345(6)"},
        {"color:#12g", "invalid color hex"},
        {"color:b1,2,300", "invalid color format:b1,2,300"},
        {"color:red", "invalid colorred"},
        {"color:", "invalid color"},
        {"pc:1,2,3", "invalid count params for pixel-correction:1,2,3"},
        {"z-index:1.5", "not a number"},
        {"position:up", "invalid position literal"},
        {"tint:x", "invalid tint type: x"},
        {"blend:x", "invalid blending type: x"},
        {"cursor:x", "invalid cursor:x"},
    };
    for (const auto& [piece, message] : cases) {
        // The piece stands between two good ones: the width before it is kept, and the height
        // after it stays zero because reading has stopped.
        const Ref<Rect> rect = Add({"", std::string("w:5px;") + piece + ";h:5px;"});
        EXPECT_EQ(rect->width(), Unit(5)) << piece;
        EXPECT_EQ(rect->height(), Unit::zero) << piece;
        ExpectReport(std::string("Style parsing error ") + message);
    }
}

TEST_F(Style, SetsTheSameOnEveryUseAndReportsEachTime) {
    for (int use = 1; use <= 2; ++use) {
        const Ref<Rect> rect = Add({"", "l:3px;size:10%,0.2sh;color:#f00;pc:1,2#sh;z-index:3;"});
        EXPECT_EQ(rect->left(), Unit(3)) << use;
        EXPECT_EQ(rect->width(), Percent(10)) << use;
        EXPECT_EQ(rect->height(), ScreenHeight(0.2f)) << use;
        EXPECT_EQ(rect->color(), Rgba(1, 0, 0, 1)) << use;
        EXPECT_EQ(rect->pixelSizeCorrect(), StyleRect(2, 1, 2, 1, SUnit::screenHeight)) << use;
        EXPECT_EQ(rect->zIndex(), 3) << use;

        // A warning and a fault, then a piece that is never reached.
        const Ref<Rect> odd = Add({"", "w:abpx;h:4px;cursor:x;t:1px"});
        // A bad number only makes its own length invalid, so h:4px is still read; the bad cursor
        // ends the reading before t:1px.
        EXPECT_EQ(odd->width().type, SUnit::invalid) << use;
        EXPECT_EQ(odd->height(), Unit(4)) << use;
        EXPECT_EQ(odd->cursor(), CursorType::arrow) << use;
        EXPECT_EQ(odd->top(), Unit::zero) << use;
        const std::vector<std::string> reports = TakeReports();
        // Must stop the test on a mismatch, since both entries are indexed below.
        ASSERT_EQ(reports.size(), 2u) << use;
        EXPECT_NE(reports[0].find("abpx->not a number"), std::string::npos) << reports[0];
        EXPECT_NE(reports[1].find("Style parsing error invalid cursor:x. w:abpx"), std::string::npos)
            << reports[1];
    }
}

}  // namespace
}  // namespace YarroSDK::UI

/*
 * Lays out windows, buttons, bars and menus from the two interface atlases and checks the drawn
 * picture pixel by pixel. The fixture loads fonts and atlases before a test begins, and its
 * helpers build the pieces that recur: a text, a sliced button, a titled window. Each test builds
 * its whole screen first, takes one picture, saves it for viewing and only then measures. Boxes
 * come from the elements' own rectangles and are compared with the colours found there, so the
 * tests rest on the fixed screen size and on the ground colour behind everything.
 */
#include <functional>
#include <string>
#include <vector>

#include "core/numbers.h"
#include "tests/ui/support/ui_test.h"
#include "ui/sprites/sliced_images.h"
#include "ui/sprites/textured_rect.h"
#include "ui/text/label.h"

namespace YarroSDK::UI {
namespace {

// Must stay equal to the colour of the "ground" element added in the fixture, since finding this
// colour is how a test knows that no art lies at a pixel.
constexpr Rgba kGround = HexColor(0x002433);
// Used twice: it tints the plain window's back, and the first test looks for it in the picture.
constexpr Rgba kWindow = HexColor(0x012936);
constexpr Rgba kTitle = HexColor(0x82E0F8);
/// Pixels from the edge of a box at which its art is looked for, inside and out. Inside, a sprite may keep a
/// soft margin for its glow.
constexpr float kEdgeGap = 3;
constexpr float kInnerGap = 8;

/// The sliced art covers the element's box to its edges and stops there: just inside each side it shows,
/// just outside it lies the ground.
void ExpectFillsItsBox(const Engine::Image& picture, const Element& element, const std::string& name) {
    const StyleRect box = element.clientRect();
    const float middleX = (box.left + box.right) / 2;
    const float middleY = (box.top + box.bottom) / 2;
    // The order is left, right, top, bottom, and the inward directions below follow the same
    // order. Coordinates run down from the top, so inward from the top side is a positive y.
    const Vector2 sides[] = {
        {box.left, middleY}, {box.right, middleY}, {middleX, box.top}, {middleX, box.bottom}};
    const Vector2 inward[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (int side = 0; side < 4; ++side) {
        // For a left side at x = 100 the inner pixel is at 108 and the outer one at 97.
        const Vector2 inside = sides[side] + inward[side] * kInnerGap;
        const Vector2 outside = sides[side] - inward[side] * kEdgeGap;
        EXPECT_FALSE(Engine::Shows(picture, Truncate(inside.x), Truncate(inside.y), kGround))
            << name << " leaves its side " << side << " bare";
        // The first row stands against the windows above it.
        EXPECT_TRUE(side == 2 || Engine::Shows(picture, Truncate(outside.x), Truncate(outside.y), kGround))
            << name << " spills past its side " << side;
    }
}

/// How far along a bar its green fill reaches, from 0 to 1: up to the first pixel of its blue back, on a row
/// near its top. A white caption on the fill does not end it, nor what lies over the bar beyond its back.
float FilledShare(const Engine::Image& picture, const Element& bar) {
    const StyleRect box = bar.clientRect();
    // Three tenths down the bar: a top of 100 and a height of 34 give row 110.
    const int row = Truncate(box.top + (box.bottom - box.top) * 0.3f);
    // Starts a few pixels in, past the rounded end, where the ground could show through and pass
    // for the back.
    int x = Truncate(box.left + kEdgeGap);
    while (x < Truncate(box.right)) {
        const Rgba shown = Engine::PixelFromTop(picture, x, row);
        // The back is known by having more blue than green. A green fill has less, and white has
        // as much of both, so a caption does not stop the walk.
        if (shown.b > shown.g) {
            break;
        }
        ++x;
    }
    // When no back is found, x ends at the right side and the share is about 1. A back that shows
    // at the very start gives a share near 0.
    return (static_cast<float>(x) - box.left) / (box.right - box.left);
}

/// The interface atlases laid out as the game's widgets use them, cut and stretched to their real sizes, so
/// that the art can be judged where it will be seen.
class InterfaceArt : public UiTest {
protected:
    // At a height of 1080, one sh is 1080 pixels, so 0.1sh is 108 pixels, and the width of the
    // screen is 1920 / 1080, about 1.78sh.
    InterfaceArt() : UiTest(1920, 1080) {
        for (const char* name : {"ReformaGroteskDemi", "Roboto", "Ubuntu"}) {
            Font::AddFont(name, Font::CreateDistanceFeildFont({name}));
        }
        // The default is chosen after the fonts are added, since it is looked up by name among
        // them. Labels in the tests rely on it unless they set a font of their own.
        Font::SetDefault(Font::Get("ReformaGroteskDemi"));
        int loaded = 0;
        for (const char* name : {"main", "buttons"}) {
            // The callbacks raise a local counter by reference, so the constructor must not return
            // before both have run. The wait below sees to that, and the tests can then look
            // sprites up at once.
            Atlas::LoadAtlasAsync(std::string("textures/gui/atlas/") + name + "/", name,
                                  {owner, [&] { ++loaded; }});
        }
        EXPECT_TRUE(RunUntil([&] { return loaded == 2; }));
        // The z-index of -10 keeps the ground beneath whatever a test adds later.
        screen().Add<Rect>({"ground", "size:100%;z-index:-10;"})->SetColor(HexColor(0x002433));
    }

    static const Atlas& Main() { return Atlas::Get("main"); }
    static const Atlas& Buttons() { return Atlas::Get("buttons"); }

    static Label& Text(Element& parent, const std::string& style, float size, std::string_view text,
                       TextAlign align = TextAlign::center) {
        // The parent keeps the label, which is why a plain reference can be returned after the
        // local one is gone. It lasts as long as the parent holds it.
        const Ref<Label> label =
            parent.Add<Label>({"", style}, ScreenHeight(size), align, TextVAlign::middle);
        label->SetText(text);
        return *label;
    }

    /// A nine-slice button of a style: sprite, slice in sprite pixels, edge and size in screen heights.
    Panel& Button(Element& parent, std::string_view style, std::string_view sprite, float slice, float edge,
                  std::string_view caption, float textSize = 0.045f) {
        // The slice is cut in sprite pixels and drawn at the edge's size: a slice of 49 with an
        // edge of 0.042 puts 49 sprite pixels on 0.042 * 1080 = 45.36 screen pixels. Changing one
        // without the other scales the corners.
        const Ref<Panel> button =
            parent.Add<Panel>({"", style}, ScreenHeight(edge), Buttons()[sprite], slice);
        // The caption's box is exactly as high as its text: 0.045 becomes "h:0.045000sh;". An
        // empty caption still makes a label, only one with nothing to show.
        Text(*button, "w:100%;h:" + std::to_string(textSize) + "sh;m:-0.006sh;", textSize, caption)
            .SDF_Effect_DropShadow(kBlack, 0.2f, 0.1f, {0, 2});
        return *button;
    }

    /// A window as the titled pop-up builds it.
    Element& Window(std::string_view style, std::string_view title, std::string_view back, bool bold) {
        const Ref<Rect> window = Add<Rect>({"", style});
        // The canvas fills the window and is what the caller gets back, so a window's contents
        // become children of the canvas, while the title band hangs on the window beside it.
        const Ref<Panel> canvas =
            window->Add<Panel>({"", "size:100%;"}, ScreenHeight(0.00648f), Main()[back], 7);
        // Only the plain back is tinted. The gradient one keeps the colours of its sprite.
        if (back == "window.canvas.back.monochrome") {
            canvas->SetColor(kWindow);
        }
        // The two borders differ in sprite, slice and depth. Both lie over the back by their
        // z-index, and the bold one is also lifted to 10, above contents left at the default
        // depth.
        if (bold) {
            canvas->Add<Panel>({"", "size:100%;pc:-0.002#sh;c:0sh;m:0sh;z-index:10;"}, ScreenHeight(0.0157f),
                               Main()["window.canvas.border.bold"], 17);
        } else {
            canvas->Add<Panel>({"", "size:100%;c:0sh;m:0sh;z-index:5;"}, ScreenHeight(0.0102f),
                               Main()["window.canvas.border"], 11);
        }
        // With a z-index of 20 the band lies above either border, so the title is not crossed by
        // the frame.
        const Ref<StretchHorizontal> band =
            window->Add<StretchHorizontal>({"", "w:100%;t:0.003sh;c:0sh;z-index:20;"}, ScreenHeight(0.0065f),
                                           Main()["window.overlay.title.gradient.back"], 7);
        const Ref<StretchHorizontal> plate = band->Add<StretchHorizontal>(
            {"", "w:0.52sh;t:0sh;l:0sh;"}, ScreenHeight(0.0648f), Main()["window.overlay.title.back"], 70);
        // The filling takes two colours, so the title runs from white to the pale blue of kTitle.
        Text(*plate, "t:0.012sh;l:0.045sh;w:100%;h:0.048sh;", 0.048f, title, TextAlign::left)
            .SetColorFilling(kWhite, kTitle);
        band->Add<TexturedRect>({"", "w:100%;h:0.003sh;b:0sh;c:0sh;z-index:2;"},
                                Main()["window.overlay.title.underline"]);
        // The negative right offset pushes the cross 0.02sh, about 22 pixels, beyond the window's
        // right side.
        band->Add<TexturedRect>({"", "m:0sh;r:-0.02sh;z-index:10;"}, Buttons()["button.cross.red"]);
        return *canvas;
    }
};

// Shows two windows above and a table of button styles below them. The buttons inside the windows
// are there for viewing; only those of the table are measured.
TEST_F(InterfaceArt, WindowsAndButtons) {
    Element& exit = Window("w:1.05sh;h:0.5sh;l:0.05sh;t:0.05sh;", "Leave the game?",
                           "window.canvas.back.monochrome", false);
    Text(exit, "w:100%;m:-0.05sh;", 0.04f, "Do you really want to leave?").SetFont(Font::Get("Roboto"));
    Button(exit, "w:0.42sh;h:0.15sh;c:-0.25sh;b:0.025sh;", "button.green", 49, 0.042f, "CONFIRM");
    Button(exit, "w:0.42sh;h:0.15sh;c:0.25sh;b:0.025sh;", "button.red", 49, 0.042f, "CANCEL");

    Element& shop =
        Window("w:0.62sh;h:0.5sh;r:0.05sh;t:0.05sh;", "Shop", "window.canvas.back.gradient", true);
    Button(shop, "w:0.4sh;h:0.12sh;c:0sh;t:0.12sh;", "button.grim-gold", 49, 0.042f, "OPEN");
    Button(shop, "w:0.4sh;h:0.12sh;c:0sh;b:0.06sh;", "button.blue", 49, 0.042f, "OK");

    // Takes the lower 0.45sh, so it starts 0.55sh, or 594 pixels, from the top. That is just where
    // both windows end, at 0.05sh + 0.5sh.
    const Ref<Rect> row = Add<Rect>({"", "w:100%;h:0.45sh;b:0sh;l:0sh;"});
    // A vector cannot hold plain references, hence the wrapper. The panels themselves belong to
    // the row, which stays on the screen until the test ends.
    std::vector<std::pair<std::reference_wrapper<Panel>, std::string>> buttons;
    struct Style {
        const char* sprite;
        float slice, edge, width, height;
    };
    // Sprite, slice in sprite pixels, then edge, width and height in screen heights. An edge
    // written as a number over 1080 draws the corners pixel for pixel; the others shrink or
    // stretch them a little.
    const Style styles[] = {
        {"button.blue", 49, 0.042f, 0.3f, 0.12f},
        {"button.red", 49, 0.042f, 0.3f, 0.12f},
        {"button.grim-gold", 49, 0.042f, 0.3f, 0.12f},
        {"button.green", 49, 0.042f, 0.3f, 0.12f},
        {"button.orange", 49, 0.042f, 0.3f, 0.12f},
        {"button.brown", 57, 57 / 1080.0f, 0.3f, 0.12f},
        {"button.inactive", 49, 0.042f, 0.3f, 0.12f},
        {"button.small.green", 26, 0.0275f, 0.22f, 0.08f},
        {"button.lemon-yellow", 20, 0.0205f, 0.28f, 0.08f},
        {"button.info", 49, 0.042f, 0.1f, 0.1f},
        {"button.bordered_green", 49, 0.042f, 0.35f, 0.2f},
        {"button.main.small.black", 10, 10 / 1080.0f, 0.135f, 0.135f},
        {"button.main.small.black.glow", 10, 10 / 1080.0f, 0.135f, 0.135f},
        {"button.blue.hover", 49, 0.042f, 0.3f, 0.12f},
    };
    float left = 0.02f, top = 0.0f;
    for (const Style& style : styles) {
        // Starts a new line before a button would pass 1.75sh, just short of the screen's 1.78.
        // Five buttons 0.3 wide with gaps of 0.02 end at 1.60; the sixth would reach 1.92 and
        // moves down.
        if (left + style.width > 1.75f) {
            left = 0.02f;
            top += 0.16f;
        }
        // Built as text because an element's place is given by a style string. The numbers are
        // offsets within the row, not on the screen.
        const std::string place = "l:" + std::to_string(left) + "sh;t:" + std::to_string(top) +
                                  "sh;w:" + std::to_string(style.width) +
                                  "sh;h:" + std::to_string(style.height) + "sh;";
        // Buttons no wider than 0.15 get an empty caption, as the word would not fit: that is the
        // info button and the two black squares.
        buttons.emplace_back(Button(*row, place, style.sprite, style.slice, style.edge,
                                    style.width > 0.15f ? "Button" : "", 0.04f),
                             style.sprite);
        // Moves on by the button's own width and a gap of 0.02, so buttons of different widths do
        // not touch.
        left += style.width + 0.02f;
    }
    const Engine::Image picture = Picture();
    // Saved ahead of the checks, so there is a picture to look at when one of them fails.
    Engine::SavePicture(picture, "windows");

    for (const auto& [button, sprite] : buttons) {
        // Leaves out a button whose outer pixel would fall below the picture. The black squares
        // end at 0.55 + 0.32 + 0.135 = 1.005sh, about 1085 pixels, and are skipped; the hover
        // button ends at 0.99sh and is measured.
        if (button.get().clientRect().bottom + kEdgeGap < static_cast<float>(picture.height)) {
            ExpectFillsItsBox(picture, button, sprite);
        }
    }
    // The plain window shows its own colour where nothing is written, a little lighter than the ground.
    const StyleRect window = exit.clientRect();
    // A twentieth of the way in from the left and halfway down: for this window about x = 110, y =
    // 324. That is clear of the border, of the centred question and of the buttons lower down.
    EXPECT_TRUE(Engine::Shows(picture, Truncate(window.left + 0.05f * (window.right - window.left)),
                              Truncate((window.top + window.bottom) / 2), kWindow, 0.03f));
}

// Builds the top bar, the hub's buttons, a panel of small widgets, the menu strip and a block,
// mostly for viewing. What is measured is how far four progress bars are filled, so those are kept
// by name until the end.
TEST_F(InterfaceArt, HubAndTopBar) {
    // The z-index of 40 keeps the bar above the hub's elements, which are added to the same screen
    // after it.
    const Ref<Rect> bar = Add<Rect>({"", "w:100%;h:0.0963sh;t:0sh;l:0sh;z-index:40;"});
    bar->SetColor(WithAlpha(kBlack, 0.8f));
    bar->Add<TexturedRect>({"", "t:0sh;l:0sh;"}, Buttons()["topbar.button.back"]);
    bar->Add<TexturedRect>({"", "t:0sh;l:0.171sh;"}, Buttons()["topbar.button.home"]);

    const Ref<Rect> season = bar->Add<Rect>({"", "w:0.3125sh;h:100%;t:0sh;c:0sh;"});
    season->Add<TexturedRect>({"", "m:0sh;l:0sh;"}, Main()["topbar.battlepass.icon.premium"]);
    Text(*season, "t:0.007sh;r:-0.045sh;w:100%;h:0.045sh;", 0.045f, "12").SetColor(HexColor(0xC5C5C5));
    // The bar is built of three pieces: a back, a line for the filled part and a border on top.
    // The sprite names are keys into the atlas, so they must be spelt just as the atlas has them.
    const Ref<StretchHorizontal> exp = season->Add<StretchHorizontal>(
        {"", "w:0.23sh;t:0.053sh;r:-0.01sh;"}, ScreenHeight(0.0213f), Main()["exp.brogress.back"], 23);
    exp->Add<StretchHorizontal>({"", "w:0.15sh;t:0.01sh;l:0.011sh;"}, ScreenHeight(0.0093f),
                                Main()["exp.brogress.line"], 10);
    exp->Add<StretchHorizontal>({"", "t:0.01sh;c:0sh;w:100%;pc:0,0.01#sh;z-index:5;"}, ScreenHeight(0.0111f),
                                Main()["exp.brogress.border"], 12);
    // Its z-index of 15 puts this sprite over the bar's border, which has 5.
    season->Add<TexturedRect>({"", "l:0.05sh;t:0.005sh;z-index:15;"}, Main()["attention"]);

    const Ref<Rect> coins = bar->Add<Rect>({"", "w:0.565sh;h:100%;r:0sh;t:0sh;"});
    coins->Add<TexturedRect>({"", "t:0.009sh;r:0.025sh;"}, Buttons()["topbar.button.addcoins"]);
    // One coin counter. The icon stands at the right end and the amount is aligned right, 0.052sh
    // away from that end, so a longer number grows to the left and does not run into the icon.
    const auto counter = [&](std::string_view place, std::string_view icon, std::string_view amount, Rgba top,
                             Rgba bottom) {
        // The height is appended to the caller's style, so the place passed in must end with a
        // semicolon.
        const Ref<Rect> block = coins->Add<Rect>({"", std::string(place) + "h:0.06sh;"});
        block->Add<TexturedRect>({"", "r:0sh;t:0.0095sh;"}, Main()[icon]);
        Text(*block, "t:0.002sh;r:0.052sh;w:0.15sh;h:0.06sh;", 0.051f, amount, TextAlign::right)
            .SetColorFilling(top, bottom);
    };
    // The two blocks are placed from the right side of their parent: gold covers 0.12 to 0.32sh
    // and silver 0.3 to 0.546sh, so the boxes overlap by 0.02sh.
    counter("r:0.3sh;m:0sh;w:0.246sh;", "icon.coin.silver", "12 450", HexColor(0xD3E6EC), HexColor(0x41ABCC));
    counter("r:0.12sh;m:0sh;w:0.2sh;", "icon.coin.gold", "380", HexColor(0xFFF9B6), HexColor(0xD6C700));
    coins->Add<TexturedRect>({"", "m:0sh;l:0.015sh;w:0.0455sh;h:0.065sh;"},
                             Buttons()["topbar.button.expand"]);
    coins->Add<Rect>({"", "m:0sh;l:0.08sh;w:0.002sh;h:0.05sh;"})->SetColor(HexColor(0x9CF0F8));

    // The hub's square buttons with their icons and badges.
    const auto hubButton = [&](std::string_view place, std::string_view icon, bool glow) {
        // The divisor is a float on purpose: 10 / 1080 in whole numbers would be 0. The result is
        // an edge of exactly 10 pixels at this screen height, the same as the slice, so the
        // corners are not scaled.
        const Ref<Panel> button =
            Add<Panel>({"", std::string(place) + "size:0.135sh;"}, ScreenHeight(10 / 1080.0f),
                       Buttons()[glow ? "button.main.small.black.glow" : "button.main.small.black"], 10);
        button->Add<TexturedRect>({"", "c:0sh;m:0sh;"}, Main()[icon]);
        // Hands the button back so that a caller can hang a bar or a badge on it. A caller that
        // needs neither drops the result, and the screen keeps the button.
        return button;
    };
    hubButton("t:0.113sh;r:0.02sh;", "main.icon.settings", false);
    const Ref<Panel> path = hubButton("t:0.258sh;r:0.02sh;", "main.icon.pathofchampion", false);
    // The small bar sits at the foot of the button and is measured at the end. Its fill of 0.07 in
    // a width of 0.121 makes a share of about 0.58.
    const Ref<StretchHorizontal> mini =
        path->Add<StretchHorizontal>({"", "b:0.007sh;c:0sh;w:0.121sh;z-index:5;"}, ScreenHeight(9 / 1080.0f),
                                     Main()["progressbar.back.mini"], 9);
    mini->Add<StretchHorizontal>({"", "t:0sh;l:0sh;w:0.07sh;"}, ScreenHeight(9 / 1080.0f),
                                 Main()["progressbar.bar.mini"], 9);
    const Ref<Panel> achievs = hubButton("t:0.32sh;l:0.72sh;", "main.icon.achievs", true);
    // Negative offsets let the badge stick out over the button's top right corner.
    const Ref<TexturedRect> badge =
        achievs->Add<TexturedRect>({"", "r:-0.007sh;t:-0.005sh;z-index:5;"}, Main()["main.icon.countback"]);
    // The count is a child of the badge and fills it, so it stays centred wherever the badge goes.
    Text(*badge, "size:100%;", 0.03f, "3");

    const Ref<TexturedRect> race =
        Add<TexturedRect>({"", "r:0.005sh;b:0.167sh;"}, Buttons()["main.button.race"]);
    // The caption is moved off the middle and the centre on purpose, and the filling runs from
    // white to a light blue.
    Text(*race, "w:100%;h:0.066sh;m:-0.02sh;c:-0.04sh;z-index:3;", 0.066f, "RACE")
        .SetColorFilling(kWhite, Rgba{0.7725f, 0.8667f, 0.9961f, 1});

    // Widgets: bars, the level ring, a check box, an input, a slider box and iconed texts.
    const Ref<Panel> panel = Add<Panel>({"", "l:0.05sh;t:0.15sh;w:0.62sh;h:0.62sh;"}, ScreenHeight(0.00648f),
                                        Main()["window.canvas.back.gradient"], 7);
    panel->Add<Panel>({"", "size:100%;c:0sh;m:0sh;z-index:5;"}, ScreenHeight(0.0102f),
                      Main()["window.canvas.border"], 11);
    // The fill is a child of the back with its width in screen heights, so its share is 0.26 / 0.4
    // = 0.65, which agrees with the caption "26/40". Whoever changes either width must change the
    // table at the end as well.
    const Ref<Panel> common = panel->Add<Panel>({"", "l:0.04sh;t:0.04sh;w:0.4sh;h:0.0315sh;"},
                                                ScreenHeight(0.015f), Main()["progressbar.back"], 16);
    common
        ->Add<Panel>({"", "l:0sh;t:0sh;w:0.26sh;h:100%;"}, ScreenHeight(0.015f), Main()["progressbar.bar"],
                     16)
        ->SetColor(HexColor(0x93C052));
    // The caption's z-index keeps it above the fill, so it crosses the measured part of the bar.
    // Being white, it does not count as the back.
    Text(*common, "w:100%;h:100%;z-index:3;", 0.028f, "26/40");
    // Neither the back nor the fill is tinted, so the measurement depends on the sprites' own
    // colours: the fill must not have more blue than green, and the back must.
    const Ref<Panel> large =
        panel->Add<Panel>({"", "l:0.04sh;t:0.1sh;w:0.45sh;h:0.04352sh;"}, ScreenHeight(0.017592592f),
                          Main()["progressbar.back.large"], 19);
    large->Add<Panel>({"", "l:0sh;t:0sh;w:0.18sh;h:100%;"}, ScreenHeight(0.017592592f),
                      Main()["progressbar.bar.large"], 19);
    const Ref<Panel> card = panel->Add<Panel>({"", "l:0.04sh;t:0.17sh;w:0.229sh;h:0.034sh;"},
                                              ScreenHeight(0.0065f), Main()["canvas.card_progress_bar"], 7);
    // Back and fill share one sprite and differ by tint alone. The back has more blue than green,
    // 0x98 against 0x62, and the fill the other way round, 0x5A against 0xC4, which is what
    // FilledShare goes by.
    card->SetColor(HexColor(0x3F6298));
    card->Add<Panel>({"", "l:0sh;t:0sh;w:0.15sh;h:100%;"}, ScreenHeight(0.0065f),
                     Main()["canvas.card_progress_bar"], 7)
        ->SetColor(HexColor(0x99C45A));
    panel->Add<TexturedRect>({"", "r:0.04sh;t:0.04sh;"}, Main()["progress.circle.back"]);
    // Placed exactly over the ring's back and added after it, with the same offsets, so moving one
    // means moving both.
    panel->Add<TexturedRect>({"", "r:0.04sh;t:0.04sh;"}, Main()["progress.circle.bar"]);
    const Ref<Panel> box = panel->Add<Panel>({"", "l:0.04sh;t:0.24sh;size:0.047sh;"}, ScreenHeight(0.0074f),
                                             Main()["clan.info.back"], 8);
    box->Add<TexturedRect>({"", "t:0.005sh;c:0.005sh;"}, Main()["checkbox.mark"]);
    const Ref<Panel> input = panel->Add<Panel>({"", "l:0.12sh;t:0.24sh;w:0.4sh;h:0.06sh;"},
                                               ScreenHeight(0.024f), Main()["block.input.text"], 26);
    Text(*input, "size:100%;", 0.03f, "Search a clan").SetColor(HexColor(0x949494));
    // Uses the same sprite, edge and slice as the input above, with an arrow at each end and the
    // value in the middle.
    const Ref<Panel> slider = panel->Add<Panel>({"", "l:0.04sh;t:0.33sh;w:0.4sh;h:0.053sh;"},
                                                ScreenHeight(0.024f), Main()["block.input.text"], 26);
    slider->Add<TexturedRect>({"", "l:0sh;m:0sh;"}, Buttons()["sliderbox.left"]);
    slider->Add<TexturedRect>({"", "r:0sh;m:0sh;"}, Buttons()["sliderbox.right"]);
    Text(*slider, "size:100%;", 0.032f, "High");
    const Ref<Rect> icons = panel->Add<Rect>({"", "l:0.04sh;t:0.42sh;w:0.56sh;h:0.07sh;"});
    float x = 0;
    // Nine icons at steps of 0.06sh: the last starts at 0.48sh, inside the row's width of 0.56sh.
    // An icon more than 0.06sh wide would run into the next one.
    for (const char* icon :
         {"icon.coin.silver", "icon.coin.gold", "icon.keys.small", "icon.ticket.small", "rating.icon.large",
          "chest.timer", "icon.ads.unlock", "icon.coin.gold.inactive", "topbar.battlepass.icon.free"}) {
        icons->Add<TexturedRect>({"", "m:0sh;l:" + std::to_string(x) + "sh;"}, Main()[icon]);
        x += 0.06f;
    }
    panel->Add<StretchHorizontal>({"", "l:0.04sh;b:0.05sh;w:0.3sh;"}, ScreenHeight(0.025f),
                                  Main()["scrollbar.h"], 27);
    panel->Add<TexturedRect>({"", "r:0.05sh;b:0.04sh;"}, Buttons()["clan.button.loupe"]);
    panel->Add<TexturedRect>({"", "r:0.15sh;b:0.04sh;"}, Buttons()["clan.chat.button.down"]);
    panel->Add<TexturedRect>({"", "r:0.23sh;b:0.05sh;"}, Buttons()["button.info.small.blue"]);
    // The main menu strip along the bottom.
    const Ref<Rect> menu = Add<Rect>({"", "width:100%;height:0.25sh;center:0sh;bottom:0sh;"});
    menu->Add<Rect>({"", "center:0sh;bottom:0.047222sh;width:100%;height:0.041667sh;"})
        ->SetColor(WithAlpha(kBlack, 0.4f));
    // The first word completes the icon's key, as in "main.menu.button.icon.shop", and the second
    // is the caption.
    const char* const items[][2] = {{"shop", "Shop"},       {"car", "Garage"},  {"tuning", "Tuning"},
                                    {"styling", "Styling"}, {"clans", "Clans"}, {"events", "Events"},
                                    {"ratings", "Ratings"}};
    // The places are offsets from the centre of the strip, 0.1778sh apart: item 0 stands at
    // -0.5334, item 3 at 0 and item 6 at 0.5334. Each box is 0.192sh wide and so overlaps its
    // neighbour by about 15 pixels. The 7 must match the number of rows in the list above.
    for (int i = 0; i < 7; ++i) {
        const Ref<Rect> item = menu->Add<Rect>(
            {"", "w:0.192sh;h:0.141sh;b:0.038sh;c:" + std::to_string(-0.5334f + 0.1778f * i) + "sh;"});
        item->Add<TexturedRect>({"", "center:0sh;middle:-0.017sh;"},
                                Main()[std::string("main.menu.button.icon.") + items[i][0]]);
        Text(*item, "bottom:0.048sh;center:0sh;width:100%;h:0.031sh;", 0.031f, items[i][1]);
    }
    // Centred at the offset of item 0, so the label stands over the shop. If the first item's
    // place changes, this number has to follow.
    const Ref<StretchHorizontal> free = menu->Add<StretchHorizontal>(
        {"", "w:0.07sh;c:-0.5334sh;b:0.16sh;"}, ScreenHeight(0.024f), Main()["main.menu.label.free"], 26);
    Text(*free, "w:100%;h:100%;", 0.02f, "FREE");

    // A block with a sub-block, as the clan and event screens build them.
    const Ref<Panel> block = Add<Panel>({"", "l:0.72sh;t:0.47sh;w:0.6sh;h:0.3sh;"}, ScreenHeight(0.00648f),
                                        Main()["window.canvas.back.gradient"], 7);
    block->Add<Panel>({"", "size:100%;c:0sh;m:0sh;z-index:5;"}, ScreenHeight(0.0102f),
                      Main()["window.canvas.border"], 11);
    // The band, its underline and the plate below make up the block's title. The plate and the
    // title text are children of the block, not of the band, and take their order from z-index 3
    // and 5.
    const Ref<StretchHorizontal> band =
        block->Add<StretchHorizontal>({"", "w:100%;t:0.002sh;c:0sh;"}, ScreenHeight(0.0065f),
                                      Main()["window.block.title.gradient.back"], 7);
    band->Add<TexturedRect>({"", "w:100%;h:0.003sh;b:0sh;c:0sh;z-index:3;"},
                            Main()["window.block.title.underline"]);
    block->Add<StretchHorizontal>({"", "w:0.33sh;t:0.002sh;l:0.003sh;z-index:3;"}, ScreenHeight(0.0204f),
                                  Main()["window.block.title.back"], 22);
    Text(*block, "t:0.005sh;l:0.033sh;w:100%;h:0.05sh;z-index:5;", 0.048f, "Members", TextAlign::left)
        .SetColorFilling(kWhite, kTitle);
    // A smaller copy of the same build, back, border, title band and text, placed in the block's
    // lower left corner.
    const Ref<Panel> sub =
        block->Add<Panel>({"", "l:0.03sh;b:0.03sh;w:0.3sh;h:0.14sh;"}, ScreenHeight(0.00648f),
                          Main()["window.canvas.back.gradient"], 7);
    sub->Add<Panel>({"", "size:100%;c:0sh;m:0sh;z-index:5;"}, ScreenHeight(0.0102f),
                    Main()["window.canvas.border"], 11);
    sub->Add<StretchHorizontal>({"", "w:100%;t:0sh;c:0sh;"}, ScreenHeight(0.00278f),
                                Main()["window.subblock.titleback"], 3);
    Text(*sub, "t:0.005sh;l:0.017sh;w:100%;h:0.034sh;z-index:2;", 0.0315f, "Donations", TextAlign::left);
    const Ref<Panel> chest = block->Add<Panel>({"", "r:0.03sh;b:0.03sh;w:0.176sh;h:0.2sh;"},
                                               ScreenHeight(0.02f), Main()["main.canvas.chest.opened"], 25);
    // Taken when everything has been added, since the checks below compare this one picture with
    // the elements' rectangles.
    const Engine::Image picture = Picture();
    Engine::SavePicture(picture, "hub");

    // Each bar is filled as far as its share, neither its back nor its caption taken for the fill.
    const std::pair<const Element*, float> bars[] = {{common.get(), 0.26f / 0.4f},
                                                     {large.get(), 0.18f / 0.45f},
                                                     {card.get(), 0.15f / 0.229f},
                                                     {mini.get(), 0.07f / 0.121f}};
    for (const auto& [bar, share] : bars) {
        // The share from the picture may be off by 0.03, which on the first bar, 432 pixels wide,
        // is about 13 pixels: room for the fill's rounded end and for cutting to whole pixels. The
        // rectangle in the message tells which bar failed.
        EXPECT_NEAR(FilledShare(picture, *bar), share, 0.03f) << bar->clientRect().ToString();
    }
}

}  // namespace
}  // namespace YarroSDK::UI

/*
 * Tests how two pictures are compared, and how a journey's picture is checked against its stored
 * reference. A small drawn screen supplies pictures whose elements can be moved, recoloured or
 * left out one at a time, so a test knows where the largest difference must lie. The comparison
 * has to stay quiet under rendering noise and a one-pixel shift, yet report a larger shift or a
 * missing element. The same bounds are then tried on the stored screens. The last test runs the
 * whole check against a temporary reference folder, where its steps build on one another.
 */
#include "tests/journeys/support/reference_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "core/files.h"
#include "tests/core/support/temporary_folder.h"
#include "tests/engine/support/pictures.h"

namespace Tavro {
namespace {

using YarroSDK::TemporaryFolder;
using YarroSDK::Engine::Image;

// Channels are int, not bytes, so that a target minus the present value can go negative when Put
// blends.
struct Color {
    int r, g, b;
};

constexpr Color kGround{0, 36, 51};
// Close to the graded ground: at y = 50 the ground is {0, 41, 59}, only 5 off in blue. What shows
// of a moved panel is therefore mostly its border and strokes.
constexpr Color kPanel{1, 41, 54};
constexpr Color kCyan{156, 226, 255};
constexpr Color kGold{255, 249, 182};
constexpr Color kGreen{147, 192, 82};

// Neither side is a whole number of cells, so that the last row and column of cells are partial.
constexpr int kWidth = 250;
constexpr int kHeight = 150;
// Regions are x, y, width and height, with y counted from the top. The panel covers columns 40 to
// 139, the coin starts at 170 and the line lies below both, so overlapping one region tells which
// element differed.
constexpr PictureRegion kPanelArea{40, 30, 100, 60};
constexpr PictureRegion kCoinArea{170, 40, 41, 41};
constexpr PictureRegion kLineArea{20, 120, 210, 1};

// The rows are stored bottom first while y counts from the top, hence the flip: y = 0 is the last
// row in the bytes. Four bytes make a pixel, and nothing checks the bounds.
std::uint8_t* At(Image& image, int x, int y) {
    return &image.bytes[(static_cast<std::size_t>(image.height - 1 - y) * image.width + x) * 4];
}

// Moves each colour channel towards the given colour by the share in cover: 1 replaces it, 0 keeps
// it, and 0.5 takes a channel from 50 to 150 when the colour has 250. The pixel becomes opaque in
// every case.
void Put(Image& image, int x, int y, Color color, float cover = 1) {
    std::uint8_t* pixel = At(image, x, y);
    const int channels[3] = {color.r, color.g, color.b};
    for (int channel = 0; channel < 3; ++channel) {
        const float change = static_cast<float>(channels[channel] - pixel[channel]) * cover;
        pixel[channel] = static_cast<std::uint8_t>(pixel[channel] + std::lround(change));
    }
    pixel[3] = 255;
}

// The colour depends on y alone, growing from {0, 36, 51} at the top to {0, 50, 75} at y = 149.
void Ground(Image& image, const PictureRegion& area) {
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
            Put(image, x, y, {kGround.r, kGround.g + y / 10, kGround.b + y / 6});
        }
    }
}

/// A panel with a border and two rows of letter-like strokes.
void DrawPanel(Image& image, PictureRegion area, Color border) {
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
            const bool edge =
                x == area.x || y == area.y || x == area.x + area.width - 1 || y == area.y + area.height - 1;
            // Strokes fill rows 9 to 15 of every 20 and two columns of every 7, kept clear of the
            // side borders.
            const bool stroke = (y - area.y) % 20 > 8 && (y - area.y) % 20 < 16 && (x - area.x) % 7 < 2 &&
                                x > area.x + 5 && x < area.x + area.width - 5;
            Put(image, x, y, edge ? border : stroke ? Color{255, 255, 255} : kPanel);
        }
    }
}

/// A small screen: a graded ground, a panel, a coin with a soft edge and a line one pixel thin.
Image Screen(PictureRegion panel = kPanelArea, Color border = kCyan, bool coin = true, bool line = true) {
    Image image(kWidth, kHeight);
    Ground(image, {0, 0, kWidth, kHeight});
    DrawPanel(image, panel, border);
    if (coin) {
        for (int y = kCoinArea.y; y < kCoinArea.y + kCoinArea.height; ++y) {
            for (int x = kCoinArea.x; x < kCoinArea.x + kCoinArea.width; ++x) {
                const float distance = std::hypot(static_cast<float>(x - 190), static_cast<float>(y - 60));
                // The cover falls from 1 to 0 between 19.5 and 20.5 pixels from the centre (190,
                // 60). At a distance of 20 it is 0.5, which gives the soft edge.
                Put(image, x, y, kGold, std::clamp(20.5f - distance, 0.f, 1.f));
            }
        }
    }
    for (int x = kLineArea.x; line && x < kLineArea.x + kLineArea.width; ++x) {
        Put(image, x, kLineArea.y, kCyan);
    }
    return image;
}

// Regions that merely touch do not overlap, since x + width is the first column outside.
bool Overlaps(const PictureRegion& one, const PictureRegion& other) {
    return one.x < other.x + other.width && other.x < one.x + one.width && one.y < other.y + other.height &&
           other.y < one.y + one.height;
}

TEST(ReferencePictures, TheSamePictureAndOneWithRenderingNoiseAgree) {
    const Image reference = Screen();
    EXPECT_EQ(ComparePictures(reference, reference).pixels, 0);

    // Every channel a few steps off, as blending rounds, and a strong speck here and there, as where an edge
    // falls differently.
    Image noisy = reference;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            std::uint8_t* pixel = At(noisy, x, y);
            for (int channel = 0; channel < 3; ++channel) {
                // Gives steps from -6 to 6 that vary by pixel and channel but are the same on
                // every run.
                const int step = (x * 7 + y * 13 + channel * 5) % 13 - 6;
                pixel[channel] = static_cast<std::uint8_t>(std::clamp(pixel[channel] + step, 0, 255));
            }
            // Hits one pixel in 53, scattered so that the specks do not cluster. Flipping the top
            // bit moves green by 128, far beyond the noise.
            if ((x * 31 + y * 17) % 53 == 0) {
                pixel[1] = static_cast<std::uint8_t>(pixel[1] ^ 0x80);
            }
        }
    }
    const PictureDifference difference = ComparePictures(reference, noisy);
    EXPECT_FALSE(difference.Visible()) << difference.pixels << " pixels differ, most of all at ("
                                       << difference.largest.x << ", " << difference.largest.y << ")";
    EXPECT_GT(difference.pixels, 0) << "the specks differ, but too few together to be seen";
}

TEST(ReferencePictures, AMovedMissingOrRecolouredElementDiffersWhereItIs) {
    const Image reference = Screen();
    const auto moved = [](int dx, int dy) {
        return Screen({kPanelArea.x + dx, kPanelArea.y + dy, kPanelArea.width, kPanelArea.height});
    };
    // An empty region goes with the cases that must not be visible, where it is never read. One
    // pixel of shift is tolerated and two are not, so these rows pin the tolerance from both
    // sides.
    const struct {
        const char* what;
        Image picture;
        bool visible;
        PictureRegion where;
    } cases[] = {
        {"the panel a pixel to the right, as a sub-pixel offset rounds", moved(1, 0), false, {}},
        {"the panel a pixel down and to the left", moved(-1, 1), false, {}},
        {"the panel two pixels to the right", moved(2, 0), true, kPanelArea},
        {"the panel three pixels down", moved(0, 3), true, kPanelArea},
        {"the panel five pixels up and to the left", moved(-5, -5), true, kPanelArea},
        {"the panel's border green", Screen(kPanelArea, kGreen), true, kPanelArea},
        {"the coin gone", Screen(kPanelArea, kCyan, false), true, kCoinArea},
        {"the thin line gone", Screen(kPanelArea, kCyan, true, false), true, kLineArea},
    };
    for (const auto& [what, picture, visible, where] : cases) {
        SCOPED_TRACE(what);
        const PictureDifference difference = ComparePictures(reference, picture);
        EXPECT_EQ(difference.Visible(), visible) << difference.pixels << " pixels differ";
        if (visible) {
            EXPECT_TRUE(Overlaps(difference.largest, where))
                << "largest at (" << difference.largest.x << ", " << difference.largest.y << ")";
            EXPECT_EQ(difference.image.width, kWidth);
            // The frame is drawn just outside the region, so its corner is one pixel up and to the
            // left.
            EXPECT_TRUE(YarroSDK::Engine::Shows(difference.image, difference.largest.x - 1,
                                                difference.largest.y - 1, {1, 230 / 255.f, 0, 1}))
                << "the region is framed";
        }
    }
    EXPECT_THROW(ComparePictures(reference, Image(kWidth, kHeight + 1)), std::invalid_argument);
}

// On the screens that are guarded, with their text, sprites and scenery.
TEST(ReferencePictures, EachGuardedScreenShiftedInPartDiffersButNotWithNoise) {
    // Counted because an empty folder would otherwise let the test pass without comparing
    // anything.
    int screens = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ReferenceFolder())) {
        if (entry.path().extension() != ".png") {
            continue;
        }
        SCOPED_TRACE(entry.path().string());
        ++screens;
        const Image reference = Image::FromPng(*YarroSDK::ReadFile(entry.path().string()));
        // The region moved below has fixed coordinates and At does not check them, so another size
        // must stop the test here.
        ASSERT_EQ(reference.width, 1280);
        ASSERT_EQ(reference.height, 720);

        Image noisy = reference;
        for (std::size_t at = 0; at < noisy.bytes.size(); ++at) {
            // Steps run from -4 to 4 and reach every byte, alpha included.
            const int step = static_cast<int>(at * 7 % 9) - 4;
            noisy.bytes[at] = static_cast<std::uint8_t>(std::clamp(noisy.bytes[at] + step, 0, 255));
        }
        EXPECT_FALSE(ComparePictures(reference, noisy).Visible());

        // The middle of the screen three pixels to the right, as if a panel there had moved.
        const PictureRegion middle{440, 260, 400, 200};
        Image moved = reference;
        for (int y = middle.y; y < middle.y + middle.height; ++y) {
            // Goes from right to left because source and target are the same row. From the left,
            // pixels already overwritten would be copied again, repeating the same three columns
            // across the region.
            for (int x = middle.x + middle.width - 1; x >= middle.x; --x) {
                std::copy_n(At(moved, x - 3, y), 4, At(moved, x, y));
            }
        }
        const PictureDifference difference = ComparePictures(reference, moved);
        EXPECT_TRUE(difference.Visible());
        EXPECT_TRUE(Overlaps(difference.largest, middle));
    }
    EXPECT_GE(screens, 6);
}

TEST(ReferencePictures, AJourneysPictureFailsAgainstItsReferenceAndLeavesTheDifferenceBesideIt) {
    TemporaryFolder references;
    YarroSDK::WriteFile(references / "ReferencePictures/panel.png", Screen().ToPng());
    const std::string differencePath = YarroSDK::Engine::PicturePath("panel.diff", "ReferencePictures");

    // The macro catches the expected failure, so it does not fail this test, and demands that its
    // message contain the command for accepting the picture. The panel here is three pixels to the
    // right of the reference.
    EXPECT_NONFATAL_FAILURE(
        CheckAgainstReference(Screen({43, 30, 100, 60}), "ReferencePictures", "panel", references.path()),
        "scripts/accept-picture ReferencePictures/panel");
    // Stops here if there is no file, as the next line reads it.
    ASSERT_TRUE(std::filesystem::exists(differencePath));
    const Image difference = Image::FromPng(*YarroSDK::ReadFile(differencePath));
    EXPECT_EQ(difference.width, kWidth);
    EXPECT_TRUE(YarroSDK::Engine::Shows(difference, 43, 50, {1, 0, 1, 1}))
        << "the panel's old edge is marked";

    // Must follow the failing check, which left the file whose removal is tested here.
    CheckAgainstReference(Screen(), "ReferencePictures", "panel", references.path());
    EXPECT_FALSE(std::filesystem::exists(differencePath)) << "agreeing, it takes the old difference away";

    // A picture without a reference, and one whose reference is of another size or damaged.
    CheckAgainstReference(Screen(), "ReferencePictures", "unguarded", references.path());
    YarroSDK::WriteFile(references / "ReferencePictures/small.png", Image(kWidth / 2, kHeight).ToPng());
    EXPECT_NONFATAL_FAILURE(CheckAgainstReference(Screen(), "ReferencePictures", "small", references.path()),
                            "is 250x150, and its reference picture 125x150");
    // Unreadable bytes must be reported as an ordinary test failure, not escape as an exception
    // that would end the test.
    YarroSDK::WriteFile(references / "ReferencePictures/damaged.png", "not a picture");
    EXPECT_NONFATAL_FAILURE(
        CheckAgainstReference(Screen(), "ReferencePictures", "damaged", references.path()), "not a PNG file");
}

}  // namespace
}  // namespace Tavro

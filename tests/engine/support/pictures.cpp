/*
 * Compares pixels of a picture with expected colours and saves pictures as PNG files. Images count
 * rows from the bottom and tests from the top, and `PixelFromTop` converts between the two.
 */
#include "tests/engine/support/pictures.h"

#include <fmt/core.h>
#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

#include "core/files.h"

namespace YarroSDK::Engine {
namespace {

bool IsNear(Rgba one, Rgba other, float tolerance) {
    // Each channel is judged by itself, and a difference equal to the tolerance still passes.
    return glm::all(glm::lessThanEqual(glm::abs(one - other), Rgba(tolerance)));
}

std::string TextOf(Rgba color) {
    return fmt::format("({:.3f}, {:.3f}, {:.3f}, {:.3f})", color.r, color.g, color.b, color.a);
}

}  // namespace

void SavePicture(const Image& picture, std::string_view step, std::string_view suite) {
    WriteFile(PicturePath(step, suite), picture.ToPng());
}

std::string PicturePath(std::string_view step, std::string_view suite) {
    if (suite.empty()) {
        // GoogleTest gives null while no test runs, so callers outside a test must name the suite.
        suite = testing::UnitTest::GetInstance()->current_test_info()->test_suite_name();
    }
    return fmt::format("{}/../../screens/{}/{}.png", ProgramFolder(), suite, step);
}

Rgba PixelFromTop(const Image& picture, int x, int y) {
    // In a picture 64 high, y = 0 reads row 63.
    return picture.Pixel(x, picture.height - 1 - y);
}

testing::AssertionResult Shows(const Image& picture, int x, int y, Rgba color, float tolerance) {
    const Rgba shown = PixelFromTop(picture, x, y);
    return testing::AssertionResult(IsNear(shown, color, tolerance))
           << fmt::format("pixel ({}, {}) is {}, against {}", x, y, TextOf(shown), TextOf(color));
}

int CountPixels(const Image& picture, Rgba color, float tolerance) {
    int count = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // A match adds 1. The order of rows does not matter to a count.
            count += IsNear(picture.Pixel(x, y), color, tolerance);
        }
    }
    return count;
}

}  // namespace YarroSDK::Engine

#include "engine/render/window.h"

#include <gtest/gtest.h>

namespace YarroSDK::Engine {
namespace {

TEST(WindowTest, AWindowTooLargeForItsDisplayShrinksAsAWholeToFit) {
    struct Case {
        glm::ivec2 wanted;
        glm::ivec2 room;
        glm::ivec2 fitted;
    };
    const Case cases[] = {
        {{1280, 720}, {1920, 1032}, {1280, 720}},
        // An old 4:3 display less its frame: the width decides.
        {{1280, 720}, {1008, 720}, {1008, 567}},
        // A wide but low one: the height decides.
        {{1280, 720}, {2560, 600}, {1066, 600}},
        {{1024, 1024}, {800, 600}, {640, 600}},
        // Never below the smallest window, however small the display says it is.
        {{1280, 720}, {320, 200}, {640, 360}},
        {{0, 720}, {1920, 1032}, {640, 360}},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(Window::Fitted(each.wanted, each.room), each.fitted)
            << each.wanted.x << "x" << each.wanted.y << " in " << each.room.x << "x" << each.room.y;
    }
}

TEST(WindowTest, TheRememberedSizeReadsBackAndAnythingElseIsNone) {
    EXPECT_EQ(Window::ParseSize(Window::SizeText({1024, 576})), glm::ivec2(1024, 576));
    for (const char* text : {"", "1024", "1024x", "x576", "1024x576x2", "-5x576", "0x576", "wide x tall",
                             "1024 x 576", "99999999999x5"}) {
        EXPECT_FALSE(Window::ParseSize(text)) << text;
    }
}

}  // namespace
}  // namespace YarroSDK::Engine

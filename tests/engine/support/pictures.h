#pragma once

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/render/image.h"

namespace YarroSDK::Engine {

/// Writes build/screens/<suite>/<step>.png. The suite defaults to that of the running test.
void SavePicture(const Image& picture, std::string_view step, std::string_view suite = {});
/// Where `SavePicture` writes.
std::string PicturePath(std::string_view step, std::string_view suite = {});

/// The pixel at a place counted from the top left corner, as the interface counts.
Rgba PixelFromTop(const Image& picture, int x, int y);

/// For `EXPECT_TRUE`: whether that pixel, from the top left, has the colour in all four channels.
testing::AssertionResult Shows(const Image& picture, int x, int y, Rgba color, float tolerance = 0.02f);

int CountPixels(const Image& picture, Rgba color, float tolerance = 0.02f);

}  // namespace YarroSDK::Engine

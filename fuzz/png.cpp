// Any bytes as a PNG file, as a download or a player's picture brings it: loading gives a picture whose
// pixels fill its size, or throws std::runtime_error. A small picture is written and read back the same.
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "engine/render/image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using YarroSDK::Engine::Image;
    Image image;
    try {
        image = Image::FromPng(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const std::runtime_error&) {
        return 0;
    }
    if (image.width <= 0 || image.height <= 0 ||
        image.bytes.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        std::abort();
    }
    if (image.width * image.height <= 4096 && Image::FromPng(image.ToPng()).bytes != image.bytes) {
        std::abort();
    }
    return 0;
}

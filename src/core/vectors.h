#pragma once

#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "core/namespaces.h"

// Only the vector types, which start as zero. Who needs matrices, quaternions or GLM's functions includes
// them.
namespace YarroSDK {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;

/// Red, green, blue and alpha from 0 to 1, not premultiplied.
using Rgba = glm::vec4;

constexpr Rgba kWhite{1, 1, 1, 1};
constexpr Rgba kBlack{0, 0, 0, 1};
constexpr Rgba kTransparent{0, 0, 0, 0};

constexpr Rgba RgbaFromBytes(int red, int green, int blue, int alpha = 255) {
    return Rgba(red, green, blue, alpha) / 255.0f;
}

/// From 0xRRGGBB.
constexpr Rgba HexColor(std::uint32_t rgb, float alpha = 1) {
    return {Vector3(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF) / 255.0f, alpha};
}

constexpr Rgba WithAlpha(Rgba color, float alpha) {
    return {Vector3(color), alpha};
}

}  // namespace YarroSDK

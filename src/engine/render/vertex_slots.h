#pragma once

#include "core/namespaces.h"

/// Where shaders find the parts of a vertex. assets/shaders/include/ declares the same locations.
namespace YarroSDK::Engine::VertexSlot {

constexpr unsigned kPosition = 0;
constexpr unsigned kUv = 1;
constexpr unsigned kColor = 2;
constexpr unsigned kNormal = 3;
constexpr unsigned kUv2 = 4;

// Only the interface's batches have these.
constexpr unsigned kTint = 5;
constexpr unsigned kCrop = 6;
constexpr unsigned kPixel = 7;

}  // namespace YarroSDK::Engine::VertexSlot

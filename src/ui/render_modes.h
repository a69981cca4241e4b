#pragma once

#include <cstdint>

#include "core/vectors.h"

namespace YarroSDK::UI {

enum class RMode_Correction { dontChange, disabled, saturation, alphaSmoothStep };
enum class RMode_TintColor { dontChange, multiplay, overlay };
enum class RMode_VetrexProcess { dontChange, disabled, morphMatrix, perspectiveMatrix };
enum class RMode_Mask { dontChange, dissable, stensil, motion };
enum class RMode_MeshColor { dontChange, disabled, multiplay };
enum class RMode_Blending { dontChange, normal, additive };

/// What an element's scene object carries. A set of bits.
enum class CashedObjectContent : std::uint32_t {
    none = 0,
    meshRenderer = 1,
    meshFilter = 4,
    mesh = 8,
    prefab = 16,
    RenderibleObject = 1,
    MeshObject = 13,
};

/// A turn of a flat drawing about a pivot that only looks three-dimensional: a pressed button, a turning
/// card.
struct PerspectiveParams {
    static const PerspectiveParams identity;

    /// In UI pixels.
    Vector2 pivot{0, 0};
    /// In radians, about x and about y.
    Vector2 angle{0, 0};
    float zFactor = 0;
    float scale = 1;

    /// `p` is clamped.
    static PerspectiveParams Lerp(const PerspectiveParams& src, const PerspectiveParams& dst, float p);
    /// That share of the turn: 0 gives none.
    PerspectiveParams operator*(float share) const;
    bool operator==(const PerspectiveParams&) const = default;
};

}  // namespace YarroSDK::UI

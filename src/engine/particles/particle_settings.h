#pragma once

#include <vector>

#include "core/enum_names.h"
#include "core/vectors.h"

namespace YarroSDK::Engine {

/// Each particle draws its own value from between the two.
template <class T>
struct Between {
    Between(T value = {}) : min(value), max(value) {}
    Between(T min, T max) : min(min), max(max) {}

    T min;
    T max;
};

/// A value over a particle's life, straight from key to key. Without keys it is one.
template <class T>
struct OverLife {
    struct Key {
        float time;  ///< From 0 to 1, rising.
        T value;
    };

    T At(float time) const;

    std::vector<Key> keys;
};

/// Where particles start and which way they fly.
/// - `cone`: from a disc of `radius` in the xy plane, along +z and spreading by `angle`.
/// - `box`: from a unit cube, along +z.
/// - `sphere`, `circle` (in the xy plane): from within `radius`, outward.
/// - `edge`: from a line of `radius` to either side along x, along +y.
NAMED_ENUM(EmitterKind, std::uint8_t, cone, box, sphere, circle, edge);

/// `local` particles move with their node; `world` particles stay where they were left.
NAMED_ENUM(ParticleSpace, std::uint8_t, local, world);
/// What the node's scale does: `hierarchy` scales the whole effect, `shape` only where particles start.
NAMED_ENUM(ParticleScaling, std::uint8_t, hierarchy, shape);

struct EmitterShape {
    EmitterKind kind = EmitterKind::cone;
    float radius = 0;
    float angle = 0;   ///< Degrees.
    Vector3 rotation;  ///< Euler angles, in degrees.
    Vector3 scale{1, 1, 1};
};

struct ParticleNoise {
    /// The greatest speed of the drift along each axis.
    Vector3 strength;
    /// Swirls to a unit of length.
    float frequency = 1;
};

/// Lengths are metres in the world and pixels in the interface; times are seconds.
struct ParticleSettings {
    /// How long it emits, or one round if it loops.
    float duration = 1;
    bool loop = true;
    /// Plays as soon as it is made, for as long as its node is active.
    bool playOnStart = true;
    float rate = 10;
    /// Emitted at once when a round begins.
    int burst = 0;
    int maxParticles = 1000;
    ParticleSpace space = ParticleSpace::local;
    ParticleScaling scaling = ParticleScaling::shape;
    EmitterShape shape;

    Between<float> lifetime = 1;
    Between<float> speed = 0;
    Between<float> size = 1;
    Between<float> rotation = 0;  ///< Degrees.
    Between<float> spin = 0;      ///< Degrees a second.
    Between<Rgba> color = kWhite;

    /// An acceleration, in the particles' space.
    Vector3 force;
    /// The share of its speed that a particle loses in a second.
    float drag = 0;
    ParticleNoise noise;
    OverLife<float> sizeOverLife;
    OverLife<Rgba> colorOverLife;
};

}  // namespace YarroSDK::Engine

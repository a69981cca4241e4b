/*
 * Blends placed probes into the ambient light at a point, weighting each by the inverse square of
 * its distance.
 */
#include "engine/scene/lighting.h"

#include <glm/geometric.hpp>

namespace YarroSDK::Engine {

AmbientProbe Lighting::ProbeAt(Vector3 position) const {
    if (probes.empty()) {
        return {Vector3(1)};
    }
    constexpr float kNearest = 1e-3f;
    AmbientProbe blend;
    float total = 0;
    for (const PlacedProbe& placed : probes) {
        const Vector3 way = placed.position - position;
        // kNearest keeps the weight finite at a probe's very position.
        const float weight = 1 / (glm::dot(way, way) + kNearest);
        total += weight;
        for (std::size_t term = 0; term < blend.size(); ++term) {
            // A running mean: after weights 1 and 3, the second probe's share is 3/4.
            blend[term] += (placed.probe[term] - blend[term]) * (weight / total);
        }
    }
    return blend;
}

}  // namespace YarroSDK::Engine

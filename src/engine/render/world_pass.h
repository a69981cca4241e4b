#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/space.h"

namespace YarroSDK::Engine {

class Camera;
class FrameDigest;
class Material;
class Mesh;
class Node;
class Renderer;

/// Draws what a perspective camera sees, one call to a material, into the bound target.
class WorldPass {
public:
    void Draw(const Camera& camera, const Node& root);
    /// Adds to the digest all that `Draw` would draw from, in its order.
    void Digest(const Camera& camera, const Node& root, FrameDigest& digest);

private:
    struct Item {
        int queue;
        /// Negative where the far must come first.
        float distance;
        std::size_t order;
        const Renderer* renderer;
        const Material* material;
        const Mesh* mesh;
        const Matrix4* objectToWorld;
        std::uint32_t part;
    };

    /// What the camera sees, in the order of drawing.
    void Collect(const Camera& camera, const Node& root);

    std::vector<Item> items_;
};

}  // namespace YarroSDK::Engine

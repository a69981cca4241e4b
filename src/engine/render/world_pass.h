#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/shader.h"
#include "engine/scene/space.h"

namespace YarroSDK::Engine {

class Camera;
struct DrawSetup;
class FrameDigest;
class Material;
class Mesh;
class Node;
class Program;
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

    /// What the device builds its code for, at the first draw that brings them together.
    struct DeviceState {
        const Program* program;
        Blend blend;
        bool depthTest;
        bool depthWrite;

        bool operator==(const DeviceState&) const = default;
    };

    /// What the camera sees, in the order of drawing, and apart what lies out of its view or is hidden.
    void Collect(const Camera& camera, const Node& root);
    /// Has the device prepare, with a draw that leaves no pixel, for each surface out of view or hidden whose
    /// state it has not met yet.
    void PrepareOutOfView(bool viewMirrors);
    static DeviceState StateOf(const DrawSetup& setup, int queue);
    /// True the first time, and remembers it.
    bool FirstMeeting(const DeviceState& state);

    std::vector<Item> items_;
    std::vector<Item> outOfView_;
    /// The device's states that this pass has drawn with, in the order met.
    std::vector<DeviceState> met_;
};

}  // namespace YarroSDK::Engine

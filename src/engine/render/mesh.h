#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/object.h"
#include "engine/render/frame_digest.h"
#include "engine/scene/space.h"

namespace YarroSDK::Engine {

/// Triangles, clockwise when seen from the front. A list with fewer entries than `positions` counts as
/// absent: uv are then zero and colours white.
struct MeshData {
    /// Empties every list and keeps its memory.
    void Clear();
    /// The indices of that part, or of the last.
    std::span<const std::uint32_t> Part(std::size_t part) const;
    /// Adds the two triangles of the four vertices from `first` on.
    void AddQuadIndices(std::uint32_t first);
    /// Adds a flat rectangle between two corners, with the uv of those corners.
    void AddQuad(Vector2 from, Vector2 to, Vector2 uvFrom = {0, 0}, Vector2 uvTo = {1, 1});

    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
    std::vector<Rgba> colors;
    std::vector<std::uint32_t> indices;
    std::vector<Vector3> normals;
    /// A second set, for baked light.
    std::vector<Vector2> uvs2;
    /// Where in `indices` each part after the first begins. Each part takes its own material.
    std::vector<std::uint32_t> partStarts;
};

/// Geometry that renderers share. It may change every frame, and allocates only to grow.
class Mesh final : public Object {
public:
    Mesh();
    explicit Mesh(MeshData data);
    ~Mesh() override;

    const MeshData& data() const { return data_; }
    /// Ask anew for each change: asking is what tells the renderer.
    MeshData& Edit() {
        measured_ = uploaded_ = runsMeasured_ = false;
        revision_ = NextRevision();
        return data_;
    }
    /// Changes with each `Edit`. No two meshes share one.
    std::uint64_t revision() const { return revision_; }
    void Clear() { Edit().Clear(); }

    /// False without triangles, and if an index names no vertex: such a mesh is not drawn.
    bool drawable() const {
        Measure();
        return drawable_;
    }
    const Bounds& bounds() const {
        Measure();
        return bounds_;
    }

    /// A stretch of a large part's triangles, in their order, and the box around them.
    struct Run {
        std::uint32_t firstIndex;
        std::uint32_t indexCount;
        Bounds bounds;
    };
    /// A part of this many triangles or more is cut into runs, so that what lies out of view is not drawn.
    static constexpr std::size_t kTrianglesToCut = 1024;
    static constexpr std::size_t kTrianglesInRun = 64;
    /// The runs of that part, or of the last; none for a smaller part.
    std::span<const Run> Runs(std::size_t part) const;

    /// For the renderer: draws that part, or the last, with the program in use.
    void Draw(std::size_t part) const;
    /// Draws that many of the indices from that one on.
    void DrawIndices(std::size_t firstIndex, std::size_t indexCount) const;
    /// Draws the first triangle of that part, or of the last, if it has one.
    void DrawFirstTriangle(std::size_t part) const;

private:
    struct Buffers;

    void Measure() const {
        if (!measured_) {
            MeasureNow();
        }
    }
    void MeasureNow() const;
    void Upload() const;

    mutable bool measured_ = false;
    mutable bool uploaded_ = false;
    mutable bool drawable_ = false;
    mutable bool runsMeasured_ = false;
    mutable Bounds bounds_;
    MeshData data_;
    mutable std::unique_ptr<Buffers> buffers_;
    /// By part, worked out when first asked for after a change. Only the world asks, so the interface's
    /// meshes, one for nearly every element, never make room for them.
    mutable std::unique_ptr<std::vector<std::vector<Run>>> runs_;
    std::uint64_t revision_ = NextRevision();
};

}  // namespace YarroSDK::Engine

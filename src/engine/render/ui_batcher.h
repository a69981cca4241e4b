#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/gl_handle.h"
#include "engine/scene/camera.h"

namespace YarroSDK::Engine {

class FrameDigest;
class Material;
class Mesh;
class Renderer;
struct Shape;

/// Draws the interface in few calls.
///
/// Colour, clip and transform go into the vertices, so elements that differ only in those share a batch,
/// whether they draw with one material, as most do, or with materials of their own. A renderer's own values
/// (`Renderer::ownValues`) stand in for its material's. An element also joins an earlier batch if it overlaps
/// nothing that is drawn in between, which lets the sprites and the labels of a list gather into one batch
/// each. Allocates only to grow.
class UiBatcher {
public:
    /// Culls, sorts and batches. Needs no graphics device.
    void Build(const Node& root, const PixelView& view, std::uint32_t layers);
    /// Draws what was built, into the bound target.
    void Draw();
    /// Adds what was built to the digest: the vertices, the indices and each batch's material.
    void Digest(FrameDigest& digest) const;

    std::size_t batchCount() const { return batches_.size(); }

private:
    /// The view is cut into this many rows and columns to tell what may overlap.
    static constexpr int kGridSize = 64;

    struct Vertex {
        /// Where it is drawn, and the w of its perspective.
        Vector3 position;
        /// Where the layout put it, which is what clips and masks go by.
        Vector2 pixel;
        Vector2 uv;
        glm::vec<4, std::uint16_t> color;
        glm::vec<4, std::uint8_t> tint;
        glm::vec<4, std::int16_t> crop;
    };

    struct Cells {
        std::uint64_t columns;
        int firstRow;
        int lastRow;
    };

    /// Drawn from a mesh or from a shape: the other is null.
    struct Item {
        const Renderer* renderer;
        const Material* material;
        const Mesh* mesh;
        const Shape* shape;
        const Matrix4* objectToWorld;
        std::span<const std::uint32_t> indices;
        std::uint32_t vertexCount;
        Cells cells;
        std::uint32_t batch = 0;
    };

    struct Batch {
        bool Overlaps(const Cells& cells) const;
        void Cover(const Cells& cells);

        std::uint64_t key;
        /// The item whose material stands for all.
        const Item* first;
        std::size_t indexCount = 0;
        std::size_t indexEnd = 0;
        std::array<std::uint64_t, kGridSize> covered{};
    };

    void Add(const Renderer& renderer, const Material& material, const Mesh& mesh, std::uint32_t part,
             const Matrix4& objectToWorld);
    /// A shape has one part, which every material draws.
    void Add(const Renderer& renderer, const Material& material, const Shape& shape, std::uint32_t part,
             const Matrix4& objectToWorld);
    /// Culls the item by the box of its vertices, and keeps it.
    void Add(const Item& item, const Bounds& bounds);
    Cells CellsUnder(Vector2 min, Vector2 max) const;
    void Sort();
    void AssignBatch(Item& item);
    void WriteGeometry();
    void WriteVertices(const Item& item, Vertex* out) const;
    void CreateBuffers();

    PixelView view_;
    Vector2 cellsPerPixel_;
    std::vector<Item> items_;
    /// Queue, depth and index of each item, packed so that they sort as numbers.
    std::vector<std::uint64_t> order_;
    std::vector<std::uint64_t> sortSpace_;
    std::vector<Batch> batches_;
    /// These two never shrink; the counts tell how much of them is this frame's.
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::size_t vertexCount_ = 0;
    std::size_t indexCount_ = 0;

    GlHandle layout_;
    GlHandle vertexBuffer_;
    GlHandle indexBuffer_;
};

}  // namespace YarroSDK::Engine

/*
 * Gathers the visible meshes and shapes of an interface into shared vertex and index lists, so
 * that elements of equal material state can share a draw call without changing what lies on top.
 * Build runs the whole sequence: Add culls elements and makes sort keys, Sort orders them,
 * AssignBatch groups them and WriteGeometry fills the lists. Digest and Draw read the result, so
 * Build comes first. Items and batches hold plain pointers: matrices and meshes must last until
 * the geometry is written, renderers and materials until the last Draw or Digest.
 */
#include "engine/render/ui_batcher.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numeric>

#include <GLES3/gl3.h>
#include <glm/common.hpp>

#include "engine/render/drawables.h"
#include "engine/render/frame_digest.h"
#include "engine/render/program.h"
#include "engine/render/render_state.h"
#include "engine/render/shape.h"
#include "engine/render/vertex_slots.h"

namespace YarroSDK::Engine {
namespace {

/// How many batches back an element looks for its own kind.
constexpr std::size_t kLookBack = 32;

// From the top, a key holds 16 bits of queue, 24 of depth and 24 of the item's index. The index
// must stay below 2^24, or it would run into the depth.
constexpr int kIndexBits = 24;
constexpr int kDepthBits = 24;
constexpr std::uint64_t kIndexMask = (std::uint64_t{1} << kIndexBits) - 1;

std::uint64_t SortKey(int queue, float z, std::size_t index) {
    // Depths are sums of tenths. Rounding makes equal sums equal, whatever way they were added up.
    constexpr float kStepsPerUnit = 100;
    constexpr float kMiddle = 1 << (kDepthBits - 1);
    // A z of 1.5 is 150 steps, and adding the middle, 8388608, gives the unsigned depth 8388758.
    // The upper limit is one less than the middle so that the sum fits 24 bits. The order of the
    // arguments matters: NaN fails both comparisons and ends as the lowest depth. The sum is made
    // in double because a float of that size has no room for fractions.
    const float steps = std::max(-kMiddle, std::min(z * kStepsPerUnit, kMiddle - 1));
    const auto depth = static_cast<std::uint64_t>(std::llround(static_cast<double>(steps) + kMiddle));
    return (static_cast<std::uint64_t>(std::clamp(queue, 0, 0xFFFF)) << kDepthBits | depth) << kIndexBits |
           index;
}

/// The part of a transformation that moves points within the screen's plane.
struct Placement {
    Placement(const Matrix4& matrix, const Material& material, const VertexValues& values)
        : x(matrix[0]), y(matrix[1]), origin(matrix[3]) {
        if (material.IsKeywordEnabled(Keywords::kVertexMatrix)) {
            const Vector4 rows = values[Property::kMeshMatrix.index()];
            // Applies the 2x2 matrix, whose rows are (x, y) and (z, w), to local points before the
            // object's own transformation. `std::exchange` hands back the old x axis, which the
            // new y axis still needs.
            y = std::exchange(x, x * rows.x + y * rows.z) * rows.y + y * rows.w;
        }
    }

    Vector2 operator()(Vector2 local) const { return x * local.x + y * local.y + origin; }

    Vector2 x;
    Vector2 y;
    Vector2 origin;
};

/// Scales about a centre and tilts away from an eye that is one view's height from the screen.
struct Perspective {
    Perspective(const VertexValues& values, const PixelView& view)
        : center(values[Property::kPerspectiveCenter.index()]) {
        const Vector4 matrix = values[Property::kMeshMatrix.index()];
        scale = {matrix.x, matrix.y};
        // The matrix property is read differently here than in Placement: its first two numbers
        // scale, `w` tilts across and `z` tilts down.
        tilt = Vector2(matrix.w, matrix.z) / view.size.y;
    }

    Vector3 operator()(Vector2 pixel) const {
        constexpr float kNearest = 0.05f;
        const Vector2 way = pixel - center;
        // With a view 1000 high and a `matrix.w` of 0.5, a pixel 200 right of the centre gets w =
        // 1 + 200 * 0.0005 = 1.1 and, at scale 1, lands about 182 from the centre. The lower limit
        // keeps points at or behind the eye from dividing by zero or flipping over.
        const float w = std::max(1 + way.x * tilt.x + way.y * tilt.y, kNearest);
        return {center + way * scale / w, w};
    }

    /// Makes a rectangle the one around its picture.
    void Enclose(Vector2& min, Vector2& max) const {
        // All corners are worked out before `min` and `max` are overwritten, since they are made
        // from both.
        const Vector2 corners[] = {(*this)(min), (*this)({max.x, min.y}), (*this)(max),
                                   (*this)({min.x, max.y})};
        min = max = corners[0];
        for (const Vector2& corner : corners) {
            min = glm::min(min, corner);
            max = glm::max(max, corner);
        }
    }

    Vector2 center;
    Vector2 scale;
    Vector2 tilt;
};

/// False for NaN too.
bool HasArea(Vector2 min, Vector2 max) {
    return min.x < max.x && min.y < max.y;
}

// Clamps, then drops the fraction. The limits come first in both calls so that NaN turns into the
// lowest value instead of reaching the cast, where it would be undefined.
template <class Whole>
Whole Saturate(float value) {
    using Limits = std::numeric_limits<Whole>;
    return static_cast<Whole>(std::min(float{Limits::max()}, std::max(float{Limits::min()}, value)));
}

template <class Whole>
inline glm::vec<4, Whole> Saturate(const Vector4& values) {
    return {Saturate<Whole>(values.x), Saturate<Whole>(values.y), Saturate<Whole>(values.z),
            Saturate<Whole>(values.w)};
}

// Adding a half makes the cast round to nearest: 0.5 as a byte is 127.5 + 0.5 = 128. A full 1
// gives 255.5, which is clamped to 255.
template <class Channel>
inline glm::vec<4, Channel> Quantize(const Rgba& color) {
    return Saturate<Channel>(color * float{std::numeric_limits<Channel>::max()} + 0.5f);
}

/// An element's own, where its material is shared.
const VertexValues& ValuesOf(const Renderer& renderer, const Material& material) {
    const VertexValues* own = renderer.ownValues();
    return own ? *own : material.vertexValues();
}

// Never shrinks, so the lists may be longer than this frame's geometry and hold old data past the
// counts.
template <class T>
void GrowTo(std::vector<T>& list, std::size_t size) {
    if (list.size() < size) {
        list.resize(size);
    }
}

}  // namespace

// Works on grid cells, not pixels: two elements that share a cell count as overlapping even if
// they do not touch. That can cost a batch but never puts an element in the wrong order.
bool UiBatcher::Batch::Overlaps(const Cells& cells) const {
    for (int row = cells.firstRow; row <= cells.lastRow; ++row) {
        if (covered[row] & cells.columns) {
            return true;
        }
    }
    return false;
}

void UiBatcher::Batch::Cover(const Cells& cells) {
    for (int row = cells.firstRow; row <= cells.lastRow; ++row) {
        covered[row] |= cells.columns;
    }
}

void UiBatcher::Build(const Node& root, const PixelView& view, std::uint32_t layers) {
    view_ = view;
    cellsPerPixel_ = float{kGridSize} / view.size;
    items_.clear();
    order_.clear();
    batches_.clear();
    vertexCount_ = indexCount_ = 0;

    ForEachDrawable(root, layers, Matrix4(1),
                    [this](const Renderer& renderer, const auto& meshOrShape, const Matrix4& matrix) {
                        ForEachMaterial(renderer, [&](const Material& material, std::uint32_t part) {
                            Add(renderer, material, meshOrShape, part, matrix);
                        });
                    });
    // Batches store addresses of items, so `items_` must not grow from here on.
    Sort();
    for (const std::uint64_t key : order_) {
        AssignBatch(items_[key & kIndexMask]);
    }
    WriteGeometry();
}

// The indices are those of one part, but they count from the mesh's first vertex, so each part
// brings all the mesh's vertices with it.
void UiBatcher::Add(const Renderer& renderer, const Material& material, const Mesh& mesh, std::uint32_t part,
                    const Matrix4& objectToWorld) {
    Add({&renderer,
         &material,
         &mesh,
         nullptr,
         &objectToWorld,
         mesh.data().Part(part),
         static_cast<std::uint32_t>(mesh.data().positions.size()),
         {}},
        mesh.bounds());
}

// A shape has no parts, so each material of the renderer draws the whole of it.
void UiBatcher::Add(const Renderer& renderer, const Material& material, const Shape& shape, std::uint32_t,
                    const Matrix4& objectToWorld) {
    Add({&renderer,
         &material,
         nullptr,
         &shape,
         &objectToWorld,
         shape.indices(),
         static_cast<std::uint32_t>(shape.vertexCount()),
         {}},
        shape.bounds());
}

void UiBatcher::Add(const Item& item, const Bounds& bounds) {
    const Material& material = *item.material;
    const VertexValues& values = ValuesOf(*item.renderer, material);
    if (values[Property::kColor.index()].a <= 0 && !material.IsKeywordEnabled(Keywords::kTintOverlay)) {
        return;
    }

    const Placement place(*item.objectToWorld, material, values);
    const Vector2 center = place(bounds.center);
    // Half the size of the upright box around the placed bounds. Extents of (1, 1) turned by 45
    // degrees reach about 1.41 each way.
    const Vector2 reach = glm::abs(place.x) * bounds.extents.x + glm::abs(place.y) * bounds.extents.y;
    const Vector4 crop = values[Property::kCrop.index()];
    // The crop holds its lower edges negated: (-10, -20, 300, 200) keeps x from 10 to 300 and y
    // from 20 to 200.
    Vector2 min = glm::max(center - reach, -Vector2(crop));
    Vector2 max = glm::min(center + reach, Vector2(crop.z, crop.w));
    // An empty rectangle must not reach Enclose, which sorts the corners and could give an
    // inside-out one an area again.
    if (material.IsKeywordEnabled(Keywords::kVertexPerspective) && HasArea(min, max)) {
        Perspective(values, view_).Enclose(min, max);
    }
    min = glm::max(min - view_.topLeft, Vector2());
    max = glm::min(max - view_.topLeft, view_.size);
    if (!HasArea(min, max)) {
        return;
    }

    // The key takes the index that the item gets on the next line, so both lists must grow
    // together.
    order_.push_back(SortKey(material.renderQueue(), item.renderer->node().position().z, items_.size()));
    items_.push_back(item);
    items_.back().cells = CellsUnder(min, max);
    vertexCount_ += item.vertexCount;
}

// Expects a rectangle already clamped to the view, as negative cells would break the shifts. An
// edge at the view's far side falls one past the grid, hence the upper limit. On a grid 64 wide,
// columns 2 to 4 give all ones shifted left by 2 and right by 59, which leaves bits 2, 3 and 4.
UiBatcher::Cells UiBatcher::CellsUnder(Vector2 min, Vector2 max) const {
    const glm::ivec2 first = glm::min(glm::ivec2(min * cellsPerPixel_), kGridSize - 1);
    const glm::ivec2 last = glm::min(glm::ivec2(max * cellsPerPixel_), kGridSize - 1);
    constexpr std::uint64_t kAll = ~std::uint64_t{0};
    return {kAll << first.x & kAll >> (kGridSize - 1 - last.x), first.y, last.y};
}

// A radix sort. The keys start in tree order and it is stable, so only the bytes of queue and depth need a
// round, and of those only the few in which the keys differ.
void UiBatcher::Sort() {
    std::uint64_t differing = 0;
    for (const std::uint64_t key : order_) {
        differing |= key ^ order_.front();
    }
    sortSpace_.resize(order_.size());
    for (int shift = kIndexBits; shift < 64; shift += 8) {
        if ((differing >> shift & 0xFF) == 0) {
            continue;
        }
        std::array<std::uint32_t, 256> places{};
        for (const std::uint64_t key : order_) {
            ++places[key >> shift & 0xFF];
        }
        // Turns counts into starting places: 2, 0, 3 become 0, 2, 2.
        std::exclusive_scan(places.begin(), places.end(), places.begin(), 0u);
        for (const std::uint64_t key : order_) {
            // Walking the keys in their present order keeps equal bytes in the order of earlier
            // rounds, which sorting from the lowest byte up depends on.
            sortSpace_[places[key >> shift & 0xFF]++] = key;
        }
        order_.swap(sortSpace_);
    }
}

void UiBatcher::AssignBatch(Item& item) {
    // Renderers without a property block add zero, so they share batches wherever their materials'
    // keys agree.
    const std::uint64_t key =
        item.material->batchKey() ^ reinterpret_cast<std::uintptr_t>(item.renderer->propertyBlock());
    std::size_t chosen = batches_.size();
    // Goes back from the newest batch. Joining an earlier batch means being drawn before all later
    // ones, so the search ends at the first batch of another key that shares a cell with the item.
    // Overlap with the matching batch itself does no harm, as the item's triangles follow those
    // already in it.
    for (std::size_t at = batches_.size(); at > 0 && batches_.size() - at < kLookBack; --at) {
        const Batch& earlier = batches_[at - 1];
        if (earlier.key == key) {
            chosen = at - 1;
            break;
        }
        if (earlier.Overlaps(item.cells)) {
            break;
        }
    }
    if (chosen == batches_.size()) {
        batches_.push_back({key, &item});
    }
    item.batch = static_cast<std::uint32_t>(chosen);
    batches_[chosen].Cover(item.cells);
    batches_[chosen].indexCount += item.indices.size();
}

void UiBatcher::WriteGeometry() {
    // For now `indexEnd` is where the batch starts, and it moves on as items are written. Batches
    // of 6 and 12 indices start at 0 and 6 and end at 6 and 18.
    for (Batch& batch : batches_) {
        batch.indexEnd = std::exchange(indexCount_, indexCount_ + batch.indexCount);
    }
    GrowTo(vertices_, vertexCount_);
    GrowTo(indices_, indexCount_);

    std::uint32_t firstVertex = 0;
    for (const std::uint64_t key : order_) {
        const Item& item = items_[key & kIndexMask];
        WriteVertices(item, &vertices_[firstVertex]);
        std::size_t& indexEnd = batches_[item.batch].indexEnd;
        // Vertices lie in sorted order while indices go to their batch's range, so each index is
        // moved on by the item's first vertex.
        std::ranges::transform(item.indices, indices_.data() + indexEnd,
                               [firstVertex](std::uint32_t index) { return firstVertex + index; });
        indexEnd += item.indices.size();
        firstVertex += item.vertexCount;
    }
}

// Must set every field, since the list still holds an earlier frame's vertices. Placement and
// Perspective are built from the same values as in Add, so what is drawn agrees with what was
// culled.
void UiBatcher::WriteVertices(const Item& item, Vertex* out) const {
    const Material& material = *item.material;
    const std::span<Vertex> vertices(out, item.vertexCount);

    const VertexValues& values = ValuesOf(*item.renderer, material);
    const Placement place(*item.objectToWorld, material, values);
    const Vector4 uvOffset = values[Property::kUvOffset.index()];
    // A material fresh from the pool has no scale yet, which cannot be meant.
    const Vector2 uvScale = uvOffset.z == 0 && uvOffset.w == 0 ? Vector2(1) : Vector2(uvOffset.z, uvOffset.w);
    // The colour slot is normalized, so shaders read this as 1 in each channel.
    constexpr glm::vec<4, std::uint16_t> kNoColor(std::numeric_limits<std::uint16_t>::max());
    const auto tint = Quantize<std::uint8_t>(values[Property::kColor.index()]);
    const auto crop = Saturate<std::int16_t>(values[Property::kCrop.index()]);

    // Both take a vertex's index.
    const auto writeAll = [&](auto positionOf, auto uvOf, bool hasUvs) {
        for (std::size_t at = 0; at < vertices.size(); ++at) {
            // Field by field: a whole vertex would first be put together on the stack.
            Vertex& vertex = vertices[at];
            const Vector2 pixel = place(positionOf(at));
            vertex.position = {pixel, 1};
            vertex.pixel = pixel;
            vertex.uv = hasUvs ? uvOf(at) * uvScale + Vector2(uvOffset) : Vector2();
            vertex.color = kNoColor;
            vertex.tint = tint;
            vertex.crop = crop;
        }
    };
    if (const Shape* shape = item.shape) {
        writeAll([shape](std::size_t at) { return shape->Position(at); },
                 [shape](std::size_t at) { return shape->Uv(at); }, shape->mapped);
    } else {
        const MeshData& mesh = item.mesh->data();
        // A mesh with fewer uvs than vertices counts as having none, which keeps the reads within
        // the list.
        writeAll([&mesh](std::size_t at) { return Vector2(mesh.positions[at]); },
                 [&mesh](std::size_t at) { return mesh.uvs[at]; }, mesh.uvs.size() >= vertices.size());
        if (mesh.colors.size() >= vertices.size() && (material.IsKeywordEnabled(Keywords::kMeshColor) ||
                                                      material.shader().traits().readsVertexColors)) {
            for (std::size_t at = 0; at < vertices.size(); ++at) {
                vertices[at].color = Quantize<std::uint16_t>(mesh.colors[at]);
            }
        }
    }
    if (material.IsKeywordEnabled(Keywords::kVertexPerspective)) {
        const Perspective perspective(values, view_);
        // Only `position` is tilted; `pixel` keeps the flat place, the space in which Add applies
        // the crop.
        for (Vertex& vertex : vertices) {
            vertex.position = perspective(vertex.pixel);
        }
    }
}

void UiBatcher::CreateBuffers() {
    layout_ = GlHandle(GlHandle::Kind::vertexArray);
    vertexBuffer_ = GlHandle(GlHandle::Kind::buffer);
    indexBuffer_ = GlHandle(GlHandle::Kind::buffer);
    glBindVertexArray(layout_.name());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.name());
    // The vertex array remembers this binding, so Draw need not bind the index buffer again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.name());

    const auto describe = [](unsigned slot, int size, GLenum type, bool normalized, std::size_t offset) {
        glEnableVertexAttribArray(slot);
        glVertexAttribPointer(slot, size, type, normalized, sizeof(Vertex), BufferOffset(offset));
    };
    describe(VertexSlot::kPosition, 3, GL_FLOAT, false, offsetof(Vertex, position));
    describe(VertexSlot::kPixel, 2, GL_FLOAT, false, offsetof(Vertex, pixel));
    describe(VertexSlot::kUv, 2, GL_FLOAT, false, offsetof(Vertex, uv));
    describe(VertexSlot::kColor, 4, GL_UNSIGNED_SHORT, true, offsetof(Vertex, color));
    describe(VertexSlot::kTint, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, tint));
    // Not normalized, so the crop arrives in whole pixels, unlike the two colours above.
    describe(VertexSlot::kCrop, 4, GL_SHORT, false, offsetof(Vertex, crop));
}

void UiBatcher::Digest(FrameDigest& digest) const {
    // Takes only the counted part, or leftovers from a larger frame would make equal frames
    // differ.
    digest.AddSpan(std::span(vertices_.data(), vertexCount_));
    digest.AddSpan(std::span(indices_.data(), indexCount_));
    for (const Batch& batch : batches_) {
        digest.Add(batch.indexEnd);
        digest.Add(batch.indexCount);
        DigestMaterial(
            {.material = *batch.first->material, .renderer = batch.first->renderer, .batched = true}, digest);
    }
}

void UiBatcher::Draw() {
    if (!layout_) {
        CreateBuffers();
    }
    glBindVertexArray(layout_.name());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.name());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCount_ * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    // Goes to the index buffer that came with the vertex array bound above.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexCount_ * sizeof(std::uint32_t)),
                 indices_.data(), GL_STREAM_DRAW);

    // What lies on top is settled by the order of batches and of the indices within them.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    for (const Batch& batch : batches_) {
        if (UseMaterial(
                {.material = *batch.first->material, .renderer = batch.first->renderer, .batched = true})) {
            // `indexEnd` has by now moved to the batch's end, so the count is taken off to find
            // its first index.
            DrawTriangles(batch.indexEnd - batch.indexCount, batch.indexCount);
        }
    }
}

}  // namespace YarroSDK::Engine

/*
 * Holds triangles in memory and derives the rest from them on demand: whether they can be drawn,
 * their box, the runs of large parts and the device's buffers. `Edit` clears the flags of all of
 * these at once, and each is renewed when next needed. Drawing goes through `DrawIndices`, which
 * makes and fills the buffers first. It does not check the indices, so callers must ask
 * `drawable()` beforehand.
 */
#include "engine/render/mesh.h"

#include <algorithm>

#include <GLES3/gl3.h>
#include <glm/common.hpp>

#include "engine/render/gl_handle.h"
#include "engine/render/render_state.h"
#include "engine/render/vertex_slots.h"

namespace YarroSDK::Engine {

void MeshData::Clear() {
    positions.clear();
    uvs.clear();
    colors.clear();
    indices.clear();
    normals.clear();
    uvs2.clear();
    partStarts.clear();
}

std::span<const std::uint32_t> MeshData::Part(std::size_t part) const {
    // There is one part more than there are starts. With 12 indices and `partStarts` {6}, part 0
    // is [0, 6), part 1 is [6, 12), and part 5 is taken as part 1. Starts past the end or out of
    // order are clamped, which gives an empty part instead of a negative length.
    part = std::min(part, partStarts.size());
    const std::size_t end =
        part < partStarts.size() ? std::min<std::size_t>(partStarts[part], indices.size()) : indices.size();
    const std::size_t begin = part > 0 ? std::min<std::size_t>(partStarts[part - 1], end) : 0;
    return std::span(indices).subspan(begin, end - begin);
}

void MeshData::AddQuadIndices(std::uint32_t first) {
    // From 4 on, this adds 4, 5, 6 and 4, 6, 7.
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void MeshData::AddQuad(Vector2 from, Vector2 to, Vector2 uvFrom, Vector2 uvTo) {
    // The indices come first, while `positions.size()` is still the number of the first new
    // vertex.
    AddQuadIndices(static_cast<std::uint32_t>(positions.size()));
    positions.insert(positions.end(), {{from, 0}, {to.x, from.y, 0}, {to, 0}, {from.x, to.y, 0}});
    uvs.insert(uvs.end(), {uvFrom, {uvTo.x, uvFrom.y}, uvTo, {uvFrom.x, uvTo.y}});
}

struct Mesh::Buffers {
    GlHandle layout{GlHandle::Kind::vertexArray};
    GlHandle vertices{GlHandle::Kind::buffer};
    GlHandle indices{GlHandle::Kind::buffer};
};

Mesh::Mesh() = default;
Mesh::Mesh(MeshData data) : data_(std::move(data)) {}
// Defined here, where `Buffers` is complete, because destroying the `unique_ptr` needs its full
// type.
Mesh::~Mesh() = default;

void Mesh::MeasureNow() const {
    measured_ = true;
    // The empty check must come first, since the maximum of an empty range is undefined.
    drawable_ = !data_.indices.empty() && std::ranges::max(data_.indices) < data_.positions.size();

    Vector3 min = data_.positions.empty() ? Vector3() : data_.positions.front();
    Vector3 max = min;
    for (const Vector3& position : data_.positions) {
        min = glm::min(min, position);
        max = glm::max(max, position);
    }
    // Centre and half size: x from 0 to 4 gives centre 2 and extent 2. Without vertices both are
    // zero.
    bounds_ = {(min + max) * 0.5f, (max - min) * 0.5f};
}

// Puts the lists one after another into a single buffer. The mesh's vertex array must already be
// bound, for it records the attribute pointers and the index buffer set here. Four vertices with
// positions and uv take 48 + 32 = 80 bytes, with the uv at offset 48.
void Mesh::Upload() const {
    const std::size_t count = data_.positions.size();
    const auto forEachList = [&](auto visit) {
        visit(VertexSlot::kPosition, data_.positions);
        visit(VertexSlot::kUv, data_.uvs);
        visit(VertexSlot::kColor, data_.colors);
        visit(VertexSlot::kNormal, data_.normals);
        visit(VertexSlot::kUv2, data_.uvs2);
    };
    // A list that is too short counts as zero bytes; of one that is too long, only the first
    // `count` entries are sent.
    const auto bytesOf = [&](const auto& list) { return list.size() >= count ? count * sizeof list[0] : 0; };

    std::size_t size = 0;
    forEachList([&](unsigned, const auto& list) { size += bytesOf(list); });
    glBindBuffer(GL_ARRAY_BUFFER, buffers_->vertices.name());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(size), nullptr, GL_STATIC_DRAW);

    std::size_t offset = 0;
    forEachList([&]<class Item>(unsigned slot, const std::vector<Item>& list) {
        if (bytesOf(list) == 0) {
            // The vertex array remembers what an earlier upload enabled, so a list that has since
            // gone must be turned off.
            return glDisableVertexAttribArray(slot);
        }
        glBufferSubData(GL_ARRAY_BUFFER, offset, bytesOf(list), list.data());
        glEnableVertexAttribArray(slot);
        glVertexAttribPointer(slot, Item::length(), GL_FLOAT, GL_FALSE, 0, BufferOffset(offset));
        offset += bytesOf(list);
    });

    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_->indices.name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(data_.indices).size_bytes()),
                 data_.indices.data(), GL_STATIC_DRAW);
}

std::span<const Mesh::Run> Mesh::Runs(std::size_t part) const {
    if (!runs_) {
        runs_ = std::make_unique<std::vector<std::vector<Run>>>();
        runsMeasured_ = false;
    }
    std::vector<std::vector<Run>>& runsByPart = *runs_;
    if (!std::exchange(runsMeasured_, true)) {
        runsByPart.clear();
        const std::size_t parts = data_.partStarts.size() + 1;
        // The test of `drawable()` guards the reads of `positions` below against indices that name
        // no vertex.
        for (std::size_t index = 0; index < parts && drawable(); ++index) {
            const std::span<const std::uint32_t> indices = data_.Part(index);
            // A small part gets an empty entry too, so that places in `runsByPart` stay equal to
            // part numbers.
            std::vector<Run>& runs = runsByPart.emplace_back();
            if (indices.size() < kTrianglesToCut * 3) {
                continue;
            }
            const auto first = static_cast<std::uint32_t>(indices.data() - data_.indices.data());
            // Steps by 192 indices. A part of 1024 triangles makes 16 runs; one of 1030 makes 17,
            // the last with 6 triangles.
            for (std::size_t begin = 0; begin < indices.size(); begin += kTrianglesInRun * 3) {
                const std::size_t end = std::min(indices.size(), begin + kTrianglesInRun * 3);
                Vector3 min = data_.positions[indices[begin]];
                Vector3 max = min;
                for (std::size_t at = begin; at < end; ++at) {
                    min = glm::min(min, data_.positions[indices[at]]);
                    max = glm::max(max, data_.positions[indices[at]]);
                }
                // `firstIndex` counts from the start of the whole index list, as `DrawIndices`
                // expects, and not from the part.
                runs.push_back({first + static_cast<std::uint32_t>(begin),
                                static_cast<std::uint32_t>(end - begin),
                                {(min + max) * 0.5f, (max - min) * 0.5f}});
            }
        }
    }
    if (runsByPart.empty()) {
        return {};
    }
    return runsByPart[std::min(part, runsByPart.size() - 1)];
}

void Mesh::Draw(std::size_t part) const {
    const std::span<const std::uint32_t> indices = data_.Part(part);
    DrawIndices(indices.data() - data_.indices.data(), indices.size());
}

void Mesh::DrawFirstTriangle(std::size_t part) const {
    const std::span<const std::uint32_t> indices = data_.Part(part);
    if (indices.size() >= 3) {
        DrawIndices(indices.data() - data_.indices.data(), 3);
    }
}

void Mesh::DrawIndices(std::size_t firstIndex, std::size_t indexCount) const {
    // New buffers hold nothing, so the upload flag is cleared with them.
    if (!buffers_ || !buffers_->layout) {
        buffers_ = std::make_unique<Buffers>();
        uploaded_ = false;
    }
    glBindVertexArray(buffers_->layout.name());
    if (!std::exchange(uploaded_, true)) {
        Upload();
    }
    // Without an array, a vertex attribute reads the context's current value, which starts as
    // black. That value is not part of the vertex array, so it is set at each draw and not once in
    // `Upload`.
    if (data_.colors.size() < data_.positions.size()) {
        glVertexAttrib4f(VertexSlot::kColor, 1, 1, 1, 1);
    }
    DrawTriangles(firstIndex, indexCount);
}

}  // namespace YarroSDK::Engine

#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

namespace YarroSDK::Engine {

/// A running digest of all that a frame is drawn from: the cameras, the interface's vertices, each draw's
/// program and uniforms, and the revisions of the textures and meshes that it reads. Two frames with the same
/// digest come out as the same picture, so the second need not be drawn.
class FrameDigest {
public:
    void AddBytes(const void* bytes, std::size_t size);

    /// For plain values without padding: vectors, matrices, numbers, pointers.
    template <class Value>
    requires std::is_standard_layout_v<Value>
    void Add(const Value& value) {
        // A pointer's own value is what a digest of a pointer means: the object it names.
        AddBytes(&value, sizeof(Value));  // NOLINT(bugprone-sizeof-expression)
    }
    template <class Value>
    void AddSpan(std::span<const Value> values) {
        AddBytes(values.data(), values.size_bytes());
    }

    std::uint64_t value() const { return state_ ^ (state_ >> 31); }

private:
    void Mix(std::uint64_t word) {
        state_ = (state_ ^ word) * 0x9E3779B97F4A7C15ULL;
        state_ ^= state_ >> 29;
    }

    std::uint64_t state_ = 0x243F6A8885A308D3ULL;
};

/// A number that no earlier change of a texture's or a mesh's contents has had. Main thread only.
std::uint64_t NextRevision();

}  // namespace YarroSDK::Engine

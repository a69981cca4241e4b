#pragma once

#include <array>
#include <concepts>

#include "rules/race/chank.h"

namespace Tavro {

/// Builds a datagram or a payload, little-endian, without the heap. Writing more than fits throws
/// std::length_error.
class BufferWriter {
public:
    static constexpr std::size_t kCapacity = 512;

    /// Each keeps the low bits of its value.
    void WriteByte(int value) { WriteUnsigned(static_cast<std::uint32_t>(value), 1); }
    void WriteShort(int value) { WriteUnsigned(static_cast<std::uint32_t>(value), 2); }
    void WriteInt(int value) { WriteUnsigned(static_cast<std::uint32_t>(value), 4); }
    /// The nearest 24-bit fixed-point number.
    void WriteFixedFloat(float value);
    void WriteBytes(Bytes bytes);

    /// Puts a chunk's header around what `writeBody` writes.
    void WriteChank(ChankType type, std::invocable auto writeBody) {
        const std::size_t start = length_;
        WriteByte(static_cast<int>(type));
        WriteShort(0);
        writeBody();
        SetChankLength(start);
    }

    Bytes bytes() const { return {buffer_.data(), length_}; }
    void Clear() { length_ = 0; }

private:
    void WriteUnsigned(std::uint32_t value, std::size_t width);
    void SetChankLength(std::size_t start);

    std::array<std::uint8_t, kCapacity> buffer_{};
    std::size_t length_ = 0;
};

using RequestBufferWriter = BufferWriter;

}  // namespace Tavro

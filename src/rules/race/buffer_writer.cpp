/*
 * Packs numbers into a fixed buffer, low byte first, and fills in a chunk's length once its body
 * is written.
 */
#include "rules/race/buffer_writer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/numbers.h"

namespace Tavro {

// The units are split into whole and fraction: 1.5 is 3000 units, so 1 << 11 | 1000 = 3048. The
// cap keeps a large value from spilling into the sign bit.
void BufferWriter::WriteFixedFloat(float value) {
    constexpr int kUnitsPerWhole = 2000;
    constexpr int kMaxUnits = 4096 * kUnitsPerWhole - 1;
    const int units =
        std::min(AddHalfAndTruncate(std::abs(static_cast<double>(value)) * kUnitsPerWhole), kMaxUnits);
    const int sign = value < 0 ? 1 << 23 : 0;
    WriteUnsigned(static_cast<std::uint32_t>(sign | units / kUnitsPerWhole << 11 | units % kUnitsPerWhole),
                  3);
}

void BufferWriter::WriteBytes(Bytes bytes) {
    for (const std::uint8_t byte : bytes) {
        WriteByte(byte);
    }
}

void BufferWriter::WriteUnsigned(std::uint32_t value, std::size_t width) {
    if (length_ + width > kCapacity) {
        throw std::length_error("The datagram is full");
    }
    for (std::size_t i = 0; i < width; ++i) {
        buffer_[length_++] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

// The length counts the header too, so an empty body declares 3.
void BufferWriter::SetChankLength(std::size_t start) {
    const std::size_t declared = length_ - start;
    buffer_[start + 1] = static_cast<std::uint8_t>(declared);
    buffer_[start + 2] = static_cast<std::uint8_t>(declared >> 8);
}

}  // namespace Tavro

/*
 * Splits a datagram into chunks and decodes the numbers in them without copying the bytes. Every
 * read of a chunk goes through `Take`, which checks the bounds and moves the cursor. The parser
 * reports faults by ending the list, while a chunk throws.
 */
#include "rules/race/chank.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

namespace Tavro {
namespace {

std::uint32_t LittleEndian(Bytes bytes) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        value |= std::uint32_t{bytes[i]} << (8 * i);
    }
    return value;
}

}  // namespace

// The check comes before the cursor moves, so a failed read leaves it where it was.
Bytes Chank::Take(std::size_t count) {
    if (count > remaining()) {
        throw std::out_of_range(
            fmt::format("Read of {} bytes at {} in a chunk of {}", count, seek_, body_.size()));
    }
    seek_ += count;
    return body_.subspan(seek_ - count, count);
}

std::uint32_t Chank::ReadUnsigned(std::size_t width) {
    return LittleEndian(Take(width));
}

// Undoes `WriteFixedFloat`: for 3048 the low 11 bits are 1000, or 0.5, and the next 12 are 1,
// which gives 1.5.
float Chank::ReadFixedFloat() {
    const std::uint32_t bits = ReadInt24();
    const float magnitude =
        static_cast<float>(bits & 0x7FF) * kFixedFloatUnit + static_cast<float>(bits >> 11 & 0xFFF);
    return bits >> 23 ? -magnitude : magnitude;
}

Vector2 Chank::ReadFixedVector2() {
    return {ReadFixedFloat(), ReadFixedFloat()};
}

Vector3 Chank::ReadFixedVector3() {
    return {ReadFixedFloat(), ReadFixedFloat(), ReadFixedFloat()};
}

std::optional<std::uint16_t> DatagrammParser::sessionID() const {
    if (data_.size() < sizeof(std::uint16_t)) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(LittleEndian(data_.first(sizeof(std::uint16_t))));
}

std::optional<Chank> DatagrammParser::TryGetNextChank() {
    // A zero type byte or a tail too short for a header ends the list without an error.
    if (currentSeek_ + kChankHeaderSize > data_.size() || data_[currentSeek_] == 0) {
        return std::nullopt;
    }
    const Bytes rest = data_.subspan(currentSeek_);
    const std::size_t declared = LittleEndian(rest.subspan(1, 2));
    // The length includes the header. A length of 0 would leave the cursor in place and a caller's
    // loop would never end.
    if (declared < kChankHeaderSize) {
        error_ = declared == 0 ? fmt::format("Null size chank Type:{} Position:{} / {}", rest[0],
                                             currentSeek_ + kChankHeaderSize, data_.size())
                               : "Get next chank error! The chunk is shorter than its header";
        return std::nullopt;
    }
    if (declared > rest.size()) {
        // Its end is unknown, and so is where the next one would start.
        error_ = fmt::format("Get next chank error! Chank Type:{} claims {} bytes of {}", rest[0], declared,
                             rest.size());
        return std::nullopt;
    }
    // Moves only past a sound chunk, so calling again after a fault meets the same fault.
    currentSeek_ += declared;
    return Chank(ChankType{rest[0]}, rest.first(declared).subspan(kChankHeaderSize));
}

}  // namespace Tavro

#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/namespaces.h"

namespace YarroSDK {

/// Types below `reserverCount` belong to the system.
enum class SystemDatagrammTypes : std::uint8_t { iPong = 1, oServerPing = 1, reserverCount = 10 };

/// Builds a signed datagram: driver id (8 bytes), check value (2), type (1), payload; all little-endian.
/// Writing past the end throws std::out_of_range.
class DatagrammBuilder {
public:
    /// Drops the payload.
    DatagrammBuilder& Reset();
    DatagrammBuilder& SetType(std::uint8_t type);
    DatagrammBuilder& WriteByte(std::uint8_t value) { return Write(value, 1); }
    DatagrammBuilder& WriteSByte(std::int8_t value) { return Write(static_cast<std::uint8_t>(value), 1); }
    DatagrammBuilder& WriteShort(std::int16_t value) { return Write(static_cast<std::uint16_t>(value), 2); }
    DatagrammBuilder& WriteInt32(std::int32_t value) { return Write(static_cast<std::uint32_t>(value), 4); }
    DatagrammBuilder& WriteUInt64(std::uint64_t value) { return Write(value, 8); }

    /// Fills in the driver id and the check value, which covers every other byte and the race's secret.
    std::span<const std::uint8_t> GetDatargamm(std::uint64_t driverId, std::uint32_t secretCode);
    std::size_t GetLength() const { return pointer_; }

private:
    static constexpr std::size_t kCheckAt = 8;
    static constexpr std::size_t kTypeAt = 10;
    static constexpr std::size_t kPayloadAt = 11;

    DatagrammBuilder& Write(std::uint64_t value, std::size_t size);
    void Put(std::size_t at, std::uint64_t value, std::size_t size);

    std::array<std::uint8_t, 512> data_{};
    std::size_t pointer_ = kPayloadAt;
};

/// Reads little-endian numbers from a datagram that outlives it. Reading outside it throws std::out_of_range.
class InDatagram {
public:
    InDatagram(std::uint8_t type, std::span<const std::uint8_t> data) : type_(type), data_(data) {}

    std::uint8_t type() const { return type_; }
    std::size_t length() const { return data_.size(); }

    bool processed() const { return processed_; }
    /// Once processed, it stays so.
    void SetProcessed(bool processed) { processed_ = processed_ || processed; }

    void Seak(std::ptrdiff_t offset) { readPointer_ = offset; }
    void SeakRelstive(std::ptrdiff_t offset) { readPointer_ += offset; }

    std::uint8_t ReadByte() { return static_cast<std::uint8_t>(Read(1)); }
    std::uint16_t ReadUShort() { return static_cast<std::uint16_t>(Read(2)); }
    std::int16_t ReadShort() { return static_cast<std::int16_t>(Read(2)); }
    std::int32_t ReadInt() { return static_cast<std::int32_t>(Read(4)); }
    float ReadFloat();

private:
    std::uint32_t Read(int size);

    std::uint8_t type_;
    std::span<const std::uint8_t> data_;
    std::ptrdiff_t readPointer_ = 0;
    bool processed_ = false;
};

}  // namespace YarroSDK

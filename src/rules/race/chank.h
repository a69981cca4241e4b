#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/vectors.h"

// A datagram of the race server is a session id and then chunks: a type, a length and a body. Everything is
// little-endian.
namespace Tavro {

using Bytes = std::span<const std::uint8_t>;

enum class ChankType : std::uint8_t {
    connected = 1,
    raceInitData = 100,  ///< The receiver's participant index.
    raceState = 105,     ///< A key frame.
    scrptState = 106,    ///< The lesson of a scripted race.
    physicFrame = 110,   ///< Both cars at the key frame before it.
    metadata = 115,      ///< The version of each participant's controls that the server has applied.
    soloRewards = 150,
};

inline constexpr std::size_t kChankHeaderSize = 3;

/// A 24-bit fixed-point number is a sign, 12 whole bits and 11 bits of fraction in these units.
inline constexpr float kFixedFloatUnit = 0.0005f;

/// Reads one chunk in place, so its bytes must outlive it. A read past its end throws std::out_of_range.
class Chank {
public:
    Chank(ChankType type, Bytes body) : type_(type), body_(body) {}

    ChankType chankType() const { return type_; }
    std::size_t chankLength() const { return body_.size(); }
    std::size_t remaining() const { return body_.size() - seek_; }

    std::uint8_t ReadByte() { return static_cast<std::uint8_t>(ReadUnsigned(1)); }
    std::int16_t ReadShort() { return static_cast<std::int16_t>(ReadUnsigned(2)); }
    std::uint16_t ReadUShort() { return static_cast<std::uint16_t>(ReadUnsigned(2)); }
    std::uint32_t ReadInt24() { return ReadUnsigned(3); }
    std::int32_t ReadInt() { return static_cast<std::int32_t>(ReadUnsigned(4)); }
    float ReadFixedFloat();
    Vector2 ReadFixedVector2();
    Vector3 ReadFixedVector3();

    void Skip(std::size_t count) { Take(count); }
    void ResetReader() { seek_ = 0; }

private:
    Bytes Take(std::size_t count);
    std::uint32_t ReadUnsigned(std::size_t width);

    ChankType type_;
    Bytes body_;
    std::size_t seek_ = 0;
};

/// Splits a datagram of the race server, which must outlive it and its chunks. Never throws.
class DatagrammParser {
public:
    explicit DatagrammParser(Bytes datagram) : data_(datagram) {}

    /// Nothing if the datagram is too short to have one.
    std::optional<std::uint16_t> sessionID() const;

    /// Nothing at the end of the list or at a fault, such as a chunk that claims more than is left.
    std::optional<Chank> TryGetNextChank();
    /// The fault that ended the list, for the log; empty if there was none.
    const std::string& error() const { return error_; }

private:
    Bytes data_;
    std::size_t currentSeek_ = sizeof(std::uint16_t);
    std::string error_;
};

}  // namespace Tavro

#pragma once

#include <array>

#include "rules/race/buffer_writer.h"

// What the game sends to the race server.
namespace Tavro {

enum class RequestCode : std::uint8_t {
    ping = 1,
    connecting = 2,
    controllState = 130,
    endingAcknowledge = 140
};

/// The payload of `RequestCode::connecting`.
inline constexpr std::array<std::uint8_t, 4> kConnectPayload{'R', 'A', 'C', 'E'};

struct RaceRequest {
    RequestCode code{};
    std::uint16_t sessionID = 0;
    Bytes payload;  ///< At most 255 bytes. After `Read` it points into the datagram.

    /// Nothing unless the datagram is exactly one request. The code is not checked.
    static std::optional<RaceRequest> Read(Bytes datagram);
    void Write(BufferWriter& writer) const;
};

/// What the driver asks of the car: the payload of `RequestCode::controllState`.
struct ControlRecord {
    static constexpr std::uint8_t kFullThrottle = 255;
    /// Game servers before this version know only full throttle or none.
    static constexpr int kAnalogueThrottleVersion = 33;

    std::int16_t version = 0;  ///< Grows with every change, and wraps around.
    std::uint8_t throttleValue = 0;
    bool nitroEnabled = false;
    int targetGear = 1;

    /// Takes the old form and the new; nothing for any other length.
    static std::optional<ControlRecord> Read(Bytes payload);
    void Write(BufferWriter& writer, int serverVersion = kAnalogueThrottleVersion) const;

    bool IsNewerThan(const ControlRecord& other) const {
        return static_cast<std::int16_t>(version - other.version) > 0;
    }

    bool operator==(const ControlRecord&) const = default;
};

}  // namespace Tavro

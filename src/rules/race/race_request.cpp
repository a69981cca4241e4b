/*
 * Frames the game's requests and packs the driver's controls that travel in them. A request is a
 * code, a session, a mark, a payload length and the payload; a control record's length tells which
 * of its two forms it has.
 */
#include "rules/race/race_request.h"

#include <limits>
#include <stdexcept>

namespace Tavro {
namespace {

/// Tells the game's requests from stray datagrams.
constexpr std::uint16_t kRequestMark = 0x5654;
constexpr std::size_t kRequestHeaderSize = 6;
constexpr std::size_t kDigitalRecordSize = 5;
constexpr std::size_t kAnalogueRecordSize = 6;

}  // namespace

std::optional<RaceRequest> RaceRequest::Read(Bytes datagram) {
    if (datagram.size() < kRequestHeaderSize) {
        return std::nullopt;
    }
    Chank header({}, datagram);
    // Reads code and session in that order; the condition below goes on with the mark and then the
    // length, so these reads cannot be reordered.
    const RaceRequest request{RequestCode{header.ReadByte()}, header.ReadUShort(),
                              datagram.subspan(kRequestHeaderSize)};
    if (header.ReadUShort() != kRequestMark || header.ReadByte() != request.payload.size()) {
        return std::nullopt;
    }
    return request;
}

void RaceRequest::Write(BufferWriter& writer) const {
    // The length is one byte, and `WriteByte` would send 256 as 0.
    if (payload.size() > std::numeric_limits<std::uint8_t>::max()) {
        throw std::length_error("The payload is too long for a request");
    }
    writer.WriteByte(static_cast<int>(code));
    writer.WriteShort(sessionID);
    writer.WriteShort(kRequestMark);
    writer.WriteByte(static_cast<int>(payload.size()));
    writer.WriteBytes(payload);
}

std::optional<ControlRecord> ControlRecord::Read(Bytes payload) {
    if (payload.size() != kDigitalRecordSize && payload.size() != kAnalogueRecordSize) {
        return std::nullopt;
    }
    Chank reader({}, payload);
    ControlRecord record;
    record.version = reader.ReadShort();
    record.throttleValue = reader.ReadByte() != 0 ? kFullThrottle : 0;
    record.nitroEnabled = reader.ReadByte() != 0;
    record.targetGear = reader.ReadByte();
    // The sixth byte is the throttle from 0 to 255 and replaces the on/off value read above.
    if (payload.size() == kAnalogueRecordSize) {
        record.throttleValue = reader.ReadByte();
    }
    return record;
}

void ControlRecord::Write(BufferWriter& writer, int serverVersion) const {
    const bool analogue = serverVersion >= kAnalogueThrottleVersion;
    writer.WriteShort(version);
    // Only the old form uses this byte. A throttle of 128 sent to version 32 goes out as 1 and is
    // read back as 255.
    writer.WriteByte(!analogue && throttleValue > 0);
    writer.WriteByte(nitroEnabled);
    writer.WriteByte(targetGear);
    if (analogue) {
        writer.WriteByte(throttleValue);
    }
}

}  // namespace Tavro

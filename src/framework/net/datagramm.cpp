/*
 * Lays outgoing datagrams out in a fixed buffer and reads incoming ones, low byte first whatever
 * the machine. Payload writes move a cursor, and the driver id and check value go in last, since
 * the check needs the finished type and payload.
 */
#include "framework/net/datagramm.h"

#include <bit>
#include <stdexcept>
#include <string_view>

#include "rules/signature.h"

namespace YarroSDK {

DatagrammBuilder& DatagrammBuilder::Reset() {
    pointer_ = kPayloadAt;
    return *this;
}

DatagrammBuilder& DatagrammBuilder::SetType(std::uint8_t type) {
    data_[kTypeAt] = type;
    return *this;
}

std::span<const std::uint8_t> DatagrammBuilder::GetDatargamm(std::uint64_t driverId,
                                                             std::uint32_t secretCode) {
    // The signed body starts at the type byte. After a single WriteInt32 the cursor is 15, so the
    // body is 5 bytes and the datagram 15.
    const std::string_view body(reinterpret_cast<const char*>(&data_[kTypeAt]), pointer_ - kTypeAt);
    Put(0, driverId, kCheckAt);
    Put(kCheckAt, SignRequest(driverId, secretCode, body), kTypeAt - kCheckAt);
    return std::span(data_).first(pointer_);
}

DatagrammBuilder& DatagrammBuilder::Write(std::uint64_t value, std::size_t size) {
    Put(pointer_, value, size);
    pointer_ += size;
    return *this;
}

void DatagrammBuilder::Put(std::size_t at, std::uint64_t value, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        data_.at(at + i) = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

float InDatagram::ReadFloat() {
    return std::bit_cast<float>(Read(4));
}

std::uint32_t InDatagram::Read(int size) {
    // Tested before the cursor moves, so a failed read leaves it in place.
    if (readPointer_ < 0 || readPointer_ + size > std::ssize(data_)) {
        throw std::out_of_range("Read outside a datagram");
    }
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i) {
        value |= std::uint32_t{data_[static_cast<std::size_t>(readPointer_++)]} << (8 * i);
    }
    return value;
}

}  // namespace YarroSDK

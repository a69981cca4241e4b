#pragma once

#include <cstdint>
#include <string_view>

namespace YarroSDK {

/// The "sig" of a request: a hash of both ids, keyed by the session's secret. 0 without a secret.
/// To continue a session, the server's check code takes the place of the request id.
std::uint64_t SignRequest(std::uint64_t userID, std::uint64_t requestID, std::string_view secret);

}  // namespace YarroSDK

/*
 * Signs a request with HMAC-SHA-256 over its two ids and keeps 64 bits of the result.
 */
#include "rules/signature.h"

#include <array>

#include <sodium.h>

namespace YarroSDK {

std::uint64_t SignRequest(std::uint64_t userID, std::uint64_t requestID, std::string_view secret) {
    if (secret.empty()) {
        return 0;
    }
    // Both ids and the result are little-endian, whatever the machine.
    std::array<unsigned char, 16> ids{};
    // The user id fills bytes 0 to 7 and the request id bytes 8 to 15; a user id of 0x0102 begins
    // 02 01.
    for (std::size_t i = 0; i < 8; ++i) {
        ids[i] = static_cast<unsigned char>(userID >> (8 * i));
        ids[8 + i] = static_cast<unsigned char>(requestID >> (8 * i));
    }

    crypto_auth_hmacsha256_state state;
    std::array<unsigned char, crypto_auth_hmacsha256_BYTES> hash{};
    crypto_auth_hmacsha256_init(&state, reinterpret_cast<const unsigned char*>(secret.data()), secret.size());
    crypto_auth_hmacsha256_update(&state, ids.data(), ids.size());
    crypto_auth_hmacsha256_final(&state, hash.data());

    std::uint64_t signature = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        // Only the first 8 of the 32 hash bytes are used. Each is widened before the shift,
        // because an int cannot be shifted by up to 56.
        signature |= std::uint64_t{hash[i]} << (8 * i);
    }
    return signature;
}

}  // namespace YarroSDK

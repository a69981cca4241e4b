/*
 * Derives a fixed-length account id from an authorisation code with an unkeyed libsodium hash, so
 * the same code always gives the same id.
 */
#include "rules/account_id.h"

#include <array>

#include <sodium.h>

namespace YarroSDK {

std::string AccountIdOf(std::string_view authCode) {
    std::array<unsigned char, crypto_generichash_BYTES_MIN> hash{};
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(authCode.data()),
                       authCode.size(), nullptr, 0);
    // Two hex digits a byte and the closing zero: 16 bytes need 33 characters.
    std::array<char, 2 * hash.size() + 1> text{};
    return sodium_bin2hex(text.data(), text.size(), hash.data(), hash.size());
}

}  // namespace YarroSDK

/*
 * Seals secrets with libsodium's secretbox under one key, and draws random secrets and numbers.
 * The key is read from or created in a file by KeyAt when the vault is made, and Seal and Unseal
 * then share it. Sealed text is hexadecimal: nonce first, then the box with its authentication
 * tag.
 */
#include "server/store/vault.h"

#include <span>
#include <vector>

#include <fmt/core.h>
#include <sodium.h>

#include "core/files.h"
#include "server/store/database.h"

namespace Tavro::Server {
namespace {

using Bytes = std::vector<unsigned char>;

constexpr std::size_t kSecretBytes = 24;
constexpr std::size_t kSealOverhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;

const unsigned char* BytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

Bytes RandomBytes(std::size_t count) {
    // May be called again and again: libsodium gives 1 once it is initialised, and only a negative
    // result is a failure.
    if (sodium_init() < 0) {
        throw StoreError("The system gives no random numbers");
    }
    Bytes bytes(count);
    randombytes_buf(bytes.data(), count);
    return bytes;
}

std::string ToHex(std::span<const unsigned char> bytes) {
    // sodium_bin2hex also writes a closing zero, which needs room and is then cut off.
    std::string text(bytes.size() * 2 + 1, '\0');
    sodium_bin2hex(text.data(), text.size(), bytes.data(), bytes.size());
    text.pop_back();
    return text;
}

/// Empty if the text is not hexadecimal.
Bytes FromHex(std::string_view text) {
    Bytes bytes(text.size() / 2 + 1);
    std::size_t length = 0;
    const int result =
        sodium_hex2bin(bytes.data(), bytes.size(), text.data(), text.size(), "\n", &length, nullptr);
    bytes.resize(result == 0 ? length : 0);
    return bytes;
}

Bytes KeyAt(const std::string& path, Vault::MissingKey missingKey) {
    // Drawn even if a stored key is then used, which also initialises libsodium before any
    // sealing.
    const Bytes fresh = RandomBytes(crypto_secretbox_KEYBYTES);
    if (path.empty()) {
        return fresh;
    }
    const std::optional<std::string> stored = ReadFile(path);
    if (!stored && missingKey == Vault::MissingKey::create) {
        ReplaceFile(path, ToHex(fresh), FileAccess::ownerOnly);
        return fresh;
    }
    // A missing file that may not be created becomes an empty key here and fails the length check.
    Bytes key = FromHex(stored.value_or(""));
    if (key.size() != crypto_secretbox_KEYBYTES) {
        throw StoreError(fmt::format("The database's key {} is missing or damaged", path));
    }
    return key;
}

}  // namespace

Vault::Vault(const std::string& keyPath, MissingKey missingKey) : key_(KeyAt(keyPath, missingKey)) {}

std::string Vault::Seal(std::string_view secret) const {
    // The nonce stays at the front, and the box overwrites the rest.
    Bytes sealed = RandomBytes(kSealOverhead + secret.size());
    crypto_secretbox_easy(&sealed[crypto_secretbox_NONCEBYTES], BytesOf(secret), secret.size(), sealed.data(),
                          key_.data());
    return ToHex(sealed);
}

std::string Vault::Unseal(std::string_view sealed) const {
    const Bytes bytes = FromHex(sealed);
    // Without this check the subtraction below would wrap around for a short or unreadable text.
    if (bytes.size() > kSealOverhead) {
        Bytes secret(bytes.size() - kSealOverhead);
        const auto box = std::span(bytes).subspan(crypto_secretbox_NONCEBYTES);
        // Fails for another key and also for altered text, because the tag is checked before
        // anything is decrypted.
        if (crypto_secretbox_open_easy(secret.data(), box.data(), box.size(), bytes.data(), key_.data()) ==
            0) {
            return {secret.begin(), secret.end()};
        }
    }
    throw StoreError("The key beside the database is not the one that it was written with");
}

std::string Vault::NewSecret() {
    return ToHex(RandomBytes(kSecretBytes));
}

std::uint64_t Vault::NewNumber() {
    std::uint64_t number = 0;
    for (const unsigned char byte : RandomBytes(sizeof number)) {
        number = number << 8 | byte;
    }
    return number;
}

}  // namespace Tavro::Server

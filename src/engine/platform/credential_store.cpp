#include "engine/platform/credential_store.h"

#include <array>
#include <cstdio>
#include <memory>

#include <libsecret/secret.h>
#include <sodium.h>

#include "core/files.h"
#include "engine/platform/platform.h"

namespace YarroSDK::Engine {
namespace {

const SecretSchema kSchema{.name = "tavro.Credential",
                           .flags = SECRET_SCHEMA_NONE,
                           .attributes = {{"file", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

bool keyringAllowed = false;

/// Where the secret lies without a keyring; in a keyring, what identifies it.
std::string FileOf(const std::string& name) {
    return Platform::dataFolder() + "/credentials/" + name;
}

std::optional<std::string> ReadKeyring(const std::string& file) {
    const std::unique_ptr<gchar, decltype(&secret_password_free)> secret(
        secret_password_lookup_sync(&kSchema, nullptr, nullptr, "file", file.c_str(), nullptr),
        secret_password_free);
    return secret ? std::optional<std::string>(secret.get()) : std::nullopt;
}

bool WriteKeyring(const std::string& file, const std::string& secret) {
    return secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, "Tavro", secret.c_str(), nullptr,
                                      nullptr, "file", file.c_str(), nullptr);
}

}  // namespace

// A file exists only when the keyring refused the latest write, so it comes first.
std::optional<std::string> CredentialStore::Read(const std::string& name) {
    if (std::optional<std::string> secret = ReadFile(FileOf(name))) {
        return secret;
    }
    return keyringAllowed ? ReadKeyring(FileOf(name)) : std::nullopt;
}

void CredentialStore::Write(const std::string& name, const std::string& secret) {
    const std::string file = FileOf(name);
    if (keyringAllowed && WriteKeyring(file, secret)) {
        std::remove(file.c_str());
    } else {
        ReplaceFile(file, secret, FileAccess::ownerOnly);
    }
}

void CredentialStore::Erase(const std::string& name) {
    const std::string file = FileOf(name);
    std::remove(file.c_str());
    if (keyringAllowed) {
        secret_password_clear_sync(&kSchema, nullptr, nullptr, "file", file.c_str(), nullptr);
    }
}

std::string CredentialStore::ReadOrCreate(const std::string& name) {
    std::optional<std::string> secret = Read(name);
    if (!secret) {
        secret = NewSecret();
        Write(name, *secret);
    }
    return *secret;
}

std::string CredentialStore::NewSecret() {
    std::array<unsigned char, 16> bits{};
    randombytes_buf(bits.data(), bits.size());
    std::array<char, 2 * bits.size() + 1> text{};
    return sodium_bin2hex(text.data(), text.size(), bits.data(), bits.size());
}

void CredentialStore::Start(bool useKeyring) {
    if (sodium_init() < 0) {
        throw std::runtime_error("The system has no source of random numbers");
    }
    keyringAllowed = useKeyring;
}

}  // namespace YarroSDK::Engine

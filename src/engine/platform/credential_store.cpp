/*
 * Keeps named secrets in the system keyring if Start allows it and the keyring accepts them, and
 * otherwise in files under the data folder. FileOf gives both the file's path and the keyring
 * attribute, so a name has the same key in both places. Read tries the file first, which is why
 * Write removes it once the keyring has the secret. Start must run before NewSecret, because it
 * initializes libsodium; until then the keyring is not used.
 */
#include "engine/platform/credential_store.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>
#include <utility>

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
    // A missing item and a failed lookup both come back as null, and so as no secret.
    const std::unique_ptr<gchar, decltype(&secret_password_free)> secret(
        secret_password_lookup_sync(&kSchema, nullptr, nullptr, "file", file.c_str(), nullptr),
        secret_password_free);
    return secret ? std::optional<std::string>(secret.get()) : std::nullopt;
}

/// Each name with the time when it was written, in nanoseconds since 1970.
using Dated = std::vector<std::pair<std::string, std::int64_t>>;

void AddFiles(Dated& names) {
    std::error_code error;
    // With an error code to fill, a missing folder gives an empty loop and does not throw.
    for (const auto& entry : std::filesystem::directory_iterator(FileOf(""), error)) {
        const auto written = std::filesystem::last_write_time(entry.path(), error);
        if (!error && entry.is_regular_file(error)) {
            // The epoch of file_clock is up to the implementation, so the time is converted before
            // it is compared with the keyring's.
            const auto since1970 = std::chrono::file_clock::to_sys(written).time_since_epoch();
            names.emplace_back(entry.path().filename(),
                               std::chrono::duration_cast<std::chrono::nanoseconds>(since1970).count());
        }
    }
}

void AddKeyring(Dated& names) {
    const std::string folder = FileOf("");
    // Without attributes the search matches any item of the schema, hence the check of the folder
    // below. SECRET_SEARCH_ALL is needed to get more than one match.
    GList* items = secret_password_search_sync(&kSchema, SECRET_SEARCH_ALL, nullptr, nullptr, nullptr);
    for (GList* item = items; item; item = item->next) {
        auto* retrievable = static_cast<SecretRetrievable*>(item->data);
        GHashTable* attributes = secret_retrievable_get_attributes(retrievable);
        const auto* file = static_cast<const char*>(g_hash_table_lookup(attributes, "file"));
        if (file && std::string_view(file).starts_with(folder)) {
            constexpr std::int64_t kNanoseconds = 1'000'000'000;
            // Copies the name out of the attribute table before the unref below lets go of it. The
            // keyring counts in seconds: 5 becomes 5,000,000,000.
            names.emplace_back(
                file + folder.size(),
                static_cast<std::int64_t>(secret_retrievable_get_modified(retrievable)) * kNanoseconds);
        }
        g_hash_table_unref(attributes);
    }
    g_list_free_full(items, g_object_unref);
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
        // A file left from an earlier write would hide the new secret. It goes only after the
        // keyring has accepted that secret.
        std::remove(file.c_str());
    } else {
        ReplaceFile(file, secret, FileAccess::ownerOnly);
    }
}

void CredentialStore::Erase(const std::string& name) {
    const std::string file = FileOf(name);
    std::remove(file.c_str());
    // The keyring may hold an older secret behind the file, which Read would find once the file is
    // gone.
    if (keyringAllowed) {
        secret_password_clear_sync(&kSchema, nullptr, nullptr, "file", file.c_str(), nullptr);
    }
}

std::vector<std::string> CredentialStore::Names() {
    Dated dated;
    AddFiles(dated);
    if (keyringAllowed) {
        AddKeyring(dated);
    }
    std::ranges::stable_sort(dated, std::ranges::greater{}, &Dated::value_type::second);
    std::vector<std::string> names;
    for (auto& [name, written] : dated) {
        // The newest come first after the sort, so a name found in both places keeps its latest
        // position and is listed once.
        if (std::ranges::find(names, name) == names.end()) {
            names.push_back(std::move(name));
        }
    }
    return names;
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
    // 16 bytes make 32 hexadecimal digits, and sodium_bin2hex adds a closing zero.
    std::array<char, 2 * bits.size() + 1> text{};
    return sodium_bin2hex(text.data(), text.size(), bits.data(), bits.size());
}

void CredentialStore::Start(bool useKeyring) {
    // A repeated call returns 1, not an error, so Start may run again to change the use of the
    // keyring.
    if (sodium_init() < 0) {
        throw std::runtime_error("The system has no source of random numbers");
    }
    keyringAllowed = useKeyring;
}

}  // namespace YarroSDK::Engine

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tavro::Server {

/// Keeps secrets out of the database. Its key lies in a file of its own that only the user can read.
class Vault {
public:
    enum class MissingKey { create, fail };

    /// An empty path gives a key that is forgotten with the vault. Throws StoreError.
    Vault(const std::string& keyPath, MissingKey missingKey);

    std::string Seal(std::string_view secret) const;
    /// Throws StoreError if this vault did not seal it.
    std::string Unseal(std::string_view sealed) const;

    /// Both come from the operating system, never from the game's seeded numbers.
    static std::string NewSecret();
    static std::uint64_t NewNumber();

private:
    std::vector<unsigned char> key_;
};

}  // namespace Tavro::Server

#pragma once

#include <optional>
#include <string>
#include <vector>

namespace YarroSDK::Engine {

/// Secrets by name: in the desktop's keyring where one answers, else in a file that only the user can read.
/// Each data folder has its own. A name is a plain word; a secret is text.
class CredentialStore {
public:
    static std::optional<std::string> Read(const std::string& name);
    /// Throws std::system_error if the secret can be kept in neither place.
    static void Write(const std::string& name, const std::string& secret);
    static void Erase(const std::string& name);
    /// The names of the secrets that this data folder has, the one written last first.
    static std::vector<std::string> Names();

    /// The stored secret, which is a NewSecret the first time.
    static std::string ReadOrCreate(const std::string& name);
    /// 128 unguessable bits, in hexadecimal.
    static std::string NewSecret();

private:
    friend class Runtime;

    static void Start(bool useKeyring);
};

}  // namespace YarroSDK::Engine

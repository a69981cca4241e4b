/*
 * Stores the outputs of a job in one file named by its key, a libsodium hash of the job's name,
 * settings and inputs. Store puts a hash of the contents at the front of the entry, and Find
 * returns outputs only if that hash still fits.
 */
#include "bake/pipeline/cache.h"

#include <array>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>
#include <sodium.h>

#include "core/files.h"

namespace Tavro::Bake {
namespace {

std::string Hash(std::string_view bytes) {
    static const bool ready = sodium_init() >= 0;
    if (!ready) {
        throw std::runtime_error("libsodium did not start");
    }
    std::array<unsigned char, 16> hash{};
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                       bytes.size(), nullptr, 0);
    // Two digits for each byte give 32 characters; without the padding, different hashes could
    // read the same.
    return fmt::format("{:02x}", fmt::join(hash, ""));
}

}  // namespace

std::string JobKey(const Job& job) {
    // Settings and contents enter as hashes of fixed length, so their own line breaks cannot blur
    // where one fact ends. Inputs count by name, not path, and in order.
    std::string facts = job.name + '\n' + Hash(job.settings);
    for (const Source& input : job.inputs) {
        facts += '\n' + input.name + '\n' + Hash(input.Read());
    }
    return Hash(facts);
}

// An entry is a line with the hash of the rest, and then for each output a line "<size> <name>" and its
// bytes.
std::optional<Outputs> Cache::Find(const std::string& key) const {
    if (folder_.empty()) {
        return std::nullopt;
    }
    std::istringstream entry(ReadFile(folder_ / key).value_or(""));
    std::string hash;
    // good() is false if the text ended before a line break, so an absent or cut entry stops here,
    // before substr.
    if (!std::getline(entry, hash).good() || hash != Hash(entry.view().substr(hash.size() + 1))) {
        return std::nullopt;
    }
    Outputs outputs;
    for (std::streamsize size = 0; entry >> size;) {
        Output& output = outputs.emplace_back();
        output.bytes.resize(size);
        // ignore() skips the space after the size; the bytes are then read by count, since they
        // may contain line breaks.
        std::getline(entry.ignore(), output.name).read(output.bytes.data(), size);
    }
    return outputs;
}

void Cache::Store(const std::string& key, const Outputs& outputs) const {
    if (folder_.empty()) {
        return;
    }
    std::string body;
    for (const Output& output : outputs) {
        body += fmt::format("{} {}\n", output.bytes.size(), output.name);
        body += output.bytes;
    }
    ReplaceFile(folder_ / key, Hash(body) + '\n' + body);
}

}  // namespace Tavro::Bake

/*
 * Folds bytes into the digest eight at a time, and numbers content changes from 1 upward.
 */
#include "engine/render/frame_digest.h"

namespace YarroSDK::Engine {

void FrameDigest::AddBytes(const void* bytes, std::size_t size) {
    const auto* from = static_cast<const unsigned char*>(bytes);
    for (; size >= sizeof(std::uint64_t); size -= sizeof(std::uint64_t), from += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, from, sizeof word);
        Mix(word);
    }
    std::uint64_t rest = 0;
    std::memcpy(&rest, from, size);
    // At most seven bytes remain, so the top byte can carry their count: one zero byte and two
    // then digest differently.
    Mix(rest ^ (std::uint64_t{size} << 56));
}

std::uint64_t NextRevision() {
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace YarroSDK::Engine

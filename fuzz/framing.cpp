// A byte stream from the game server or a game, cut into pieces where its first byte says: every message that
// comes out is one that went in, and the JSON reader takes each.
#include "rules/framing.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "core/json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace YarroSDK;
    if (size == 0) {
        return 0;
    }
    const std::size_t piece = data[0] % 16 + 1;
    const std::string_view stream(reinterpret_cast<const char*>(data) + 1, size - 1);
    // A small limit, so that the fuzzer reaches the overflow too.
    MessageSplitter splitter(64);
    for (std::size_t at = 0; at < stream.size() && !splitter.overflowed(); at += piece) {
        splitter.Append(stream.substr(at, piece));
        while (const auto message = splitter.Next()) {
            std::string error;
            Json::Parse(*message, &error);
        }
    }
    return 0;
}

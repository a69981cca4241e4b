// Any text: parsing fails only by its error, both readers agree, the reader takes all that the writer writes,
// and one round through both settles the text (a whole double reads back as an integer, so the first round
// may change it).
#include "core/json.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using YarroSDK::Json;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const Json parsed = Json::Parse(text, &error);
    std::string boundedError;
    const Json bounded = Json::ParseBounded(text, size + 1, &boundedError);
    // The other reader skips a leading byte-order mark and stops at a NUL byte, where this one, as JSON
    // has it, fails.
    if (text.starts_with("\xEF\xBB\xBF") || text.find('\0') != std::string_view::npos) {
        if (boundedError.empty()) {
            std::abort();
        }
    } else if (error.empty() == boundedError.empty() ? bounded.Encode() != parsed.Encode() : true) {
        std::abort();
    }
    if (!error.empty()) {
        return 0;
    }
    const std::string once = Json::Parse(parsed.Encode(), &error).Encode();
    const std::string twice = Json::Parse(once, &error).Encode();
    if (!error.empty() || once != twice) {
        std::abort();
    }
    return 0;
}

// Any bytes as a downloaded bundle: the reader takes a whole tar archive or nothing, and every file that it
// lists reads back with bytes that were in the download.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/resources/bundle_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace YarroSDK;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (const Ref<Engine::BundleFile> bundle = Engine::BundleFile::FromBytes(bytes)) {
        std::size_t contents = 0;
        for (const std::string& file : bundle->List("")) {
            const std::optional<std::string> read = bundle->Read(file);
            if (!read) {
                std::abort();
            }
            contents += read->size();
        }
        if (contents > size) {
            std::abort();
        }
        bundle->Remove();
    }
    Object::EndFrame();
    return 0;
}

// The preferences file as it lies on the disk. With an even first byte the rest is the document, which the
// fuzzer then scrambles as the game would; else the rest is the file itself. Either way the game starts from
// it or from a new document, and never fails.
#include <cstdint>
#include <string>

#include "core/files.h"
#include "engine/platform/platform.h"
#include "game/prefs/game_prefs.h"
#include "tests/ui/support/stage.h"

namespace {

using namespace YarroSDK;

struct Bench {
    Engine::HeadlessEngine engine;
    UI::Stage stage{engine};
};

// Made at the first input and never destroyed: at exit the engine's statics would go first.
Bench* bench = nullptr;

std::string Scrambled(std::string document) {
    const std::string key = "0123456789";
    for (std::size_t i = 0; i < document.size(); ++i) {
        document[i] = static_cast<char>(document[i] ^ key[i % key.size()]);
    }
    return "gps\x01" + key + document;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    if (!bench) {
        bench = new Bench;
    }
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string folder = Engine::Platform::dataFolder();
    WriteFile(folder + "/prefs.sav", data[0] % 2 == 0 ? Scrambled(rest) : rest);
    std::remove((folder + "/prefs.back").c_str());
    Tavro::GamePrefs::TryLoadOrCreate();
    bench->engine.log().TakeProblems();
    return 0;
}

// A label's text with its markup, or an element's style string, as the first byte says: each is laid out
// on a headless engine, and a bad one may only be reported.
#include <cstdint>
#include <optional>
#include <string>

#include <fmt/core.h>

#include "engine/render/image.h"
#include "engine/render/mesh.h"
#include "tests/ui/support/stage.h"
#include "ui/rect.h"
#include "ui/text/font.h"
#include "ui/text/text_mesh.h"
#include "ui/text/text_rendering_params.h"

namespace {

using namespace YarroSDK;
using namespace YarroSDK::UI;

/// A font whose glyphs are 10 pixels square, so that no baked asset is needed.
struct Bench {
    Bench() {
        std::string config =
            "info face=\"Blocks\" size=10\ncommon lineHeight=12 base=10 pages=1\npage id=0 "
            "file=\"page_0.png\"\nchars count=95\n";
        for (int code = ' '; code <= '~'; ++code) {
            config += fmt::format("char id={} x=2 y=1 width=10 height=10 xadvance=10 page=0\n", code);
        }
        engine.AddAsset("fonts/blocks/page_0.png", Engine::Image(16, 16).ToPng());
        engine.AddAsset("fonts/blocks/config.txt", config);
        font = Font::CreateDistanceFeildFont({"blocks"});
        params.areaSize = {200, 100};
    }

    Engine::HeadlessEngine engine;
    Stage stage{engine};
    Ref<Font> font;
    TextRenderingParams params;
    TextMesh target{Make<Engine::Mesh>()};
};

// Made at the first input and never destroyed: at exit the engine's statics would go first.
Bench* bench = nullptr;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    if (!bench) {
        bench = new Bench;
    }
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0) {
        bench->font->CreateTextMesh(text, bench->params, bench->target);
    } else {
        const Ref<Rect> box = bench->stage.screen().Add<Rect>({"box", "l:10px;t:10px;size:100px;"});
        const Ref<Rect> child = box->Add<Rect>({"child", ""});
        child->Style(text);
        bench->engine.Step();
        box->Remove();
    }
    bench->engine.log().TakeProblems();
    return 0;
}

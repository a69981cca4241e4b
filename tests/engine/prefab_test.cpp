/*
 * Puts a small binary glTF model together in memory, loads it through Resources as a Prefab and
 * checks the pixels it draws, then feeds in spoilt models and templates and checks that each is
 * refused. `Glb` lays out the buffer that the numbers in `kModel` describe, so the two must change
 * together. `ExpectRefused` takes the one expected problem from the log, which would otherwise
 * fail the test in the fixture's destructor.
 */
#include "engine/scene/prefab.h"

#include <gmock/gmock.h>

#include "core/text.h"
#include "engine/resources/resources.h"
#include "tests/engine/support/drawing_test.h"

namespace YarroSDK::Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

template <class T>
std::string BytesOf(const std::vector<T>& values) {
    // Raw memory in the machine's own byte order, which suits glTF only where that is
    // little-endian. The offsets in `kModel` also need a Vector3 of 12 bytes and a Vector2 of 8.
    return {reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)};
}

std::string Chunk(std::string_view kind, std::string bytes) {
    // Chunks are made of whole four-byte words: 5 bytes grow to 8, and the length written in front
    // counts the padding.
    bytes.resize((bytes.size() + 3) / 4 * 4, ' ');
    return BytesOf<std::uint32_t>({static_cast<std::uint32_t>(bytes.size())}).append(kind) + bytes;
}

// A textured square in glTF's own conventions, to the right of and before a camera that looks along +z.
constexpr std::string_view kModel = R"({
    "asset": {"version": "2.0"},
    "scenes": [{"nodes": [0], "extras": {"tag": "place"}}],
    "nodes": [{"name": "top", "translation": [-0.5, 0, 1], "children": [1]},
              {"name": "sign", "mesh": 0, "extras": {"layer": 10}}],
    "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "TEXCOORD_0": 1}, "indices": 2, "material": 0}]}],
    "materials": [{"pbrMetallicRoughness": {"baseColorTexture": {"index": 0}, "baseColorFactor": [1, 0.5, 1, 1]},
                   "extras": {"properties": {"_Gloss": 3}}}],
    "textures": [{"source": 0, "sampler": 0}], "samplers": [{"minFilter": 9728}],
    "images": [{"bufferView": 1, "mimeType": "image/png"}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "count": 4, "type": "VEC3"},
                  {"bufferView": 0, "byteOffset": 48, "componentType": 5126, "count": 4, "type": "VEC2"},
                  {"bufferView": 0, "byteOffset": 80, "componentType": 5123, "count": 6, "type": "SCALAR"}],
    "bufferViews": [{"buffer": 0, "byteLength": 92}, {"buffer": 0, "byteOffset": 92, "byteLength": PNG}],
    "buffers": [{"byteLength": ALL}]})";

class PrefabTest : public DrawingTest {
protected:
    static std::string Glb(std::string_view json) {
        const std::string png = Quadrants()->ReadPixels().ToPng();
        // Four positions take 48 bytes, four texture coordinates 32 and six indices 12, so the
        // picture begins at byte 92, as the buffer views of `kModel` say.
        const std::string buffer =
            BytesOf<Vector3>({{0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}, {-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}}) +
            BytesOf<Vector2>({{0, 0}, {1, 0}, {1, 1}, {0, 1}}) + BytesOf<std::uint16_t>({0, 2, 1, 0, 3, 2}) +
            png;
        const std::string text = ReplaceAll(ReplaceAll(json, "PNG", std::to_string(png.size())), "ALL",
                                            std::to_string(buffer.size()));
        // The explicit length keeps the zero that ends the kind, which a plain literal would lose.
        const std::string chunks = Chunk("JSON", text) + Chunk({"BIN\0", 4}, buffer);
        // The total includes the 12 bytes of this header itself.
        return "glTF" + BytesOf<std::uint32_t>({2, static_cast<std::uint32_t>(12 + chunks.size())}) + chunks;
    }

    void ExpectRefused(const std::string& extension, const std::string& bytes, const std::string& reason) {
        const std::string path = "broken" + std::to_string(++files_);
        AddAsset(path + extension, bytes);
        EXPECT_FALSE(Resources::Load<Prefab>(path)) << reason;
        EXPECT_THAT(log().TakeProblems(), ElementsAre(AllOf(HasSubstr(path), HasSubstr(reason))));
    }

private:
    int files_ = 0;
};

TEST_F(PrefabTest, AModelLooksAsItsArtistSawItOnceItIsInstantiated) {
    AddWorldCamera();
    AddAsset("sign.glb", Glb(kModel));
    const Ref<Prefab> prefab = Resources::Load<Prefab>("sign");
    // Loading alone puts nothing into the scene.
    EXPECT_EQ(CountPixels(Picture(), kBlack), kSide * kSide);

    const Ref<Node> top = prefab->Instantiate();
    EXPECT_EQ(top->tag(), "place");
    EXPECT_EQ(top->Find("sign")->layer(), 10);
    EXPECT_EQ(top->Find("sign")->renderer()->material()->GetFloat("_Gloss"), 3);
    const Image picture = Picture();
    // The model's x is mirrored: the square's centre at -0.5 shows at 0.5, so it covers columns 32
    // to 63 and rows 16 to 47. The second pixel lies in the green quadrant, halved by the base
    // colour factor.
    EXPECT_TRUE(Shows(picture, 34, 18, kRed));
    EXPECT_TRUE(Shows(picture, 62, 18, {0, 0.5f, 0, 1}));
    EXPECT_TRUE(Shows(picture, 34, 46, kBlue));
}

TEST_F(PrefabTest, ACorruptModelIsRefusedWithItsReason) {
    const auto changed = [](std::string_view from, std::string_view to) {
        return Glb(ReplaceAll(kModel, from, to));
    };
    ExpectRefused(".glb", Glb(kModel).substr(0, 100), "no binary glTF");
    ExpectRefused(".glb", changed(R"(4, "type": "VEC3")", R"(4000, "type": "VEC3")"), "does not fit");
    // The indices still ask for vertex 3, while three positions end at vertex 2.
    ExpectRefused(".glb", changed(R"(4, "type": "VEC3")", R"(3, "type": "VEC3")"), "no vertex 3");
    // The top node becomes its own child.
    ExpectRefused(".glb", changed(R"("children": [1])", R"("children": [0])"), "twice");
    ExpectRefused(".glb", changed(R"("material": 0)", R"("material": 7)"), "no material 7");
}

TEST_F(PrefabTest, AMistakeInATemplateIsNamed) {
    // One mistake to a text, paired with the words that the log must quote.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"particles": {"liftime": 2}})", "liftime"},
        {R"({"particles": {"shape": {"kind": "ring"}}})", "ring"},
        {R"({"position": [1, "two"]})", "two"},
        {R"({"children": [{"layer": 32}]})", "layer 32"},
        {R"({"mesh": "quad", "material": {"textures": {"_MainTex": "no/picture"}}})", "no/picture"},
        {R"({"components": {"Teapot": {}}})", "Teapot"},
    };
    for (const auto& [text, reason] : cases) {
        ExpectRefused(".json", text, reason);
    }
}

}  // namespace
}  // namespace YarroSDK::Engine

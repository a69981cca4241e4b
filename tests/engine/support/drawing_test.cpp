/*
 * Makes the cameras, quads and textures that pixel tests look at. World shapes have y upwards and
 * are centred on their node, while interface shapes have y downwards and start at their node's top
 * left corner. `AddSquare` and `AddRect` differ only in the corners, position and shader they pass
 * to `AddQuad`.
 */
#include "tests/engine/support/drawing_test.h"

#include "core/random.h"

namespace YarroSDK::Engine {
namespace {

Ref<Node> AddQuad(Vector3 position, Vector2 topLeft, Vector2 bottomRight, std::string_view shader,
                  Rgba color) {
    const Ref<Mesh> mesh = Make<Mesh>();
    mesh->Edit().AddQuad(topLeft, bottomRight, {0, 1}, {1, 0});
    // One normal for each of the quad's four corners, against the direction in which the camera
    // looks.
    mesh->Edit().normals.assign(4, -kForward);
    const Ref<Material> material = Make<Material>(shader);
    material->SetColor(color);

    Ref<Node> node = Make<Node>("quad");
    node->SetLocalPosition(position);
    node->AddComponent<MeshRenderer>(mesh, material);
    return node;
}

}  // namespace

void AddQuadField(const PixelView& view) {
    constexpr int kColumns = 50;
    constexpr int kRows = 40;
    const Vector2 cell = view.size / Vector2(kColumns, kRows);
    const Ref<Texture> texture = Make<Texture>(Image(64, 64, kWhite));
    // A fixed seed gives the same field at each call.
    Random random(1);
    for (int index = 0; index < kColumns * kRows; ++index) {
        // Row by row: index 51 is column 1 of row 1.
        const Vector2 corner = view.topLeft + cell * Vector2(index % kColumns, index / kColumns);
        const Ref<Mesh> mesh = Make<Mesh>();
        mesh->Edit().AddQuad({}, cell);
        const Ref<Material> material = Make<Material>("YarroSDK/GUI/SharedNormal");
        material->SetMainTexture(texture);
        material->SetColor({random.Value(), random.Value(), random.Value(), 1});
        // The near corner is stored negated, the far one as it is, between half a cell and a whole
        // cell away.
        material->SetVector(Property::kCrop, {-corner, corner + cell * random.Range(0.5f, 1.0f)});

        const Ref<Node> node = Make<Node>("quad");
        // Depths go in steps of 0.1, so many quads share one.
        node->SetLocalPosition({corner, static_cast<float>(random.Range(0, 30)) * 0.1f});
        node->AddComponent<MeshRenderer>(mesh, material);
    }
}

Ref<Camera> DrawingTest::AddWorldCamera() {
    Ref<Camera> camera = Make<Node>("camera")->AddComponent<Camera>();
    // Half of 90 degrees has a tangent of 1, so the view reaches as far to each side as it is
    // deep.
    camera->fieldOfView = 90;
    return camera;
}

Ref<Camera> DrawingTest::AddPixelCamera() {
    Ref<Camera> camera = Make<Node>("camera")->AddComponent<Camera>();
    camera->pixelView = {{0, 0}, {kSide, kSide}};
    return camera;
}

Ref<Node> DrawingTest::AddSquare(Vector3 position, Rgba color, std::string_view shader) {
    return AddQuad(position, {-0.5f, 0.5f}, {0.5f, -0.5f}, shader, color);
}

Ref<Node> DrawingTest::AddRect(Vector2 topLeft, Vector2 size, Rgba color, float z) {
    return AddQuad({topLeft, z}, {}, size, "YarroSDK/GUI/SharedNormal", color);
}

Ref<Texture> DrawingTest::Quadrants() {
    // Row 0 is the bottom one, and the pixel left white is at the bottom right.
    Image image(2, 2, kWhite);
    image.SetPixel(0, 1, kRed);
    image.SetPixel(1, 1, kGreen);
    image.SetPixel(0, 0, kBlue);
    Ref<Texture> texture = Make<Texture>(image);
    texture->SetFilter(FilterMode::point);
    return texture;
}

}  // namespace YarroSDK::Engine

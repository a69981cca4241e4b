#pragma once

#include "engine/render/graphics.h"
#include "engine/scene/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/renderer.h"
#include "tests/engine/support/engine_test.h"
#include "tests/engine/support/pictures.h"

namespace YarroSDK::Engine {

constexpr Rgba kRed{1, 0, 0, 1};
constexpr Rgba kGreen{0, 1, 0, 1};
constexpr Rgba kBlue{0, 0, 1, 1};

/// 2,000 quads of one texture over the view, each with its own node, mesh, material, colour, clip and depth.
void AddQuadField(const PixelView& view);

/// An engine with a small square screen, and the few shapes that pixel tests are made of.
class DrawingTest : public EngineTest {
protected:
    static constexpr int kSide = 64;
    static constexpr int kMiddle = kSide / 2;

    DrawingTest() : EngineTest(kSide, kSide) {}

    /// As the window would show it: a frame that the engine judges unchanged is not drawn again, so each
    /// test that expects a change in the picture also checks that the change is seen.
    Image Picture() {
        clock().Advance(kFrameSeconds);
        runtime().RunFrame(Runtime::Drawing::changes);
        return Graphics::ReadScreen();
    }

    /// At the origin, looking along +z. At z = 1 it sees from -1 to 1.
    static Ref<Camera> AddWorldCamera();
    static Ref<Camera> AddPixelCamera();

    /// An upright square of one metre that faces the origin's camera.
    static Ref<Node> AddSquare(Vector3 position, Rgba color, std::string_view shader = "Engine/Unlit");
    /// A rectangle of the interface, whose top edge has v = 1.
    static Ref<Node> AddRect(Vector2 topLeft, Vector2 size, Rgba color, float z = 0);
    static Material& MaterialOf(const Ref<Node>& node) { return *node->renderer()->material(); }

    /// Two by two pixels, unblended: red and green on top, blue and white below.
    static Ref<Texture> Quadrants();
};

}  // namespace YarroSDK::Engine

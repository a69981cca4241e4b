#pragma once

#include "core/vectors.h"

namespace YarroSDK::Engine {
class Camera;
}

namespace YarroSDK::UI {

/// The one camera that draws the interface, in screen pixels. All but `Update` and `Reset` throw before
/// `Init`.
class CameraGUI {
public:
    /// Everything is drawn so many pixels up and to the left of where it is laid out.
    static constexpr Vector2 kViewShift{0.3f, 0.3f};

    static void Init();
    static void Reset();

    /// Once a frame. A new size raises the version, and `Application::ScreenSizeChanged`.
    static void Update(Vector2 screenSize);

    /// Tells a GUI that it must lay everything out again.
    static int version();
    static float width();
    static float height();

    /// Draws over the 3D camera's picture.
    static void Camers3DEnabled();
    /// Clears the screen itself.
    static void Camers3DDesabled();

    static Engine::Camera& CameraComp();
};

}  // namespace YarroSDK::UI

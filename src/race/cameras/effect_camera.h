#pragma once

#include "ui/camera/camera3d.h"

namespace Tavro::UI::Camera {

/// The game's camera for places with cars in them: it draws the scene and the car models, nothing else.
class EffectCamera : public MainGameCamera {
public:
    /// The scene's layer and the car models' layer.
    static constexpr std::uint32_t kCullingMask = (1u << 0) | (1u << 10);

    EffectCamera();
};

/// The race environment's camera. Its controllers move it.
class RaceCamera final : public EffectCamera {};

/// The camera of the home and first-car environments. While a full-screen page hides the scene, it stops
/// drawing, and the interface camera clears the screen by itself.
class GarageCamera final : public EffectCamera {
public:
    /// The garage is framed for a wide screen: a squarer window sees more of its floor and ceiling, and the
    /// whole car.
    GarageCamera();

    Ref<Engine::RenderTexture> CaptureScreenAndStopRendering(int downScale) override;
    void FreezeRendering() override;
    void ContinueRendering() override;
};

}  // namespace Tavro::UI::Camera

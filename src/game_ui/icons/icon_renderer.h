#pragma once

#include "engine/scene/lighting.h"
#include "engine/scene/space.h"
#include "framework/observable_value.h"

namespace YarroSDK::Engine {
class Node;
class PropertyBlock;
class RenderTexture;
class Texture;
}  // namespace YarroSDK::Engine

namespace Tavro {

struct IconRenderParams {
    int width = 0;
    int height = 0;
    /// Clear, but in the colour of a card, which the picture's edges blend towards.
    Rgba backgroundColor = RgbaFromBytes(2, 39, 53, 0);
    /// How many times as far as the studio's camera the picture is taken from, for a picture that has less
    /// room around it than the studio frames for.
    float cameraDistance = 1;
};

/// The same picture in the present screen's pixels, for sizes given on the canvas, 1080 pixels high. A
/// picture drawn at the size it is shown is neither rendered larger than needed nor scaled down on screen.
IconRenderParams OnScreen(const IconRenderParams& canvasSized);

/// Both points are measured from the object's origin.
struct IconRenderCameraData {
    Vector3 offset;
    Vector3 target;
    /// The vertical field of view, in degrees.
    float fow = 0;
};

/// Photographs a 3D object in a studio, whatever scene is loaded. The element that makes one shows `icon`,
/// and calls `Remove()` when it goes.
class IconRenderer : public Object {
public:
    /// Empties `icon`, unless its texture has been taken over.
    void Remove() override;

    void TakeTextureControll() { textureControlled_ = true; }
    void SetPreferTargetRotation(const Quaternion& rotation) { preferTargetRotation_ = rotation; }

    const IconRenderParams iconParams;
    /// Empty until the picture is there.
    Observable<Ref<Engine::Texture>, IconRenderer> icon{"carIcon"};

protected:
    struct Studio {
        IconRenderCameraData cameraData;
        int layer = 0;
        Engine::AmbientProbe probesData;
    };

    IconRenderer(const IconRenderParams& params, const Studio& studio);

    /// Draws the object and publishes the picture. The object is left as it was. Does nothing once removed.
    void Render(Engine::Node& object);
    void Publish(Ref<Engine::Texture> picture) { icon.SetValue(std::move(picture)); }

private:
    Ref<Engine::PropertyBlock> StudioLighting() const;
    void Photograph(const Engine::Node& object);

    Studio studio_;
    Quaternion preferTargetRotation_;
    Ref<Engine::RenderTexture> usedRT_;
    bool textureControlled_ = false;
};

}  // namespace Tavro

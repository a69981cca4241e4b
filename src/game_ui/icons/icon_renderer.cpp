/*
 * Photographs an object of the scene into a texture for use as an icon. Render saves the object's
 * pose, stands it in a studio 100 units up under lighting of its own, lets Photograph draw it with
 * a throwaway camera, and puts the pose back before publishing the picture. The camera's view, the
 * layer and the light probe come in through the Studio, so nothing here depends on the kind of
 * object. A removed renderer draws nothing more.
 */
#include "game_ui/icons/icon_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/graphics.h"
#include "engine/resources/resources.h"
#include "engine/scene/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/renderer.h"
#include "ui/gui.h"

namespace Tavro {

using Engine::Node;
using Engine::PropertyBlock;
using Engine::RenderTexture;

namespace {

constexpr float kCanvasHeight = 1080;

constexpr Vector3 kStudioPosition{0, 100, 0};
/// Walls this far away reflect the same in every point of the object.
constexpr Vector3 kStudioReach{1000, 1000, 1000};
constexpr Rgba kMainLightColor{0.5f, 0.5f, 0.5f, 1};
constexpr Vector4 kMainLightPosition{0.7168172f, 0.47787812f, 0.5077455f, 0};

void Light(Node& object, const Ref<PropertyBlock>& lighting) {
    object.ForEach([&](const Node& part) {
        if (part.renderer()) {
            part.renderer()->SetPropertyBlock(lighting);
        }
    });
}

}  // namespace

// Scales canvas sizes to the real screen: 256 by 128 stays so at a height of 1080 and becomes 171
// by 85 at 720. The minimum of 1 keeps a tiny icon from rounding to an empty texture.
IconRenderParams OnScreen(const IconRenderParams& canvasSized) {
    if (UI::GUI::screenHeight() <= 0) {
        return canvasSized;
    }
    const float scale = UI::GUI::screenHeight() / kCanvasHeight;
    const auto pixels = [&](int length) {
        return std::max(1, static_cast<int>(std::lround(static_cast<float>(length) * scale)));
    };
    return {pixels(canvasSized.width), pixels(canvasSized.height), canvasSized.backgroundColor,
            canvasSized.cameraDistance};
}

IconRenderer::IconRenderer(const IconRenderParams& params, const Studio& studio)
    : iconParams(params), studio_(studio) {}

void IconRenderer::Remove() {
    Object::Remove();
    usedRT_ = nullptr;
    // With textureControlled_ set, the picture stays in icon after removal.
    if (icon.value() && !textureControlled_) {
        Publish(nullptr);
    }
}

void IconRenderer::Render(Node& object) {
    if (removed()) {
        return;
    }
    const Vector3 position = object.localPosition();
    const Quaternion rotation = object.localRotation();
    object.SetLocalPosition(kStudioPosition);
    object.SetLocalRotation(preferTargetRotation_);
    Light(object, StudioLighting());

    Photograph(object);

    // Clears the block instead of restoring an earlier one, so the object's renderers cannot rely
    // on one of their own.
    Light(object, nullptr);
    object.SetLocalPosition(position);
    object.SetLocalRotation(rotation);
    Publish(usedRT_);
}

Ref<PropertyBlock> IconRenderer::StudioLighting() const {
    const Ref<Engine::Material> walls = Engine::Resources::Load<Engine::Material>("Materials/cars/Studio");
    Ref<PropertyBlock> block = Make<PropertyBlock>();
    block->probe = studio_.probesData;

    Engine::PropertyTable& properties = block->properties;
    properties.SetTexture("_EnvCube", walls->GetTexture("_EnvCube"));
    properties.Set("_ReflectAABB_Origin", {kStudioPosition, 0});
    properties.Set("_ReflectAABB_Min", {kStudioPosition - kStudioReach, 0});
    properties.Set("_ReflectAABB_Max", {kStudioPosition + kStudioReach, 0});
    properties.Set("_Tavro_Light_Main_Color", kMainLightColor);
    properties.Set("_Tavro_Light_Main_Position", kMainLightPosition);
    properties.Set("_FogColor", kTransparent);
    return block;
}

void IconRenderer::Photograph(const Node& object) {
    const int width = iconParams.width;
    const int height = iconParams.height;
    // Later renders draw into the same texture, so a picture published before changes with them.
    if (!usedRT_) {
        usedRT_ = Make<RenderTexture>(width, height);
    }
    // Halved twice, each pixel is the mean of sixteen.
    const Ref<RenderTexture> fourfold = RenderTexture::GetTemporary(4 * width, 4 * height, {.depth = true});
    // No depth is asked for, since the scene is drawn only into the fourfold texture. A 256 by 128
    // icon goes from 1024 by 512 through 512 by 256.
    const Ref<RenderTexture> twofold = RenderTexture::GetTemporary(2 * width, 2 * height);

    const IconRenderCameraData& view = studio_.cameraData;
    // Scales the distance but not the target, so the camera moves along its offset and still looks
    // at the same point.
    const Vector3 offset = view.offset * iconParams.cameraDistance;
    const Ref<Node> holder = Make<Node>("CameraHolder");
    holder->SetLocalPosition(kStudioPosition + offset);
    holder->SetLocalRotation(LookRotation(view.target - offset));

    const Ref<Engine::Camera> camera = holder->AddComponent<Engine::Camera>();
    // Drawn once by hand below, so it must not take part in the ordinary frame.
    camera->enabled = false;
    camera->fieldOfView = view.fow;
    camera->nearClip = 0.01f;
    camera->farClip = 20;
    camera->background = iconParams.backgroundColor;
    camera->cullingMask = 1u << studio_.layer;
    camera->target = fourfold;
    camera->Render(&object);
    camera->target = nullptr;
    holder->Remove();

    Engine::Graphics::Blit(*fourfold, *twofold);
    Engine::Graphics::Blit(*twofold, *usedRT_);
    RenderTexture::ReleaseTemporary(fourfold);
    RenderTexture::ReleaseTemporary(twofold);
}

}  // namespace Tavro

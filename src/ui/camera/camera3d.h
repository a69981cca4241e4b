#pragma once

#include "core/object.h"
#include "engine/scene/space.h"

namespace YarroSDK::Engine {
class AudioListener;
class Camera;
class Node;
class RenderTexture;
}  // namespace YarroSDK::Engine

namespace YarroSDK {

/// An environment's view of its 3D scene. It can freeze its picture, so that a screen that covers the scene
/// costs nothing but the interface.
class Camera3D : public Object {
public:
    Camera3D();

    /// Called at the end of the GUI's frame.
    virtual void Update() {}
    virtual void Activate();
    virtual void Deactivate();
    /// Reports and throws the second time.
    void Remove() override;

    /// Draws every frame into a texture of the screen's size, halved `downScale` times, until released.
    virtual Ref<Engine::RenderTexture> HookRendering(int downScale);
    virtual void ReleaseRendering();
    /// Draws one last picture into such a texture, and stops. Captures nest: only the outermost draws, and
    /// only its `ContinueRendering` resumes.
    virtual Ref<Engine::RenderTexture> CaptureScreenAndStopRendering(int downScale);
    /// Stops as a capture does, and nests with captures, but draws no picture: for a view that hides the
    /// scene whole. A capture inside it returns none.
    virtual void FreezeRendering();
    virtual void ContinueRendering();
    bool renderingFrized() const { return captureScreenDeep_ > 0; }

    Vector3 position() const;
    void SetPosition(Vector3 position);
    void SetRotation(const Quaternion& rotation);
    Vector3 right() const;
    Vector3 forward() const;
    Vector3 up() const;
    /// In pixels, from the screen's bottom left corner.
    void SetPixelRect(int x, int y, int width, int height);

    Engine::Node& goCamera() const { return *goCamera_; }
    Engine::Camera& engineCamera() const { return *engineCamera_; }

    /// How far away the point is that it looks at. Orbit controllers write it.
    float focusDistance = 0;

private:
    void TakeScreenTexture(int downScale);
    void ReleaseScreenTexture();

    Ref<Engine::Node> goCamera_;
    Ref<Engine::Camera> engineCamera_;
    Ref<Engine::RenderTexture> screenTexture_;
    int captureScreenDeep_ = 0;
};

/// The camera that environments create: it also hears, and tells the shaders where it stands.
class MainGameCamera : public Camera3D {
public:
    MainGameCamera();

    void Activate() override;
    void Deactivate() override;

    Engine::AudioListener& listener() const { return *listener_; }

private:
    void PublishPose();

    Ref<Engine::AudioListener> listener_;
};

}  // namespace YarroSDK

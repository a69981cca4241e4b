#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/object.h"
#include "core/process_wide.h"
#include "ui/namespaces.h"

namespace YarroSDK {
class Camera3D;
class Environment;
}  // namespace YarroSDK

namespace YarroSDK::UI {

class DragDropManager;
class Element;
class FingerDispatcher;
class FingerTouchState;
class IFocusElement;

/// The interface of one environment: its tree of elements, their layout and their input.
class GUI : public Object {
public:
    /// Below this aspect ratio a screen height shrinks, so that layouts keep their proportions.
    static constexpr float MIN_RATIO = 1.777777f;

    /// Starts the pools and the text. A GUI also needs `CameraGUI::Init`.
    static void Init();
    static void Shutdown();

    /// The one that was made or activated last, to which new elements belong. Null if there is none.
    static GUI* active();
    static int GetNextId();

    /// The pixels of one "sh" and of one "sw".
    static float screenHeight() { return screenHeight_; }
    static float screenWidth() { return screenWidth_; }
    static float aspectRation() { return aspectRation_; }
    /// How many pixels a finger may stray and still tap.
    static inline ProcessWide<float> tapZoneSize = 0.f;

    /// Becomes the active one, and takes the environment's 3D camera.
    explicit GUI(Environment& environment);
    /// One that belongs to no environment.
    explicit GUI(std::string_view name, Ref<Camera3D> camera3d = {});
    ~GUI() override;

    /// Once a frame: layout, touches, the keyboard, the elements' own updates, and layout again.
    virtual void Update();
    virtual void ScreenSizeChanged() {}
    virtual void Activation();
    virtual void Deactivation();
    /// Removes all its elements, attached or not.
    void Remove() override;

    /// One pixel larger than the screen on every side.
    Element& rootNode() const { return *rootNode_; }
    Element& pRoot3dGUI() const { return *root3d_; }
    /// Hides the root under a fresh one, and back.
    void PushRoot();
    void PopRoot();

    /// Both may be null.
    Environment* environment() const { return environment_.get(); }
    Camera3D* camera3d() const { return camera3d_.get(); }
    DragDropManager& dragDropManager() const { return *dragDropManager_; }

    /// Lays out, now, whatever is marked in and below the element.
    void ForcedRebuildElement(Element& element);

    void RegisterId(std::string_view id, Element& target);
    void RemoveId(std::string_view id);
    Element* GetElementById(std::string_view id) const;

    /// By finger id. Empty while nothing touches the screen.
    std::span<const Ref<FingerTouchState>> fingersState() const;
    /// Whether the last finger of this frame is on anything but the root.
    bool cursorOnGUI() const;

    /// Null takes the keyboard away.
    void SetFocus(IFocusElement* target);
    IFocusElement* focusElement() const { return focusElement_.get(); }
    bool KeyboardLocked() const { return focusElement() != nullptr; }
    bool IsControlCaptured() const { return KeyboardLocked(); }

    /// Pixels taken off each side of the 3D camera's picture.
    struct ScreenCrop {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
    };
    void SetScreenCrop(ScreenCrop crop);
    void UpdateCameraCrop();

protected:
    void Created() override;

private:
    friend class Element;

    Ref<Element> CreateRootNode();
    Ref<Element> CreateRoot3d();
    static void FitToScreen(Element& root);
    static void UpdateScreenData();
    void FollowScreenSize();
    void RebuildMarked();
    void UpdateFocusInput();

    void Enlist(Element& element);
    void Delist(Element& element);

    static inline float screenHeight_ = 0;
    static inline float screenWidth_ = 0;
    static inline float aspectRation_ = 0;

    std::string name_;
    /// Every element that it owns and that is not removed. Each takes itself out.
    std::vector<Element*> elements_;
    std::map<std::string, Weak<Element>, std::less<>> idTable_;

    Weak<Environment> environment_;
    Ref<Camera3D> camera3d_;
    Ref<Element> rootNode_;
    Ref<Element> root3d_;
    /// The hidden roots.
    std::vector<Ref<Element>> layersStack_;
    std::unique_ptr<FingerDispatcher> fingers_;
    Ref<DragDropManager> dragDropManager_;
    Weak<IFocusElement> focusElement_;

    /// Makes the next frame lay everything out.
    static constexpr int kNoVersion = -99;

    int cameraVersion_ = kNoVersion;
    ScreenCrop screenCrop_;
    bool needUpdateCameraCrop_ = false;
};

}  // namespace YarroSDK::UI

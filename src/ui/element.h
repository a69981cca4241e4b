#pragma once

#include <any>
#include <array>
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/matrix2x2.h"
#include "ui/anim/key_frames.h"
#include "ui/event.h"
#include "ui/render_modes.h"
#include "ui/unit.h"

namespace YarroSDK::Engine {
class Keyword;
class Material;
class Node;
class PropertyId;
class Shader;
class Texture;
struct Blend;
}  // namespace YarroSDK::Engine

namespace YarroSDK::UI {

class Animation;
class CashedObject;
class GUI;

enum class EPosition : std::uint8_t { absolute, calculatedLeft, calculatedTop };
enum class ElementAlignH : std::uint8_t { left, center, right };
enum class ElementAlignV : std::uint8_t { top, middle, bottom };
NAMED_ENUM(CursorType, std::uint8_t, inherit, arrow, hand, text);

/// The name and the style string of a new child. Either may be empty.
struct Placement {
    std::string_view name;
    std::string_view style;
};

using ElementFilter = std::function<bool(Element&)>;

/// A node of the interface: lengths in, a rectangle of screen pixels out (y grows downward).
///
/// A parent keeps its children alive. Changes only mark the element, and its GUI lays it out within the
/// frame. `Remove` is final, but every method stays safe to call afterwards. Setters return the element, so
/// that calls chain. Main thread only. The sources are in element/, one for each group of methods.
class Element : public Object {
public:
    enum class CropMode : std::uint8_t { none, fullCrop, onlyVisual };
    enum class PointTestType : std::uint8_t { rectangle, ellipsoid, horizotnalHexogon };

    /// Belongs to the active GUI.
    Element();
    explicit Element(GUI& owner);
    ~Element() override;

    /// Every frame while attached, visible or not: advances the animations, then updates the children.
    virtual void Update();
    /// With the whole subtree. A second call is reported as an error; `Release` never makes one.
    void Remove() override;

    /// Removes the element, unless it is gone already, and empties the reference.
    template <class T>
    static void Release(Ref<T>& element) {
        if (element.inPlay()) {
            element->Remove();
        }
        element = nullptr;
    }

    /// Keeps an object that is no child, such as a controller, and removes it with this element.
    void Own(Object& companion);

    // The tree.

    /// Makes a `T` from the arguments, then names it, styles it and appends it.
    template <class T, class... Args>
    Ref<T> Add(Placement placement, Args&&... args) {
        Ref<T> child = Make<T>(std::forward<Args>(args)...);
        Adopt(*child, placement);
        return child;
    }
    /// The same for an element that exists already.
    Element& Adopt(Element& child, Placement placement);

    /// As the last child, taking it from any other parent. A removed parent removes the child instead.
    Element& Append(Element& child);
    template <class... More>
    Element& Append(Element& first, Element& second, More&... more) {
        return Append(first).Append(second, more...);
    }
    Element& AppendTo(Element& parent);
    Element& AppendToRoot();
    Element& AppendToRoot3d();
    /// Inserts `sibling` right after this element.
    Element& SetNext(Element& sibling);
    /// Unlinks the element without removing it. Hold a `Ref` until it is appended again.
    Element& Cut();
    /// Removes every child.
    virtual Element& Empty();
    /// Unlinks every child without removing it.
    void DetachChildrens();

    Element* parentNode() const { return parent_; }
    Element* firstChild() const { return firstChild_; }
    Element* nextElement() const { return next_; }
    Element* previousElement() const { return previous_; }
    int childCount() const;
    /// Both throw if the element has no GUI.
    GUI& owner() const;
    Element& root() const;

    /// Whether `ancestor` is anywhere above this element.
    bool IsChild(const Element& ancestor) const;
    /// These give the first match, or null. A recursive search is depth first.
    Element* GetParent(const ElementFilter& filter) const;
    Element* GetNeighbor(const ElementFilter& filter) const;
    Element* GetChild(const ElementFilter& filter, bool recursive) const;
    template <class T>
    T* GetChild(bool recursive) const {
        return dynamic_cast<T*>(GetChild([](Element& child) { return child.As<T>() != nullptr; }, recursive));
    }
    /// By names joined with "/".
    Element* GetChild(std::string_view path) const;
    /// The handler may unlink the child that it is given.
    void EachChildren(const std::function<void(Element&)>& handler, bool recursive);

    template <class T>
    T* As() {
        return dynamic_cast<T*>(this);
    }

    // Names and attributes.

    int iUID() const { return iUID_; }
    const std::string& name() const { return name_; }
    Element& SetName(std::string_view name);
    /// For `GUI::GetElementById`. It can be set once.
    Element& SetId(std::string_view id);
    std::string_view id() const;
    /// One line for this element and for each above it, for reports.
    std::string parentStack() const;

    Element& SetAttribute(std::string_view name, std::any value = true);
    bool CheckAttribute(std::string_view name) const;
    /// Throws if there is none of that name and type.
    template <class T>
    T& GetAttribute(std::string_view name) {
        return std::any_cast<T&>(AttributeOf(name));
    }

    // Lengths. An offset also chooses the edge that it is measured from.

    /// Applies "key:value;" pairs, such as "c:0sh;b:0.02sh;size:100%,0.1sh;color:#fff0;z-index:3;". A piece
    /// that cannot be read ends the string with a warning.
    Element& Style(std::string_view style);

    Element& Left(Unit offset) { return Place(ElementAlignH::left, offset); }
    Element& Center(Unit offset) { return Place(ElementAlignH::center, offset); }
    Element& Right(Unit offset) { return Place(ElementAlignH::right, offset); }
    Element& Top(Unit offset) { return Place(ElementAlignV::top, offset); }
    Element& Middle(Unit offset) { return Place(ElementAlignV::middle, offset); }
    Element& Bottom(Unit offset) { return Place(ElementAlignV::bottom, offset); }
    Element& Place(ElementAlignH align, Unit offset);
    Element& Place(ElementAlignV align, Unit offset);
    Element& Width(Unit width);
    Element& Height(Unit height);
    /// An element that flows starts where the last such sibling ended, to its right or below it.
    void SetPositionMode(EPosition mode) { position_ = mode; }

    /// What was set, if it was set from that edge. Otherwise measured from the last layout, or `invalid`.
    Unit left() const;
    Unit center() const;
    Unit right() const;
    Unit top() const;
    Unit middle() const;
    Unit bottom() const;
    Unit width() const { return lengths_.Of(Lengths::width); }
    Unit height() const { return lengths_.Of(Lengths::height); }
    Unit horizontalRaw() const { return lengths_.Of(Lengths::horizontal); }
    Unit verticalRaw() const { return lengths_.Of(Lengths::vertical); }
    ElementAlignH GetAlignH() const { return alighH_; }
    ElementAlignV GetAlignV() const { return alighV_; }

    /// Margins taken off the laid-out size.
    const StyleRect& pixelSizeCorrect() const { return pixelSizeCorrect_; }
    Element& SetPixelSizeCorrect(const StyleRect& margins);
    /// Added to the parent's. The highest sum draws on top and takes the touch.
    int zIndex() const { return zIndex_; }
    Element& SetZIndex(int zIndex);
    /// Taken off the children's positions. Whole pixels.
    float scrollX() const { return scroll_.x; }
    float scrollY() const { return scroll_.y; }
    Element& SetScrollX(float offset);
    Element& SetScrollY(float offset);
    /// Of the drawing of the subtree, about the top-left corner.
    Vector2 scale() const { return scale_; }
    Element& SetScale(Vector2 scale);
    /// In degrees, clockwise about the top-left corner.
    float rotationAngle() const;
    Element& SetRotation(float degrees);
    /// Lets the descendants' hit tests follow a rotation made after theirs.
    void ApplayRotationToChild();

    // The layout and its results, in screen pixels.

    bool bNeedRebuild() const { return needRebuild_; }
    void MarkForRebuild();
    /// Where it lies, also as a row scrolled out of sight, which the scroll passes by without moving it.
    Vector2 v2Position() const { return parked_ ? ParkedPlace() : v2Position_; }
    /// Where it lies now, also inside a row scrolled out of sight, whose subtree stays where it was: for what
    /// starts from the element's place between layouts.
    Vector2 CurrentPlace() const;
    Vector2 v2Size() const { return v2Size_; }
    StyleRect clientRect() const {
        const Vector2 place = v2Position();
        return {place.x, place.y, place.x + v2Size_.x, place.y + v2Size_.y};
    }
    /// The part of `clientRect` that is not clipped away, which in turn clips the children.
    const StyleRect& cropRect() const { return cropRect_; }
    void SetCropRect(const StyleRect& rect) { cropRect_ = rect; }
    int curentZIndex() const { return curentZIndex_; }
    /// How far right and down the children reach.
    Vector2 childBounds() const;

    /// The layout calls these three, in this order. A widget rebuilds its mesh in `SetSize` if `SizeDiffers`.
    virtual void SetSize(Vector2 size);
    virtual void SetPosition(Vector2 localPosition);
    virtual void Crop(const StyleRect& /*clipRect*/) {}

    // Clipping and touch.

    /// Lets the element be seen and touched outside its parent. It is clipped by `clippingBy`, or else by the
    /// nearest ancestor above its parent that is not outer itself.
    Element& SetOuter(Element* clippingBy = nullptr) { return SetOuter(true, clippingBy); }
    Element& SetOuter(Element& clippingBy) { return SetOuter(true, &clippingBy); }
    Element& SetOuter(bool outer, Element* clippingBy);
    Element& DisableClipping();
    bool isOuterElement() const { return isOuterElement_; }
    Element* clippingBy() const;
    Element& SetCropMode(CropMode mode);
    Element& DesableCroping(bool disable) {
        return SetCropMode(disable ? CropMode::none : CropMode::fullCrop);
    }
    CropMode cropMode() const { return cropMode_; }

    /// Lets touches pass through the element and its subtree.
    Element& IgnoreEvents(bool ignore = true);
    bool notGeneratingEvent() const { return notGeneratingEvent_; }
    /// Whether it keeps touches from the 3D layer.
    Element& SetObstruct(bool obstruct);
    bool inheritedObstruction() const;
    Element& SetTestPointType(PointTestType type);
    virtual bool TestPoint(Vector2 point) const;

    // Visibility and colour. Colour is not inherited: each element fades by itself.

    Element& Show();
    Element& Hide();
    Element& SetVisible(bool visible) { return visible ? Show() : Hide(); }
    /// The element's own wish.
    bool bVisible() const { return bVisible_; }
    /// It and all its ancestors are shown.
    bool realVisible() const { return realVisible_; }

    Rgba color() const { return color_; }
    virtual Element& SetColor(Rgba color);
    Element& SetColor(float r, float g, float b, float a) { return SetColor(Rgba(r, g, b, a)); }
    Element& SetOpacity(float alpha) { return SetColor(WithAlpha(color_, alpha)); }

    /// Shows the element and takes its alpha from 0 to 1.
    virtual Element& FadeIn(float duration, Action callback = {});
    /// Hides it at the end. Like `FadeRemove`, does nothing at all unless it is really visible.
    virtual Element& FadeOut(float duration, Action callback = {});
    Element& FadeRemove(float duration);
    Element& FadeInRecursively(float duration);
    Element& FadeInChildrenRecursively(float duration);
    Element& FadeOutRecursively(float duration);
    Element& FadeOutChildrenRecursively(float duration);

    // Animations run one after another; the key frames of one run together. Without any, it is a pause.
    //     Animate(0.15f, curve, {this, &Window::Closed}, Anim::Opacity(0), Anim::Middle(-0.01f));

    template <std::same_as<KeyFramePtr>... Keys>
    Element& Animate(float duration, Keys... keys) {
        return Enqueue(duration, nullptr, {}, {&keys...});
    }
    template <std::same_as<KeyFramePtr>... Keys>
    Element& Animate(float duration, Action callback, Keys... keys) {
        return Enqueue(duration, nullptr, std::move(callback), {&keys...});
    }
    template <std::same_as<AnimationCurve> Curve, std::same_as<KeyFramePtr>... Keys>
    Element& Animate(float duration, const Curve& curve, Keys... keys) {
        return Enqueue(duration, &curve, {}, {&keys...});
    }
    template <std::same_as<AnimationCurve> Curve, std::same_as<KeyFramePtr>... Keys>
    Element& Animate(float duration, const Curve& curve, Action callback, Keys... keys) {
        return Enqueue(duration, &curve, std::move(callback), {&keys...});
    }
    Element& Animate(std::unique_ptr<Animation> animation);
    /// `forcedFinish` first runs every queued animation to its end, callbacks included.
    Element& StopAnimation(bool forcedFinish = false);
    bool animating() const { return animation_ != nullptr; }

    // Events. Finger events bubble from the touched element to the root.
    //     button->OnTap({this, &Shop::Buy});        button->OnTap_Remove(this, &Shop::Buy);

    Element& OnTap(EventHandler handler) { return Listen(EventType::tap, std::move(handler)); }
    Element& OnFingerDown(EventHandler handler) { return Listen(EventType::fingerDown, std::move(handler)); }
    Element& OnFingerUp(EventHandler handler) { return Listen(EventType::fingerUp, std::move(handler)); }
    Element& OnFingerOver(EventHandler handler) { return Listen(EventType::fingerOver, std::move(handler)); }
    Element& OnFingerOut(EventHandler handler) { return Listen(EventType::fingerOut, std::move(handler)); }
    Element& OnFingerHover(EventHandler handler) {
        return Listen(EventType::fingerHover, std::move(handler));
    }
    Element& OnFingerMove(EventHandler handler) { return Listen(EventType::fingerMove, std::move(handler)); }
    Element& OnFingerDrag(EventHandler handler) {
        return Listen(EventType::fingerDragStart, std::move(handler));
    }
    /// After its children have been laid out.
    Element& OnRebuild(EventHandler handler) { return Listen(EventType::rebuild, std::move(handler)); }

    /// Each ends the newest subscription of that owner and method, if there is one.
    template <class Method>
    Element& OnTap_Remove(const Object* owner, Method method) {
        return Unlisten(EventType::tap, owner, method);
    }
    template <class Method>
    Element& OnFingerDown_Remove(const Object* owner, Method method) {
        return Unlisten(EventType::fingerDown, owner, method);
    }
    template <class Method>
    Element& OnFingerUp_Remove(const Object* owner, Method method) {
        return Unlisten(EventType::fingerUp, owner, method);
    }
    template <class Method>
    Element& OnFingerOver_Remove(const Object* owner, Method method) {
        return Unlisten(EventType::fingerOver, owner, method);
    }
    template <class Method>
    Element& OnFingerOut_Remove(const Object* owner, Method method) {
        return Unlisten(EventType::fingerOut, owner, method);
    }
    template <class Method>
    Element& OnFingerHover_Remove(const Object* owner, Method method) {
        return Unlisten(EventType::fingerHover, owner, method);
    }
    template <class Method>
    Element& OnFingerMove_Remove(const Object* owner, Method method) {
        return Unlisten(EventType::fingerMove, owner, method);
    }
    template <class Method>
    Element& OnFingerDrag_Remove(const Object* owner, Method method) {
        return Unlisten(EventType::fingerDragStart, owner, method);
    }
    template <class Method>
    Element& OnRebuild_Remove(const Object* owner, Method method) {
        return Unlisten(EventType::rebuild, owner, method);
    }

    /// Raises the signal of the event's type. Throws for a type that the element does not have.
    virtual void RouteEvent(Event& event);
    /// Sends a made-up event to this element alone.
    Element& Emulate(EventType type, FingerTouchState* finger = nullptr);
    /// Keeps the event from the element's ancestors, as `Event::StopPropagation` does.
    static void BlockPropagation(Element& element, Event& event);

    /// Stands in for this element in touch dispatch, as a small button does for the larger area around it.
    /// Null if there is none.
    Element* eventReference() const;
    Element& SetEventReference(Element* reference);
    CursorType cursor() const { return cursor_; }
    Element& SetCursor(CursorType cursor) {
        cursor_ = cursor;
        return *this;
    }

    /// From now on the Tab key cycles through the focusable elements that are appended below this one, in the
    /// order of their "_tabIndex" attributes.
    Element& MakeTabGroup();
    int GetMaxChildTabIndex();
    void IndertIntoTabGroup(Element& target);
    void FocusOnNextTabElement();

    // Drawing. An element without a material, such as a plain `Rect`, ignores what needs one.

    /// The element's own material, for a change that is to reach this element alone: while it draws with a
    /// material that others draw with too, it first takes a copy. Empty for an element that draws nothing,
    /// and after `Remove`.
    const Ref<Engine::Material>& material();
    /// What it draws with, for reading: others may draw with it too, and their values that travel with the
    /// vertices are then their own (`drawnValue`).
    const Engine::Material* drawnMaterial() const { return material_.get(); }
    /// Its colour, uv offset, crop, mesh matrix or perspective centre as it is drawn, or any other property
    /// of what it draws with.
    Vector4 drawnValue(Engine::PropertyId id) const;
    bool materialIsShared() const { return materialIsShared_; }
    /// Draws with another element's material, and so with its colour and clipping.
    virtual Element& SetSharedMaterial(Ref<Engine::Material> material);
    Element& SetMaterial(Ref<Engine::Material> material);
    /// The scene object. Both throw after `Remove`.
    CashedObject& cashedObject() const;
    Engine::Node& gameObject() const;

    Element& RenderMode_Reset();
    Element& Render_Correction(RMode_Correction mode);
    Element& Render_Tint(RMode_TintColor mode);
    Element& Render_VertexProcessing(RMode_VetrexProcess mode);
    Element& Render_Mask(RMode_Mask mode);
    Element& Render_MeshColor(RMode_MeshColor mode);
    virtual void Render_Blending(RMode_Blending mode);
    int renderQueue() const;
    /// Of the whole subtree.
    Element& SetRenderQueue(int queue);

    /// The uv offset in x and y, the uv scale in z and w.
    Vector4 textureOffsetScale() const;
    Element& SetTextureOffsetScale(Vector4 offsetScale);
    float saturation() const;
    Element& SetSaturation(float saturation);
    Element& SetAlphaSmoothStep(float min, float max);

    Element& SetStencilTexture(Ref<Engine::Texture> texture);
    /// Where the mask lies on the screen: position and size, in pixels.
    Element& SetStencilProjection(Vector4 projection);
    /// The part of the texture that is the mask: uv position and size.
    Element& SetStencilSegments(Vector4 segment);
    Element& SetStencilSegments(const StyleRect& uv);
    Element& SetStencilFade(float lower, float upper);
    Element& SetMotionTexture(Ref<Engine::Texture> texture) { return SetStencilTexture(std::move(texture)); }
    Element& SetMotionOffset(Vector2 offset);

    Vector4 matrixMeshModif() const;
    Element& SetMatrixMeshModif(Vector4 matrix);
    Vector2 perspectiveCenter() const;
    Element& SetPerspectiveCenter(Vector2 center);
    /// These four reach the whole subtree. The matrix (sx, sy, 0, 0) scales about the centre.
    Element& PrepareToPerspective();
    Element& SetPerspectiveMatrix(Vector2 center, Vector4 matrix);
    Element& SetPerspectiveRotation(const PerspectiveParams& params);
    Element& RemoveParspective();
    /// Draws the really visible part of the subtree into a new texture of the element's size.
    Ref<Engine::Texture> GetSnapshot();

    // An element of the 3D layer stands in the scene instead of being laid out.

    bool is3d() const { return is3d_; }
    /// There is no way back.
    virtual void Make3d() { is3d_ = true; }
    Vector3 worldPosition() const;
    virtual Element& SetWorldPosition(Vector3 position);
    virtual Element& SeRotation(const glm::qua<float>& rotation);

protected:
    /// A subclass chooses its scene object here, in place of a virtual call that a constructor cannot make.
    explicit Element(std::unique_ptr<CashedObject> object);

    void Retired() override;
    /// When the element becomes, or stops being, really visible.
    virtual void ShowAction();
    virtual void HideAction();

    /// Whether its scene object draws a mesh. False after `Remove`.
    bool drawsMesh() const { return drawsMesh_; }
    /// False after `Remove`, when there is no mesh left to rebuild.
    bool SizeDiffers(Vector2 size) const;
    /// Stores the size without asking for the children to be laid out.
    void StoreSize(Vector2 size) { v2Size_ = size; }
    /// Takes a material of the element's own from the pool, in the normal shader unless another is given.
    void TakeMaterial();
    void TakeMaterial(const Ref<Engine::Shader>& shader);
    /// These change what the element draws with, and no other element's drawing. Nothing without a material.
    void SetShader(const Ref<Engine::Shader>& shader);
    void SetMainTexture(Ref<Engine::Texture> texture);
    /// For one of the properties that travel with the vertices.
    void SetVertexValue(Engine::PropertyId id, Vector4 value);
    Element& Listen(EventSignal& signal, EventHandler handler);
    template <class Method>
    Element& Unlisten(EventSignal& signal, const Object* owner, Method method) {
        signal.Unsubscribe(owner, method);
        return *this;
    }
    /// The same for the signals that every element has.
    Element& Listen(EventType type, EventHandler handler);
    template <class Method>
    Element& Unlisten(EventType type, const Object* owner, Method method) {
        if (EventSignal* signal = SignalOf(type)) {
            signal->Unsubscribe(owner, method);
        }
        return *this;
    }

private:
    friend class FingerDispatcher;
    friend class GUI;
    friend class Layout;

    /// What few elements have.
    struct Extras;
    struct Sight;
    /// The signals of the event types up to `rebuild`, made when the first handler comes: most elements
    /// never hear of a touch.
    struct Listeners {
        static constexpr std::size_t kTypes = static_cast<std::size_t>(EventType::rebuild) + 1;
        std::array<EventSignal, kTypes> signals;
    };
    /// The lengths that were set, with their units kept apart, so that no padding follows each.
    struct Lengths {
        enum Which : std::uint8_t { horizontal, vertical, width, height };
        Unit Of(Which which) const { return {values[which], types[which]}; }
        void Set(Which which, Unit unit) {
            values[which] = unit.value;
            types[which] = unit.type;
        }
        std::array<float, 4> values{};
        std::array<SUnit, 4> types{Unit::defaultUnit, Unit::defaultUnit, Unit::defaultUnit,
                                   Unit::defaultUnit};
    };

    /// How far a step of z-index lifts the scene object.
    static constexpr float kDepthOfZIndex = 0.1f;
    /// Counts the GUI's updates, so that an element that comes back into sight after its update was passed
    /// by in this one can be updated as it arrives.
    static inline std::uint32_t updatePass_ = 0;

    /// Where a parked element lies in its parent, which may since have scrolled.
    Vector2 ParkedPlace() const;
    /// The rows of a scrolled element that are in order, if they are.
    Sight* sight() const;
    /// That the children changed, so that a scroll looks at all of them again.
    void ForgetSight();
    /// Updates a child, for all the time that it was parked if it still owes that.
    static void UpdateChild(Element& child);

    void Link(Element& parent, Element* previous);
    void Unlink();
    void SetOwner(GUI* owner);
    void JoinTabGroup(Element& child);
    void ShowChildren();
    void HideChildren();
    void ApplyPlacement3d();
    void UpdateWorldRotation();
    void GiveBackToPools();
    /// Its own material; throws if it has none.
    Engine::Material* RequiredMaterial();
    /// Draws with another material of the common ones, or with its own.
    void ShowMaterial(Ref<Engine::Material> material);
    void ChangeKeywords(std::uint64_t mask, std::uint64_t values);
    void ChangeBlend(Engine::Blend blend);
    template <class Mode>
    void Switch(Engine::Keyword keyword, Mode mode, Mode wanted);
    template <class Mode>
    void Switch(Engine::Keyword first, Engine::Keyword second, Mode mode, Mode wantsFirst, Mode wantsSecond);
    template <class Visit>
    void ForSubtree(const Visit& visit);
    void AdvanceAnimation(float deltaTime);
    Element& Enqueue(float duration, const AnimationCurve* curve, Action callback,
                     std::initializer_list<KeyFramePtr*> keys);
    Element& Marked();
    Element& ScrollMarked();
    StyleRect ParentRect() const;
    static Unit MeasuredOffset(float pixels, SUnit type);
    std::any& AttributeOf(std::string_view name);
    Extras& extras();
    /// Null until a handler of that type comes.
    EventSignal* SignalOf(EventType type) const;
    bool Listens(EventType type) const;
    /// Of the element and all above it; most are not turned and keep none.
    Matrix2x2 worldRotation() const;
    /// How far the children that flow have got. Most elements have none that flow.
    Vector2 flowOffset() const;

    // Every frame reads these of every element, so they lie together with the virtual table, and what a
    // scroll reads of every row follows them.
    Element* firstChild_ = nullptr;
    Element* next_ = nullptr;
    std::unique_ptr<Animation> animation_;

    bool needRebuild_ = true;
    bool childNeedRebuild_ = false;
    /// Marked by nothing but a scroll since its last layout, which then only moves the children.
    bool scrollOnly_ = false;
    /// Scrolled wholly out of its parent's sight: its subtree is neither moved nor updated, and lies where it
    /// was when it left, until the layout brings it up to date (`Layout::CatchUp`).
    bool parked_ = false;
    /// Back in sight before the frame's update, which then takes in the time that it was parked as well.
    bool owesTime_ = false;
    bool bVisible_ = true;
    bool realVisible_ = true;
    bool is3d_ = false;
    bool notGeneratingEvent_ = false;
    bool haveOuterElement_ = false;
    bool isOuterElement_ = false;
    bool obstruct3D_ = true;
    bool materialIsShared_ = false;
    /// It draws with one of `ElementPool`'s common materials, and its renderer holds its own values.
    bool materialIsCommon_ = false;
    bool drawsMesh_ = false;
    CropMode cropMode_ = CropMode::fullCrop;
    PointTestType testPointType_ = PointTestType::rectangle;
    EPosition position_ = EPosition::absolute;
    ElementAlignH alighH_ = ElementAlignH::left;
    ElementAlignV alighV_ = ElementAlignV::top;
    CursorType cursor_ = CursorType::inherit;

    /// Where the last layout placed it in its parent, before the parent's scroll and the rounding to pixels.
    Vector2 laidPlace_;
    Vector2 v2Position_;
    Vector2 v2Size_;
    Vector2 scale_{1, 1};
    StyleRect cropRect_;
    std::unique_ptr<Listeners> listeners_;

    Element* parent_ = nullptr;
    Element* previous_ = nullptr;
    Element* lastChild_ = nullptr;
    /// Where a parked element was when it left, and with it its subtree.
    Vector2 parkedAt_;
    /// How much of the game's time the element's updates had taken in when it was parked.
    double parkedTime_ = 0;

    Lengths lengths_;
    StyleRect pixelSizeCorrect_;
    Vector2 scroll_;
    int zIndex_ = 1;
    int curentZIndex_ = 1;
    /// A bit for each finger that is over the element.
    std::uint32_t fingerHoverState_ = 0;
    int iUID_;
    /// Its place in the owner's list of elements.
    std::uint32_t ownerSlot_ = 0;

    std::unique_ptr<CashedObject> cashedObject_;
    /// The object's node, kept here so that a layout pass need not fetch the object.
    Engine::Node* node_ = nullptr;
    Ref<Engine::Material> material_;
    Rgba color_ = kWhite;

    Weak<GUI> owner_;
    /// The parent's hold on this element.
    Ref<Element> held_;
    Weak<Element> lastParent_;
    std::string name_;
    std::unique_ptr<Extras> extras_;
};

}  // namespace YarroSDK::UI

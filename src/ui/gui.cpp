/*
 * Runs one screen's element tree frame by frame: it follows the screen size, lays out what is
 * marked, hands finger and keyboard input to the elements, updates them and then the 3D camera.
 * Flat elements hang under rootNode_, which PushRoot and PopRoot swap for whole layers, and 3D
 * ones under root3d_. Elements are also listed in elements_, from which Remove takes down each
 * tree. The shared parts started by Init have to be running before a GUI is made.
 */
#include "ui/gui.h"

#include <stdexcept>

#include <fmt/core.h>

#include "core/numbers.h"
#include "core/process_wide.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "framework/dev_tools.h"
#include "ui/ads/ad_placeholder.h"
#include "ui/camera/camera3d.h"
#include "ui/camera_gui.h"
#include "ui/element_pool.h"
#include "ui/environment.h"
#include "ui/input/drag_drop.h"
#include "ui/input/finger_dispatcher.h"
#include "ui/input/focus_element.h"
#include "ui/layout.h"
#include "ui/rect.h"
#include "ui/text/character_list.h"
#include "ui/text/glyph_packer.h"
#include "ui/text/label.h"
#include "ui/text/text_entry_strip.h"

namespace YarroSDK::UI {
namespace {

// The GUI last made or activated. Being weak, it does not keep that GUI alive.
ProcessWide<Weak<GUI>> activeGui = nullptr;
ProcessWide<int> iIDGen = 0;

void StandInScene(Element& root) {
    // Nodes of unattached elements wait under the pool's inactive root, so a root element has to
    // be taken out of there to show.
    root.gameObject().SetParent(nullptr);
    root.gameObject().KeepAcrossScenes();
    root.SetCursor(CursorType::arrow);
}

}  // namespace

void GUI::Init() {
    constexpr int kFirstGlyphAtlasSize = 512;
    ElementPool::AppStarted();
    CharacterList::Init();
    GlyphPacker::Init(kFirstGlyphAtlasSize);
    Font::Init();
    Label::Init();
}

void GUI::Shutdown() {
    // The reverse of the order in Init, so that each part stops before those started ahead of it.
    Label::Shutdown();
    Font::Shutdown();
    GlyphPacker::Shutdown();
    CharacterList::Shutdown();
    ElementPool::Shutdown();
}

GUI* GUI::active() {
    return activeGui.get();
}

int GUI::GetNextId() {
    // The first id is 1, which leaves 0 free to mean none.
    return ++iIDGen;
}

GUI::GUI(Environment& environment) : GUI(environment.ToString(), environment.GetCamera()) {
    // Set only after the other constructor has finished, so the roots are made while it is still
    // empty.
    environment_ = environment;
}

GUI::GUI(std::string_view name, Ref<Camera3D> camera3d)
    : name_(name),
      camera3d_(std::move(camera3d)),
      fingers_(std::make_unique<FingerDispatcher>(*this)),
      dragDropManager_(Make<DragDropManager>()) {
    // Set first, so that active() already names this GUI while its roots are built.
    activeGui = this;
    UpdateScreenData();
    rootNode_ = CreateRootNode();
    // Needs rootNode_, which it takes as its event reference.
    root3d_ = CreateRoot3d();
}

GUI::~GUI() = default;

void GUI::Created() {
    ScreenSizeChanged();
}

Ref<Element> GUI::CreateRootNode() {
    const Ref<Element> root = Make<Rect>(*this);
    root->SetName("GUI Root " + name_).SetObstruct(false).Width(Percent(100)).Height(Percent(100));
    StandInScene(*root);
    FitToScreen(*root);
    return root;
}

Ref<Element> GUI::CreateRoot3d() {
    const Ref<Element> root = Make<Element>(*this);
    root->SetName("GUI " + name_ + " 3d").SetZIndex(-99);
    StandInScene(*root);
    root->curentZIndex_ = -999;
    root->is3d_ = true;
    root->haveOuterElement_ = true;
    root->SetEventReference(rootNode_.get());
    return root;
}

void GUI::FitToScreen(Element& root) {
    // One pixel to spare on each side: a width of 1280 gives a root of 1282 that starts at -1 and
    // ends at 1281. The crop is read last because it comes from the size and position just set.
    root.SetSize({CameraGUI::width() + 2, CameraGUI::height() + 2});
    root.SetPosition({-1, -1});
    root.SetCropRect(root.clientRect());
}

void GUI::UpdateScreenData() {
    screenWidth_ = CameraGUI::width();
    screenHeight_ = CameraGUI::height();
    aspectRation_ = screenWidth_ / screenHeight_;
    // On a screen narrower than MIN_RATIO the height is cut to width / MIN_RATIO, while
    // aspectRation_ keeps the real ratio. If MIN_RATIO were 1.5, a 900 by 900 screen would count
    // as 900 by 600.
    if (aspectRation_ < MIN_RATIO) {
        screenHeight_ *= aspectRation_ / MIN_RATIO;
    }
}

void GUI::Update() {
    if (removed()) {
        return;
    }
    ++Element::updatePass_;
    ElementPool::UpdateCash();
    if (focusElement_ && Engine::Input::GetKeyDown(Engine::Key::tab)) {
        focusElement_->AsElement().FocusOnNextTabElement();
    }
    // Versions are compared, not sizes, so that PopRoot can force this by storing kNoVersion.
    if (cameraVersion_ != CameraGUI::version()) {
        FollowScreenSize();
    }
    if (needUpdateCameraCrop_) {
        UpdateCameraCrop();
    }
    // Layout is settled before the fingers look for what they touch, again after input handlers
    // may have changed elements, and once more after the elements' own updates.
    RebuildMarked();

    fingers_->Update();
    // After the fingers, so that a tap which moves the focus decides who gets this frame's typing.
    UpdateFocusInput();
    TextEntryStrip::Follow(*this);
    AdPlaceholder::Follow(*this);
    RebuildMarked();

    rootNode_->Update();
    RebuildMarked();
    if (camera3d_) {
        camera3d_->Update();
    }
}

void GUI::FollowScreenSize() {
    cameraVersion_ = CameraGUI::version();
    FitToScreen(*rootNode_);
    rootNode_->Width(CameraGUI::width()).Height(CameraGUI::height());
    needUpdateCameraCrop_ = true;
    UpdateScreenData();
    ScreenSizeChanged();
    // Comes after ScreenSizeChanged, so that what it alters is laid out in the same pass.
    Layout::ForcedRebuildChild(*rootNode_);
}

void GUI::RebuildMarked() {
    if (rootNode_->childNeedRebuild_) {
        Layout::RebuildChild(*rootNode_);
        // Cleared by hand, because only the children are laid out here. The root's own size comes
        // from FitToScreen.
        rootNode_->needRebuild_ = false;
    }
}

void GUI::ForcedRebuildElement(Element& element) {
    // RebuildElem is used only for an element with a parent. A marked root gets at most its
    // children laid out, and an element with neither mark is left alone.
    if (element.needRebuild_ && element.parent_) {
        Layout::RebuildElem(element);
    } else if (element.childNeedRebuild_) {
        Layout::RebuildChild(element);
    }
}

void GUI::Activation() {
    activeGui = this;
    UpdateCameraCrop();
    rootNode_->Show();
    root3d_->Show();
    // What changed while the tree was hidden has not been laid out.
    rootNode_->EachChildren(&Element::MarkForRebuild, false);
}

void GUI::Deactivation() {
    rootNode_->Hide();
    root3d_->Hide();
}

void GUI::Remove() {
    if (removed()) {
        return;
    }
    Object::Remove();
    fingers_->Clear();
    // Each tree from its top, so that a view's own `Remove` finds its children still there.
    const std::vector<Ref<Element>> elements(elements_.begin(), elements_.end());
    for (const Ref<Element>& element : elements) {
        if (element.inPlay() && !element->parent_) {
            element->Remove();
        }
    }
    layersStack_.clear();
    idTable_.clear();
}

void GUI::PushRoot() {
    layersStack_.push_back(rootNode_);
    // Hidden, not removed: PopRoot shows it again.
    rootNode_->Hide();
    rootNode_ = CreateRootNode();
}

void GUI::PopRoot() {
    if (layersStack_.empty()) {
        throw std::logic_error("Try pop root element without push");
    }
    if (rootNode_->removed()) {
        return;
    }
    // The saved root is put in place before the other is removed, so that code run by the removal
    // finds a usable rootNode_.
    const Ref<Element> leaving = std::exchange(rootNode_, layersStack_.back());
    layersStack_.pop_back();
    rootNode_->Show();
    leaving->Remove();
    // The screen may have changed while this root was hidden.
    cameraVersion_ = kNoVersion;
}

void GUI::Enlist(Element& element) {
    element.ownerSlot_ = static_cast<std::uint32_t>(elements_.size());
    elements_.push_back(&element);
}

void GUI::Delist(Element& element) {
    // The last element fills the gap, which is quick but does not keep the order. From A, B, C,
    // delisting A leaves C, B, with C's slot now 0. Delisting the last one just shortens the list.
    // The element must be enlisted, or its slot means nothing.
    Element* last = elements_.back();
    last->ownerSlot_ = element.ownerSlot_;
    elements_[element.ownerSlot_] = last;
    elements_.pop_back();
}

void GUI::RegisterId(std::string_view id, Element& target) {
    // On a duplicate the first holder keeps the id, and the newcomer is only reported.
    if (!idTable_.emplace(id, target).second) {
        DevTools::Report(fmt::format("there is alrady contain gui element with id {}", id), "",
                         ReportLevel::warning);
    }
}

void GUI::RemoveId(std::string_view id) {
    idTable_.erase(std::string(id));
}

Element* GUI::GetElementById(std::string_view id) const {
    const auto found = idTable_.find(id);
    return found == idTable_.end() ? nullptr : found->second.get();
}

std::span<const Ref<FingerTouchState>> GUI::fingersState() const {
    return fingers_->fingersState();
}

bool GUI::cursorOnGUI() const {
    // The root spans the whole screen, so a finger over nothing but the root does not count as on
    // the GUI.
    return fingers_->topElement() && rootNode_ != fingers_->topElement();
}

void GUI::SetFocus(IFocusElement* target) {
    if (focusElement_ == target) {
        return;
    }
    // The new focus is stored before the former one is told, so a SetFocus call for the same
    // target from there returns at once.
    if (IFocusElement* former = std::exchange(focusElement_, target).get()) {
        former->SetFocus(false);
    }
    if (target) {
        // Stored again, since the former element may have moved the focus while losing it.
        focusElement_ = target;
        target->SetFocus(true);
    }
}

void GUI::UpdateFocusInput() {
    IFocusElement* focus = focusElement_.get();
    if (!focus) {
        return;
    }
    // An element that was removed or hidden loses the focus before any key reaches it.
    if (!focusElement_.inPlay() || !focus->AsElement().realVisible()) {
        return SetFocus(nullptr);
    }
    focus->UpdateInput();
    if (const std::string& typed = Engine::Input::inputString(); !typed.empty()) {
        focus->InsertString(typed);
    }
}

void GUI::SetScreenCrop(ScreenCrop crop) {
    screenCrop_ = crop;
    // Only marked here. The next Update applies it, so several calls in a frame cost one change.
    needUpdateCameraCrop_ = true;
}

void GUI::UpdateCameraCrop() {
    if (!camera3d_) {
        return;
    }
    if (camera3d_->removed()) {
        throw std::logic_error("Update pixel rect for removed camera");
    }
    const auto [left, top, right, bottom] = screenCrop_;
    // The rectangle starts from the bottom left. On a 1280 by 720 screen, crops of left 10, top
    // 20, right 30 and bottom 40 give a corner of 10, 40 and a size of 1240 by 660.
    camera3d_->SetPixelRect(left, bottom, Truncate(CameraGUI::width()) - (left + right),
                            Truncate(CameraGUI::height()) - (bottom + top));
    needUpdateCameraCrop_ = false;
}

}  // namespace YarroSDK::UI

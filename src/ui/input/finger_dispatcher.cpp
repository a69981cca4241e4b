/*
 * Feeds the frame's touches to the element tree. `Update` first closes fingers whose end was
 * missed, then takes in all touches, and only then dispatches finger by finger, so that handlers
 * find the other fingers' positions up to date. For each finger a walk down from the root keeps
 * the hover bits and picks the top element, from which press, move, drag, release and tap bubble
 * up through the parents. `topElement_`, `maxDeep_` and `forcedFingerOut_` are shared by these
 * walks and describe one finger at a time.
 */
#include "ui/input/finger_dispatcher.h"

#include <algorithm>

#include "engine/input/input.h"
#include "ui/camera_gui.h"
#include "ui/element.h"
#include "ui/gui.h"
#include "ui/layout.h"

namespace YarroSDK::UI {
namespace {

using Engine::TouchPhase;

// An element keeps its hover state as one bit per finger: finger 0 is 1, finger 3 is 8. The
// remainder keeps the shift within 32 bits.
std::uint32_t HoverBit(const FingerTouchState& finger) {
    return 1u << finger.fingerId % 32;
}

Element& Receiver(Element& element) {
    Element* reference = element.eventReference();
    return reference ? *reference : element;
}

// Compares squares to spare a root: with a zone of 10, an offset of 6, 8 gives 100 and is still
// inside. Only the present position counts, so a finger that strays and comes back can still tap.
bool InTapZone(const FingerTouchState& finger) {
    const Vector2 offset = finger.position - finger.startPosition;
    return offset.x * offset.x + offset.y * offset.y <= GUI::tapZoneSize * GUI::tapZoneSize;
}

void Send(EventType type, FingerTouchState& finger, const Element& hovered, Element& receiver) {
    Event event(type, &finger);
    event.relCursorPoint = finger.position - hovered.v2Position();
    receiver.RouteEvent(event);
}

FingerState StateOf(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::began: return FingerState::touchBegin;
        case TouchPhase::moved: return FingerState::touchMoving;
        case TouchPhase::stationary: return FingerState::touchStanding;
        default: return FingerState::touchEnded;
    }
}

}  // namespace

void FingerDispatcher::Update() {
    const std::span<const Engine::Touch> touches = Engine::Input::touches();
    EndLostFingers(touches);
    topElement_ = nullptr;
    if (touches.empty()) {
        return Clear();
    }
    for (const Engine::Touch& touch : touches) {
        TakeIn(touch);
    }
    // By index here and below: a handler that removes the GUI empties the list.
    for (std::size_t id = 0; id < fingers_.size(); ++id) {
        if (fingers_[id]->state != FingerState::inactive) {
            Dispatch(*fingers_[id]);
        }
    }
}

void FingerDispatcher::Clear() {
    for (const Ref<FingerTouchState>& finger : fingers_) {
        finger->DropFollowers();
    }
    fingers_.clear();
}

// A finger is lost if it lifted while another GUI was running, or in a frame that a handler cut short.
void FingerDispatcher::EndLostFingers(std::span<const Engine::Touch> touches) {
    for (std::size_t id = 0; id < fingers_.size(); ++id) {
        FingerTouchState& finger = *fingers_[id];
        const auto touch = std::ranges::find(touches, finger.fingerId, &Engine::Touch::fingerId);
        // A touch that begins under the id of a finger still down means that the old one lifted
        // unseen, so it must be closed before `TakeIn` reuses its record.
        const bool goesOn = touch != touches.end() && touch->phase != TouchPhase::began;
        if (finger.state == FingerState::inactive || (goesOn && finger.state != FingerState::touchEnded)) {
            continue;
        }
        finger.lost = true;
        // A finger already in `touchEnded` was cut short while ending, so no `fingerUp` is sent
        // for it here.
        if (std::exchange(finger.state, FingerState::touchEnded) != FingerState::touchEnded) {
            Bubble(EventType::fingerUp, finger);
        }
        Finish(finger, false);
    }
}

void FingerDispatcher::TakeIn(const Engine::Touch& touch) {
    // Keeps the index equal to the finger id: a first touch with id 2 makes records 0, 1 and 2.
    while (std::ssize(fingers_) <= touch.fingerId) {
        fingers_.push_back(Make<FingerTouchState>(static_cast<int>(fingers_.size())));
    }
    FingerTouchState& finger = *fingers_.at(touch.fingerId);
    // Turns y over, to count from the other edge of the screen: with a height of 1080, 1000
    // becomes 80.
    const Vector2 position(touch.position.x, CameraGUI::height() - touch.position.y);
    finger.deltaPosition = position - finger.position;
    finger.position = position;
    finger.state = StateOf(touch.phase);
    if (touch.phase == TouchPhase::began) {
        finger.startPosition = position;
        // The difference above was taken from where the previous touch with this id had been.
        finger.deltaPosition = {};
        finger.dragStarted = false;
        finger.lost = false;
    }
}

void FingerDispatcher::Dispatch(FingerTouchState& finger) {
    FindTopElement(finger);
    // A hover handler may have removed the element. A finger that was ending then stays in
    // `touchEnded`, and the next `EndLostFingers` closes it.
    if (!topElement_) {
        return;
    }
    finger.topElement = topElement_;
    finger.Update();

    if (finger.state == FingerState::touchBegin) {
        Bubble(EventType::fingerDown, finger);
    }
    if (finger.state == FingerState::touchMoving) {
        Bubble(EventType::fingerMove, finger);
        if (!finger.dragStarted && !InTapZone(finger)) {
            finger.dragStarted = true;
            finger.dragStartPosition = finger.position;
            Bubble(EventType::fingerDragStart, finger);
        }
    }
    if (finger.state == FingerState::touchMoving || finger.state == FingerState::touchStanding) {
        Bubble(EventType::fingerHover, finger);
    }
    if (finger.state == FingerState::touchEnded) {
        Bubble(EventType::fingerUp, finger);
        Finish(finger, InTapZone(finger));
    }
}

void FingerDispatcher::FindTopElement(FingerTouchState& finger) {
    forcedFingerOut_ = false;
    // Starting from 0 means that an element with a negative z index cannot become the top one.
    maxDeep_ = 0;
    topElement_ = nullptr;
    FingerHoverOnElement(gui_.rootNode(), finger);
    if (!topElement_ || !gui_.camera3d()) {
        return;
    }
    if (topElement_->obstruct3D_) {
        FingerHoverOutElement(gui_.pRoot3dGUI(), finger);
    } else {
        // `maxDeep_` carries over from the walk above, so a 3D element takes the top only with a z
        // index at least as high.
        FingerHoverOnElement(gui_.pRoot3dGUI(), finger);
    }
}

void FingerDispatcher::Finish(FingerTouchState& finger, bool mayTap) {
    forcedFingerOut_ = true;
    FingerHoverOutElement(gui_.rootNode(), finger);
    if (mayTap) {
        Bubble(EventType::tap, finger);
    }
    // Set only after the tap, so a handler that throws before this leaves `touchEnded` for the
    // next frame to finish, without a second tap.
    finger.state = FingerState::inactive;
    finger.Ended();
}

void FingerDispatcher::Bubble(EventType type, FingerTouchState& finger) {
    Event event(type, &finger);
    event.sourceElement = finger.topElement.get();
    for (Element* element = event.sourceElement; element && !event.propagationStoped();
         element = element->parent_) {
        // One event object climbs the tree, so the point is worked out anew for each element on
        // the way.
        event.relCursorPoint = finger.position - element->v2Position_;
        Receiver(*element).RouteEvent(event);
    }
}

void FingerDispatcher::HoverChild(Element& child, FingerTouchState& finger) {
    // A row scrolled out of sight is tested where it lies, not where the scroll left it.
    Layout::Settle(child);
    if (!forcedFingerOut_ && child.realVisible_ && child.TestPoint(finger.position)) {
        // What lies below a child scrolled out of sight is tested where it lies now.
        Layout::CatchUp(child);
        FingerHoverOnElement(child, finger);
    } else {
        FingerHoverOutElement(child, finger);
    }
}

// Outer children reach beyond their parent, so they are tested whether or not it is hit.
void FingerDispatcher::HoverOuterChildren(Element& target, FingerTouchState& finger) {
    for (Element* child = target.haveOuterElement_ ? target.firstChild_ : nullptr; child;
         child = child->next_) {
        if (child->isOuterElement_) {
            HoverChild(*child, finger);
        }
    }
}

void FingerDispatcher::FingerHoverOnElement(Element& target, FingerTouchState& finger) {
    // Shuts out the whole branch: this walk hovers nothing below it and takes no top element from
    // it.
    if (target.notGeneratingEvent_) {
        return;
    }
    HoverOuterChildren(target, finger);

    // The bit limits `fingerOver` to the moment of entry; it stays set until
    // `FingerHoverOutElement` clears it.
    if (!(target.fingerHoverState_ & HoverBit(finger))) {
        target.fingerHoverState_ |= HoverBit(finger);
        Send(EventType::fingerOver, finger, target, target);
    }
    if (finger.state == FingerState::touchMoving) {
        Send(EventType::fingerMove, finger, target, target);
    }
    Send(EventType::fingerHover, finger, target, target);

    for (Element* child = target.firstChild_; child; child = child->next_) {
        if (!child->isOuterElement_) {
            HoverChild(*child, finger);
        }
    }
    // After the children, so that a tie goes to the parent, and to the later sibling.
    if (target.curentZIndex_ >= maxDeep_) {
        maxDeep_ = target.curentZIndex_;
        topElement_ = Receiver(target);
    }
}

void FingerDispatcher::FingerHoverOutElement(Element& target, FingerTouchState& finger) {
    if (target.notGeneratingEvent_) {
        return;
    }
    HoverOuterChildren(target, finger);
    // Stops the walk at branches the finger was not over. Outer children come before this test,
    // since they can be hovered when their parent is not.
    if (!(target.fingerHoverState_ & HoverBit(finger))) {
        return;
    }
    target.fingerHoverState_ &= ~HoverBit(finger);
    Send(EventType::fingerOut, finger, target, Receiver(target));

    for (Element* child = target.firstChild_; child; child = child->next_) {
        if (!child->isOuterElement_ && child->fingerHoverState_ & HoverBit(finger)) {
            FingerHoverOutElement(*child, finger);
        }
    }
}

}  // namespace YarroSDK::UI

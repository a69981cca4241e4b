#pragma once

#include <span>
#include <vector>

#include "ui/event.h"
#include "ui/input/finger_touch_state.h"

namespace YarroSDK::Engine {
struct Touch;
}

namespace YarroSDK::UI {

class GUI;

/// Turns a GUI's touches into events. For each finger, a hover pass tells every element under it and finds
/// the top one, from which the finger's own events then bubble. What a handler throws ends the frame's
/// dispatch.
class FingerDispatcher {
public:
    explicit FingerDispatcher(GUI& gui) : gui_(gui) {}

    void Update();
    /// Forgets every finger without telling anyone.
    void Clear();

    std::span<const Ref<FingerTouchState>> fingersState() const { return fingers_; }
    Element* topElement() const { return topElement_.get(); }

private:
    void EndLostFingers(std::span<const Engine::Touch> touches);
    void TakeIn(const Engine::Touch& touch);
    void Dispatch(FingerTouchState& finger);
    void FindTopElement(FingerTouchState& finger);
    void Finish(FingerTouchState& finger, bool mayTap);

    void Bubble(EventType type, FingerTouchState& finger);
    void HoverChild(Element& child, FingerTouchState& finger);
    void FingerHoverOnElement(Element& target, FingerTouchState& finger);
    void FingerHoverOutElement(Element& target, FingerTouchState& finger);
    void HoverOuterChildren(Element& target, FingerTouchState& finger);

    GUI& gui_;
    std::vector<Ref<FingerTouchState>> fingers_;
    Weak<Element> topElement_;
    int maxDeep_ = 0;
    /// The finger has ended, and so is over nothing.
    bool forcedFingerOut_ = false;
};

}  // namespace YarroSDK::UI

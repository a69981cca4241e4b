#pragma once

#include <vector>

#include "core/object.h"
#include "ui/unit.h"

namespace YarroSDK::UI {

class FingerTouchState;
class IDropZone;

/// What a finger can carry. Like a zone, it is implemented by an `Object`.
class IDragableElement {
public:
    virtual void StartDrag(FingerTouchState& finger) = 0;
    /// Every frame, to follow the finger.
    virtual void Update(FingerTouchState& finger) = 0;
    /// A drag ends in exactly one of these two.
    virtual void DropTo(IDropZone& zone) = 0;
    virtual void Cansel() = 0;

protected:
    virtual ~IDragableElement() = default;
};

class IDropZone {
public:
    /// A drag began somewhere. Only a zone that answers true is hovered, and offered the drop.
    virtual bool DragStarted(IDragableElement& element) = 0;
    /// To every zone, unless none was willing. No `Out` comes before it.
    virtual void DragEnded(IDragableElement& element) = 0;
    virtual void Over(IDragableElement& element) = 0;
    virtual void Out(IDragableElement& element) = 0;
    /// In screen pixels.
    virtual StyleRect GetPosition() = 0;
    virtual bool AcceptDrop(IDragableElement& element) = 0;

protected:
    virtual ~IDropZone() = default;
};

/// Brings one GUI's dragged elements and drop zones together. Several fingers may drag at once.
class DragDropManager final : public Object {
public:
    /// Zones are asked in this order. One that is removed, from here or from the game, hears nothing more.
    void AddDropZone(IDropZone& zone);
    void RemoveDropZone(const IDropZone& zone);

    /// The drag lasts until that finger lifts.
    void StartDrag(IDragableElement& element, FingerTouchState& fingerState);

private:
    class Drag;

    bool IsRegistered(const Weak<IDropZone>& zone) const;

    std::vector<Weak<IDropZone>> zones_;
};

}  // namespace YarroSDK::UI

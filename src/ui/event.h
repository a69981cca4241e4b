#pragma once

#include "core/enum_names.h"
#include "core/signal.h"
#include "core/vectors.h"
#include "ui/namespaces.h"

namespace YarroSDK::UI {

class Element;
class FingerTouchState;

/// Every element routes the types up to `rebuild`; the later ones belong to single widgets.
NAMED_ENUM(EventType, std::uint8_t, tap, fingerDown, fingerUp, fingerOver, fingerOut, fingerHover, fingerMove,
           fingerDragStart, rebuild, change = 11, textRenderingComplite, enter);

/// What a handler is told. It lives for one dispatch, so never keep it.
class Event {
public:
    explicit Event(EventType type, FingerTouchState* finger = nullptr) : type_(type), finger_(finger) {}

    EventType eventType() const { return type_; }
    /// Also forgets `StopPropagation` and `CanselDefault`.
    void SetEventType(EventType type) {
        type_ = type;
        stopPropagation_ = stopDefault_ = false;
    }

    /// The finger of a finger event, else null.
    FingerTouchState* touchState() const { return finger_; }

    /// Keeps the event from the element's ancestors.
    void StopPropagation() { stopPropagation_ = true; }
    bool propagationStoped() const { return stopPropagation_; }
    void CanselDefault() { stopDefault_ = true; }
    bool defaultCanceled() const { return stopDefault_; }

    /// The finger, in pixels from the receiving element's corner.
    Vector2 relCursorPoint;
    /// Where a bubbling event began.
    Element* sourceElement = nullptr;

private:
    EventType type_;
    FingerTouchState* finger_;
    bool stopPropagation_ = false;
    bool stopDefault_ = false;
};

using UIEvent = Event;

/// `{this, &View::Tapped}` or `{this, [this] { ... }}`. The function takes the sender and the event, or
/// nothing.
using EventHandler = Handler<Element&, Event&>;
using EventSignal = Signal<Element&, Event&>;

}  // namespace YarroSDK::UI

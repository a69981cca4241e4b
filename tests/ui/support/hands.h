#pragma once

#include "core/vectors.h"
#include "tests/engine/support/engine_test.h"

namespace YarroSDK::UI {

class Element;

/// Real touches, in the interface's pixels: from the top left corner. Each step runs the frame that sees it.
class Hands {
public:
    explicit Hands(Engine::HeadlessEngine& engine) : engine_(engine) {}
    virtual ~Hands() = default;

    static Vector2 MiddleOf(const Element& element);

    void Press(Vector2 point, int finger = 0);
    void MoveTo(Vector2 point, int finger = 0);
    /// If the finger was elsewhere, it lifts in mid-movement.
    void Lift(Vector2 point, int finger = 0);

    void Tap(Vector2 point);
    void Tap(const Element& element) { Tap(MiddleOf(element)); }
    /// In even steps, coming to rest before it lifts.
    void Drag(Vector2 from, Vector2 to, int steps = 10);

protected:
    /// The frame that follows each movement of a finger: the engine's next one, unless a fixture steps more
    /// than the engine, such as a server beside it.
    virtual void StepFrame() { engine_.Step(); }

private:
    Engine::HeadlessEngine& engine_;
};

}  // namespace YarroSDK::UI

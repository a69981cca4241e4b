#pragma once

#include <vector>

#include "core/callback.h"
#include "core/vectors.h"
#include "ui/namespaces.h"

namespace YarroSDK::UI {

class Element;
class FingerTouchState;

enum class FingerState { touchBegin = 1, touchEnded, touchMoving, touchStanding, inactive = 10 };

/// Those who follow one touch. Each is kept alive, and told, until the touch ends, even if it is removed.
class FingerFollowers {
public:
    using Follower = Callback<FingerTouchState&>;

    void Subscribe(Follower follower) { followers_.push_back(std::move(follower)); }

    template <class Owner, class Function>
    void Subscribe(const Owner& owner, Function function) {
        Subscribe(Follower(owner, std::move(function)));
    }

    template <class Method>
    void Unsubscribe(const Object* owner, Method method) {
        for (Follower& follower : followers_) {
            if (follower.Is(owner, method)) {
                follower = nullptr;
            }
        }
    }

private:
    friend class FingerTouchState;
    std::vector<Follower> followers_;
};

/// One finger, in UI pixels with y growing downward. Its GUI owns it and reuses it for the next touch.
class FingerTouchState final : public Object {
public:
    explicit FingerTouchState(int id) : fingerId(id) {}

    Vector2 dragOffset() const { return position - dragStartPosition; }

    /// Tells `onUpdate`.
    void Update();
    /// Tells all of `onEnded`, even if one of them throws, and drops every follower.
    void Ended();
    void DropFollowers();

    const int fingerId;
    FingerState state = FingerState::inactive;
    Vector2 position;
    Vector2 startPosition;
    Vector2 dragStartPosition;
    /// Since the last frame.
    Vector2 deltaPosition;
    Weak<Element> topElement;
    /// It has left the tap zone during this touch.
    bool dragStarted = false;
    /// The touch ends without having been seen to lift. Let go of what it holds, but do not act on it.
    bool lost = false;

    /// Every frame from the next one, the last included.
    FingerFollowers onUpdate;
    FingerFollowers onEnded;
};

}  // namespace YarroSDK::UI

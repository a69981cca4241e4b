#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/input/input.h"

namespace YarroSDK::Engine {

/// Whatever can press on the screen.
struct Pointer {
    enum class Kind { mouse, finger, key };

    Kind kind = Kind::mouse;
    std::int64_t id = 0;

    bool operator==(const Pointer&) const = default;
};

/// Turns presses, moves and releases, however many arrive between two frames, into one phase a frame for each
/// finger.
class TouchTracker {
public:
    void Press(Pointer pointer, Vector2 position);
    void Move(Pointer pointer, Vector2 position);
    void Release(Pointer pointer);
    void Cancel(Pointer pointer);
    void CancelAll();

    void NextFrame();
    std::span<const Touch> touches() const { return touches_; }

private:
    struct Contact {
        Pointer pointer;
        Vector2 position;
        /// Where the game last saw it; at first, where it came down.
        Vector2 reportedPosition;
        std::optional<int> fingerId;
        std::optional<TouchPhase> end;
        bool finished = false;
    };

    Contact* FindHeld(Pointer pointer);
    std::optional<int> FreeId(Pointer::Kind kind) const;
    void Begin(Contact& contact);
    void Continue(Contact& contact);

    std::vector<Contact> contacts_;
    std::vector<Touch> touches_;
};

}  // namespace YarroSDK::Engine

#pragma once

#include <span>
#include <string>

#include "core/vectors.h"
#include "engine/input/key.h"

namespace YarroSDK::Engine {

enum class TouchPhase { began, moved, stationary, ended, canceled };

struct Touch {
    /// Small and dense: the lowest id that is free when the touch begins. The mouse is always 0.
    int fingerId = 0;
    /// Pixels from the screen's bottom-left corner.
    Vector2 position{0};
    TouchPhase phase = TouchPhase::began;
};

/// What the player did since the last frame. It stays the same for the whole frame.
class Input {
public:
    /// At most one entry for each finger, so a click shorter than a frame begins in one frame and ends in the
    /// next. Losing focus cancels every touch.
    static std::span<const Touch> touches();
    /// Pixels from the bottom-left corner, whether or not a button is held.
    static Vector2 mousePosition();

    /// While a TextEntry is open it takes the keyboard, and these three report nothing.
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    /// The characters typed in this frame, with "\b" for Backspace and "\n" for Enter.
    static const std::string& inputString();

    /// Makes holding `key` a finger at `position`, since a mouse is one finger and a race needs two. Binding
    /// a key again moves its next touch; unbinding a held key cancels its touch.
    static void BindFinger(Key key, Vector2 position);
    static void UnbindFinger(Key key);
};

}  // namespace YarroSDK::Engine

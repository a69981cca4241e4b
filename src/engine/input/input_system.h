#pragma once

#include <array>
#include <bitset>

#include "engine/input/touch_tracker.h"

union SDL_Event;

namespace YarroSDK::Engine {

/// The state behind Input. The runtime owns the one instance and feeds it the platform's events.
class InputSystem {
public:
    InputSystem();
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    /// A frame's events go between these two.
    void BeginEvents();
    void EndEvents();

    /// Mouse events count in the window's points, of which a dense display has fewer than pixels.
    void Handle(const SDL_Event& event, float pixelsPerPoint);
    void SetFocus(bool focused);

private:
    friend class Input;

    void HandleMouse(const SDL_Event& event, float pixelsPerPoint);
    void HandleFinger(const SDL_Event& event);
    void PressKey(Key key, bool repeat);
    void ReleaseKey(Key key);
    void Type(const char* text);

    TouchTracker tracker_;
    Vector2 mousePosition_{0};
    std::bitset<kKeyCount> held_;
    std::bitset<kKeyCount> pressed_;
    std::array<std::optional<Vector2>, kKeyCount> keyFingers_;
    std::string typed_;
};

}  // namespace YarroSDK::Engine

/*
 * Turns SDL events into the keys, typed text and touches that the static Input functions report.
 * For each frame, BeginEvents clears what lasts one frame, Handle takes the events one by one, and
 * EndEvents moves the tracker on. The mouse, real fingers and keys bound by BindFinger all feed
 * one tracker, told apart by their Pointer. An open TextEntry, and after it a running video, gets
 * key presses before the game does. Input reaches all this through a single instance, which exists
 * from InputSystem's constructor to its destructor.
 */
#include "engine/input/input_system.h"

#include <algorithm>
#include <stdexcept>

#include <SDL_events.h>

#include "engine/input/scancodes.h"
#include "engine/input/text_entry.h"
#include "engine/screen.h"
#include "engine/services/local_services.h"

namespace YarroSDK::Engine {
namespace {

InputSystem* instance = nullptr;

InputSystem& System() {
    if (!instance) {
        throw std::logic_error("Input is read while the engine is not running");
    }
    return *instance;
}

std::size_t IndexOf(Key key) {
    return static_cast<std::size_t>(key);
}

Pointer PointerOf(Key key) {
    return {Pointer::Kind::key, static_cast<int>(key)};
}

// A scancode stands for a key's place on the keyboard, whatever letter the layout puts there. Keys
// that are not in kKeyPlaces give nothing and are ignored.
std::optional<Key> KeyOf(const SDL_KeyboardEvent& event) {
    const auto* place = std::ranges::find(kKeyPlaces, event.keysym.scancode, &KeyPlace::scancode);
    return place == std::end(kKeyPlaces) ? std::nullopt : std::optional(place->key);
}

Vector2 FromTopLeft(float x, float y) {
    // On a screen 1080 pixels high, a y of 100 from the top becomes 980 from the bottom.
    return {x, static_cast<float>(Screen::height()) - y};
}

}  // namespace

InputSystem::InputSystem() {
    instance = this;
}

InputSystem::~InputSystem() {
    // The entry is cancelled while instance is still set, so Input still answers any code that
    // this runs.
    if (const Ref<TextEntry> entry = TextEntry::active()) {
        entry->Cancel();
    }
    instance = nullptr;
}

void InputSystem::BeginEvents() {
    // held_ is not cleared here: it lasts until the key is released or focus is lost.
    pressed_.reset();
    typed_.clear();
}

void InputSystem::EndEvents() {
    tracker_.NextFrame();
}

void InputSystem::Handle(const SDL_Event& event, float pixelsPerPoint) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: HandleMouse(event, pixelsPerPoint); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: HandleFinger(event); break;
        case SDL_KEYDOWN:
            if (const auto key = KeyOf(event.key)) {
                PressKey(*key, event.key.repeat != 0);
            }
            break;
        case SDL_KEYUP:
            if (const auto key = KeyOf(event.key)) {
                ReleaseKey(*key);
            }
            break;
        case SDL_TEXTINPUT: Type(event.text.text); break;
        default: break;
    }
}

void InputSystem::SetFocus(bool focused) {
    // The release of a key or button may go to another window, so nothing may stay held.
    if (!focused) {
        tracker_.CancelAll();
        held_.reset();
    }
    if (const Ref<TextEntry> entry = TextEntry::active()) {
        entry->SetFocus(focused);
    }
}

void InputSystem::HandleMouse(const SDL_Event& event, float pixelsPerPoint) {
    const bool motion = event.type == SDL_MOUSEMOTION;
    if (!motion && event.button.button != SDL_BUTTON_LEFT) {
        return;
    }
    const Vector2 point =
        motion ? Vector2(event.motion.x, event.motion.y) : Vector2(event.button.x, event.button.y);
    // SDL gives the mouse in window points: at 2 pixels per point, x = 200 becomes 400.
    mousePosition_ = FromTopLeft(point.x * pixelsPerPoint, point.y * pixelsPerPoint);

    const Pointer mouse{Pointer::Kind::mouse};
    // Release takes no position, so the move must come first for the touch to end where the button
    // came up.
    tracker_.Move(mouse, mousePosition_);
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        tracker_.Press(mouse, mousePosition_);
    } else if (event.type == SDL_MOUSEBUTTONUP) {
        tracker_.Release(mouse);
    }
}

void InputSystem::HandleFinger(const SDL_Event& event) {
    const Pointer finger{Pointer::Kind::finger, event.tfinger.fingerId};
    // SDL gives fingers as fractions of the window, so 0.5 on a width of 1920 is 960, and
    // pixelsPerPoint is not needed.
    const Vector2 position = FromTopLeft(event.tfinger.x * static_cast<float>(Screen::width()),
                                         event.tfinger.y * static_cast<float>(Screen::height()));
    tracker_.Move(finger, position);
    if (event.type == SDL_FINGERDOWN) {
        tracker_.Press(finger, position);
    } else if (event.type == SDL_FINGERUP) {
        tracker_.Release(finger);
    }
}

void InputSystem::PressKey(Key key, bool repeat) {
    if (const Ref<TextEntry> entry = TextEntry::active()) {
        // Repeats are passed on too, so holding Backspace goes on deleting. The key does not enter
        // held_, and its repeats will not put it there once the entry closes.
        entry->PressKey(key);
        return;
    }
    // A video takes the keyboard too, so that the back key skips it and closes nothing beneath it.
    if (LocalAdvertising& advertising = Services::local().advertising; advertising.secondsLeft()) {
        if (key == Key::escape) {
            advertising.Skip();
        }
        return;
    }
    // Comes before the test for repeats, so that a held Backspace or Enter keeps adding to the
    // typed text.
    if (key == Key::backspace) {
        typed_ += '\b';
    } else if (key == Key::enter) {
        typed_ += '\n';
    }
    if (repeat) {
        return;
    }
    held_.set(IndexOf(key));
    pressed_.set(IndexOf(key));
    // The position is read only at the press, which is why binding again moves just the next
    // touch.
    if (const auto& position = keyFingers_[IndexOf(key)]) {
        tracker_.Press(PointerOf(key), *position);
    }
}

void InputSystem::ReleaseKey(Key key) {
    // Runs even while a TextEntry is open, so that a key pressed before it opened does not stay
    // held.
    held_.reset(IndexOf(key));
    tracker_.Release(PointerOf(key));
}

void InputSystem::Type(const char* text) {
    if (const Ref<TextEntry> entry = TextEntry::active()) {
        entry->Insert(text);
    } else {
        typed_ += text;
    }
}

std::span<const Touch> Input::touches() {
    return System().tracker_.touches();
}

Vector2 Input::mousePosition() {
    return System().mousePosition_;
}

bool Input::GetKey(Key key) {
    // A key pressed and released between two frames is no longer in held_, but pressed_ still has
    // it, so it counts as held for one frame.
    return System().held_[IndexOf(key)] || GetKeyDown(key);
}

bool Input::GetKeyDown(Key key) {
    return System().pressed_[IndexOf(key)];
}

const std::string& Input::inputString() {
    return System().typed_;
}

void Input::BindFinger(Key key, Vector2 position) {
    System().keyFingers_[IndexOf(key)] = position;
}

void Input::UnbindFinger(Key key) {
    System().keyFingers_[IndexOf(key)].reset();
    // With the binding gone, a key still held would otherwise keep its touch until it is released.
    System().tracker_.Cancel(PointerOf(key));
}

}  // namespace YarroSDK::Engine

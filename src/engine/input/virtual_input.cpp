/*
 * Builds SDL events by hand and pushes them onto SDL's queue, where they wait their turn like real
 * ones. The public functions choose the event's type and the helpers fill in its fields, turning
 * positions from a bottom-left origin to SDL's top-left one. Fields that an initializer does not
 * name are zero.
 */
#include "engine/input/virtual_input.h"

#include <algorithm>
#include <cmath>

#include <SDL_events.h>
#include <utf8/unchecked.h>

#include "engine/input/scancodes.h"
#include "engine/screen.h"

namespace YarroSDK::Engine::VirtualInput {
namespace {

void Push(SDL_Event event) {
    SDL_PushEvent(&event);
}

float FromTop(float y) {
    return static_cast<float>(Screen::height()) - y;
}

Sint32 Whole(float coordinate) {
    return static_cast<Sint32>(std::lround(coordinate));
}

// SDL gives a finger's position as a share of the window: on a screen 600 pixels high, a y of 150
// becomes 450 / 600 = 0.75.
void PushFinger(SDL_EventType type, int finger, Vector2 position) {
    Push({.tfinger = {.type = type,
                      .fingerId = finger,
                      .x = position.x / static_cast<float>(Screen::width()),
                      .y = FromTop(position.y) / static_cast<float>(Screen::height())}});
}

// Unlike a finger's, the mouse's position is sent unscaled, rounded to whole numbers.
void PushButton(SDL_EventType type, Vector2 position) {
    Push({.button = {.type = type,
                     .button = SDL_BUTTON_LEFT,
                     .x = Whole(position.x),
                     .y = Whole(FromTop(position.y))}});
}

void PushKey(SDL_EventType type, Key key) {
    // Relies on each Key having a row in kKeyPlaces. Of several rows the first is used, so enter
    // is sent as SDL_SCANCODE_RETURN.
    const SDL_Scancode scancode = std::ranges::find(kKeyPlaces, key, &KeyPlace::key)->scancode;
    Push({.key = {.type = type, .keysym = {.scancode = scancode}}});
}

void PushWindow(SDL_WindowEventID id) {
    Push({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(id)}});
}

}  // namespace

void FingerDown(int finger, Vector2 position) {
    PushFinger(SDL_FINGERDOWN, finger, position);
}

void FingerMove(int finger, Vector2 position) {
    PushFinger(SDL_FINGERMOTION, finger, position);
}

void FingerUp(int finger, Vector2 position) {
    PushFinger(SDL_FINGERUP, finger, position);
}

void MouseDown(Vector2 position) {
    PushButton(SDL_MOUSEBUTTONDOWN, position);
}

void MouseMove(Vector2 position) {
    Push({.motion = {.type = SDL_MOUSEMOTION, .x = Whole(position.x), .y = Whole(FromTop(position.y))}});
}

void MouseUp(Vector2 position) {
    PushButton(SDL_MOUSEBUTTONUP, position);
}

void KeyDown(Key key) {
    PushKey(SDL_KEYDOWN, key);
}

void KeyUp(Key key) {
    PushKey(SDL_KEYUP, key);
}

void PressKey(Key key) {
    KeyDown(key);
    KeyUp(key);
}

void Type(std::string_view text) {
    for (auto next = text.begin(); next < text.end();) {
        SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
        // next also moves the iterator on by one character. A character takes at most four bytes,
        // which fit the event's fixed buffer, and the zeros after them end the string. The
        // unchecked functions need the text to be valid UTF-8.
        utf8::unchecked::append(utf8::unchecked::next(next), event.text.text);
        Push(event);
    }
}

void SetFocus(bool focused) {
    PushWindow(focused ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST);
}

void SetMinimized(bool minimized) {
    PushWindow(minimized ? SDL_WINDOWEVENT_MINIMIZED : SDL_WINDOWEVENT_RESTORED);
}

void CloseWindow() {
    Push({.type = SDL_QUIT});
}

}  // namespace YarroSDK::Engine::VirtualInput

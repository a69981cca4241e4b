#pragma once

#include <string_view>

#include "core/vectors.h"
#include "engine/input/key.h"

/// Hands that are not there. Each function puts into the platform's queue the event that the real device
/// would, so the game sees it in the next frame. Positions are pixels from the bottom-left corner, as in a
/// Touch.
namespace YarroSDK::Engine::VirtualInput {

/// `finger` only tells the fingers apart; the game sees ids of the engine's choosing.
void FingerDown(int finger, Vector2 position);
void FingerMove(int finger, Vector2 position);
void FingerUp(int finger, Vector2 position);

void MouseDown(Vector2 position);
void MouseMove(Vector2 position);
void MouseUp(Vector2 position);

void KeyDown(Key key);
void KeyUp(Key key);
/// Down and up at once.
void PressKey(Key key);
void Type(std::string_view text);

void SetFocus(bool focused);
void SetMinimized(bool minimized);
void CloseWindow();

}  // namespace YarroSDK::Engine::VirtualInput

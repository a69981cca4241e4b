/*
 * Holds the surface's size, the full-screen choice and the frame rate as plain values; the setters
 * here only record them.
 */
#include "engine/screen.h"

#include <algorithm>

namespace YarroSDK::Engine {
namespace {

struct State {
    int width = 0;
    int height = 0;
    bool fullScreen = false;
    int targetFrameRate = 60;
} state;

}  // namespace

int Screen::width() {
    return state.width;
}

int Screen::height() {
    return state.height;
}

bool Screen::fullScreen() {
    return state.fullScreen;
}

void Screen::SetFullScreen(bool fullScreen) {
    state.fullScreen = fullScreen;
}

int Screen::targetFrameRate() {
    return state.targetFrameRate;
}

void Screen::SetTargetFrameRate(int framesPerSecond) {
    // Zero and negative rates become 1, so the rate can be divided by.
    state.targetFrameRate = std::max(framesPerSecond, 1);
}

void Screen::Start(int width, int height) {
    // Also puts full screen back to false and the rate to 60, which `SetSize` leaves alone.
    state = {width, height};
}

void Screen::SetSize(int width, int height) {
    state.width = width;
    state.height = height;
}

}  // namespace YarroSDK::Engine

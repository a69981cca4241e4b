/*
 * Keeps the engine's times in one shared state, which BeginFrame moves on once a frame. Start must
 * come before it, because whatever needs the clock throws without one, while the stored frame
 * values simply read as zero.
 */
#include "engine/time.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/clock.h"

namespace YarroSDK::Engine {
namespace {

constexpr float kNewestFrameWeight = 0.2f;

struct State {
    const Clock* clock = nullptr;
    double start = 0;
    double frameStart = 0;
    double time = 0;
    float deltaTime = 0;
    float smoothDeltaTime = 0;
    std::int64_t frameCount = 0;
} state;

}  // namespace

float Time::deltaTime() {
    return state.deltaTime;
}

float Time::smoothDeltaTime() {
    return state.smoothDeltaTime;
}

double Time::time() {
    return state.time;
}

std::int64_t Time::frameCount() {
    return state.frameCount;
}

double Time::realtimeSinceStartup() {
    return clock().monotonicTime() - state.start;
}

double Time::utcNow() {
    return clock().wallTime();
}

const Clock& Time::clock() {
    if (!state.clock) {
        throw std::logic_error("The time is read while the engine is not running");
    }
    return *state.clock;
}

// Keeps the value it replaces, so nested lapses must end in reverse order. The sum in time() and
// the smoothed value are not affected.
Time::Lapse::Lapse(float seconds) : frame_(std::exchange(state.deltaTime, seconds)) {}

Time::Lapse::~Lapse() {
    state.deltaTime = frame_;
}

void Time::Start(const Clock& clock) {
    // The fields left out return to zero, so the first frame is measured from this moment.
    state = {.clock = &clock, .start = clock.monotonicTime()};
}

void Time::BeginFrame() {
    const double now = realtimeSinceStartup();
    // The cap also holds time() back: after a frame of 2 seconds it moves on by a third of a
    // second only.
    state.deltaTime = std::min(static_cast<float>(now - state.frameStart), kMaximumDeltaTime);
    // The first frame has no average to blend into and is taken whole. Later an average of 0.02
    // and a frame of 0.03 give 0.02 + 0.01 * 0.2 = 0.022.
    const float weight = state.smoothDeltaTime > 0 ? kNewestFrameWeight : 1;
    state.smoothDeltaTime += (state.deltaTime - state.smoothDeltaTime) * weight;
    // The uncapped time is stored, so what the cap cut off is not carried into the next frame.
    state.frameStart = now;
    state.time += state.deltaTime;
    ++state.frameCount;
}

void Time::Shutdown() {
    state = {};
}

}  // namespace YarroSDK::Engine

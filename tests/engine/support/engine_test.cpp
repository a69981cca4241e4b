/*
 * Runs the engine frame by frame on a manual clock, and checks at the end of each test that
 * neither problems nor objects are left over. Time passes only when a method here or the test
 * advances the clock.
 */
#include "tests/engine/support/engine_test.h"

#include <cmath>

#include "core/files.h"

namespace YarroSDK::Engine {

// The paths are built from `folder_`, which must therefore stay declared before `options_`.
HeadlessEngine::HeadlessEngine(int width, int height)
    : options_{.width = width,
               .height = height,
               .headless = true,
               .dataFolder = folder_ / "data",
               .extraAssetFolders = {folder_ / "assets"},
               .language = "en"} {
    RestartEngine();
}

void HeadlessEngine::Step(double seconds) {
    clock_.Advance(seconds);
    runtime().RunFrame();
}

void HeadlessEngine::StepFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        Step();
    }
}

void HeadlessEngine::RunFor(double seconds) {
    // Rounded, since a quotient just below 6 would otherwise lose a frame.
    StepFrames(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

bool HeadlessEngine::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
    const double deadline = clock_.monotonicTime() + limitSeconds;
    // The condition comes before the deadline, so one that already holds needs no frame, even with
    // a limit of 0.
    while (!condition()) {
        if (clock_.monotonicTime() >= deadline) {
            return false;
        }
        Step();
    }
    return true;
}

void HeadlessEngine::Draw() {
    clock_.Advance(kFrameSeconds);
    runtime().RunFrame(Runtime::Drawing::draw);
}

void HeadlessEngine::AddAsset(const std::string& file, std::string_view bytes) {
    WriteFile(folder_ / ("assets/" + file), bytes);
}

void HeadlessEngine::RestartEngine() {
    // `emplace` destroys the old runtime before it builds the new one, so two never share the data
    // folder.
    runtime_.emplace(options_, clock_, random_);
}

EngineTest::~EngineTest() {
    // Stopped first, so that problems logged while shutting down are caught too.
    StopEngine();
    Object::EndFrame();
    for (const std::string& problem : log().TakeProblems()) {
        ADD_FAILURE() << "Unexpected in the engine's log: " << problem;
    }
    EXPECT_LE(Object::liveCount(), objectsLeftByEarlierTests_) << "Objects outlived the engine";
    // Carried over, so that one test's leak does not fail the tests after it.
    objectsLeftByEarlierTests_ = Object::liveCount();
}

}  // namespace YarroSDK::Engine

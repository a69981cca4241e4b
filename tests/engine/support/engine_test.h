#pragma once

#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "core/clock.h"
#include "core/random.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "tests/core/support/temporary_folder.h"

namespace YarroSDK::Engine {

/// The real engine with no desktop around it: a manual clock, fixed random numbers and folders of its own.
class HeadlessEngine {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    explicit HeadlessEngine(int width = 1280, int height = 720);

    Runtime& runtime() { return runtime_.value(); }
    ManualClock& clock() { return clock_; }
    LogCapture& log() { return log_; }
    /// A change counts from the next RestartEngine.
    RuntimeOptions& options() { return options_; }

    /// Moves the clock on and runs one frame.
    void Step(double seconds = kFrameSeconds);
    void StepFrames(int count);
    /// Runs frames of the usual length until that much time has passed.
    void RunFor(double seconds);
    /// Runs frames until the condition holds. False if it did not within that much of the clock's time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 30);
    /// Runs one frame and draws it.
    void Draw();

    /// Adds a file, named with its extension, that Resources finds ahead of the baked ones.
    void AddAsset(const std::string& file, std::string_view bytes);

    /// As a second run of the program: a new engine on the same data folder.
    void RestartEngine();
    void StopEngine() { runtime_.reset(); }

private:
    LogCapture log_;
    TemporaryFolder folder_;
    ManualClock clock_;
    Random random_{1};
    RuntimeOptions options_;
    std::optional<Runtime> runtime_;
};

/// Fails by itself on a warning or an error that the test did not take from the log, and on an object that
/// outlives the engine. The check follows the destructors of derived fixtures, so those may hold `Ref`s.
class EngineTest : public testing::Test, public HeadlessEngine {
protected:
    using HeadlessEngine::HeadlessEngine;
    ~EngineTest() override;

private:
    static inline std::size_t objectsLeftByEarlierTests_ = 0;
};

}  // namespace YarroSDK::Engine

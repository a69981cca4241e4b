#pragma once

#include <cstdint>

namespace YarroSDK {
class Clock;
}

namespace YarroSDK::Engine {

/// Time as the running engine's clock tells it. Main thread only.
class Time {
public:
    /// A longer frame counts as this long, so that a hitch does not throw animations to their end.
    static constexpr float kMaximumDeltaTime = 1.0f / 3;

    /// Seconds between the start of the last frame and the start of this one.
    static float deltaTime();
    /// The same, evened out over the last few frames.
    static float smoothDeltaTime();
    /// The sum of every frame's deltaTime so far.
    static double time();
    static std::int64_t frameCount();

    /// Seconds since the engine started. Read from the clock, so it moves within a frame.
    static double realtimeSinceStartup();
    /// Seconds since 1970-01-01 00:00 UTC.
    static double utcNow();

    static const Clock& clock();

    /// For its span, `deltaTime` reads as the seconds given: for what takes the frames it sat out in one
    /// step.
    class Lapse {
    public:
        explicit Lapse(float seconds);
        ~Lapse();
        Lapse(const Lapse&) = delete;
        Lapse& operator=(const Lapse&) = delete;

    private:
        float frame_;
    };

private:
    friend class Runtime;

    static void Start(const Clock& clock);
    static void BeginFrame();
    static void Shutdown();
};

}  // namespace YarroSDK::Engine

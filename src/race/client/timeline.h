#pragma once

#include <optional>
#include <vector>

#include "rules/race/car_snapshot.h"
#include "rules/race/state_frame.h"

namespace Tavro {

struct KeyFrame {
    float time() const { return static_cast<float>(stateStapshot.step) * kRaceStep; }

    StateFrame stateStapshot;
    /// It follows in a chunk of its own.
    std::optional<PhysicsSnapshot> physicSnapshot;
};

/// The race at the playback time.
struct Playback {
    StateFrame state;
    /// Nothing if the key frame's physics never came.
    std::optional<PhysicsSnapshot> physics;
};

/// The jitter buffer. It keeps the newest key frames in order and plays them back a tenth of a second behind
/// the newest, so that a late datagram does not make the cars jump. Allocates only when it is made.
class Timeline {
public:
    static constexpr std::size_t BUFFER_LENGTH = 20;

    Timeline() { keys_.reserve(BUFFER_LENGTH); }

    /// A repeat is not kept twice, and one older than all the others is dropped.
    void AddKeyframe(const StateFrame& frame);
    /// Belongs to the key frame that was added just before, and is dropped if that was.
    void AddPhysicSnapshot(const PhysicsSnapshot& physics);
    /// For a key frame that could not be read, so that its physics is not taken for another's.
    void SkipKeyframe() { lastKey_.reset(); }

    /// Moves the clock on. Nothing until it reaches the first key frame; beyond the last it extrapolates.
    std::optional<Playback> Update(float dT);

    /// The step of the oldest key frame kept, or 0 while the buffer is not yet full. An older one is not
    /// kept.
    int minIndex() const { return keys_.size() < BUFFER_LENGTH ? 0 : keys_.front().stateStapshot.step; }

    /// Seconds since the race server's first step; below 0 while the first key frame is not yet due.
    float playbackTime() const { return playbackTime_; }

private:
    Playback Interpolate(const KeyFrame& from, const KeyFrame* to) const;

    /// Oldest first.
    std::vector<KeyFrame> keys_;
    std::optional<std::size_t> lastKey_;
    float playbackTime_ = 0;
    bool running_ = false;  ///< Since the first key frame.
};

}  // namespace Tavro

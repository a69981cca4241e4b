#include "race/client/timeline.h"

#include <algorithm>

#include "core/numbers.h"

namespace Tavro {
namespace {

constexpr float kPlaybackDelay = kPlaybackDelaySteps * kRaceStep;

int StepOf(const KeyFrame& key) {
    return key.stateStapshot.step;
}

bool SameState(const KeyFrame& a, const KeyFrame& b) {
    return a.stateStapshot.stateID == b.stateStapshot.stateID;
}

}  // namespace

void Timeline::AddKeyframe(const StateFrame& frame) {
    lastKey_.reset();
    if (!keys_.empty() && frame.step < StepOf(keys_.front())) {
        return;
    }
    auto place = std::ranges::lower_bound(keys_, frame.step, {}, StepOf);
    if (place == keys_.end() || StepOf(*place) != frame.step) {
        if (keys_.size() < BUFFER_LENGTH) {
            place = keys_.insert(place, {frame});
        } else {
            place = std::move(keys_.begin() + 1, place, keys_.begin());
            *place = {frame};
        }
    }
    lastKey_ = place - keys_.begin();
}

void Timeline::AddPhysicSnapshot(const PhysicsSnapshot& physics) {
    if (lastKey_) {
        keys_[*lastKey_].physicSnapshot = physics;
    }
}

std::optional<Playback> Timeline::Update(float dT) {
    // The clock starts with the first key frame. Run on while the link is being made, it would stay ahead of
    // the server for the whole race, and every car would be extrapolated.
    if (keys_.empty()) {
        return std::nullopt;
    }
    const float behindNewest = keys_.back().time() - kPlaybackDelay;
    // Pulled up after the frame's time is added. The other way round a long frame would count twice, and
    // leave the clock ahead of the server for the rest of the race. The first key frame sets it outright:
    // one from the race's first tenth would otherwise leave it less than a tenth behind for good.
    playbackTime_ = running_ ? std::max(playbackTime_ + dT, behindNewest) : behindNewest;
    running_ = true;

    const auto next = std::ranges::upper_bound(keys_, playbackTime_, {}, &KeyFrame::time);
    if (next == keys_.begin()) {
        return std::nullopt;
    }
    if (next != keys_.end()) {
        return Interpolate(next[-1], &*next);
    }
    const bool alongLastInterval = keys_.size() > 1 && SameState(next[-2], next[-1]);
    return alongLastInterval ? Interpolate(next[-2], &next[-1]) : Interpolate(next[-1], nullptr);
}

Playback Timeline::Interpolate(const KeyFrame& from, const KeyFrame* to) const {
    const float seconds = playbackTime_ - from.time();
    const float factor = to ? seconds / (to->time() - from.time()) : 0;

    Playback playback{from.stateStapshot};
    StateFrame& state = playback.state;
    if (to && SameState(from, *to)) {
        state.stateTime = LerpUnclamped(state.stateTime, to->stateStapshot.stateTime, factor);
        state.changeDelay = LerpUnclamped(state.changeDelay, to->stateStapshot.changeDelay, factor);
    } else {
        state.stateTime += seconds;
        state.changeDelay = 0;
    }
    if (from.physicSnapshot) {
        const PhysicsSnapshot* target = to && to->physicSnapshot ? &*to->physicSnapshot : nullptr;
        playback.physics = from.physicSnapshot->GetInterpolated(target, target ? factor : seconds);
    }
    return playback;
}

}  // namespace Tavro

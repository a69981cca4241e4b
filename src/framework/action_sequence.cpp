/*
 * Runs lists of actions from the frame cycle: each constructor registers its sequence with
 * Application, BeforeUpdate runs what is due, and Remove takes it out again. An index marks the
 * next action, and finished ones stay in the list until it is cleared. With autoRemove, the first
 * update that finds nothing left removes the sequence, even if nothing was ever added.
 */
#include "framework/action_sequence.h"

#include <algorithm>

#include "framework/application.h"

namespace YarroSDK {

ActionSequence::ActionSequence(bool autoRemove) : autoRemove_(autoRemove) {
    Application::RegisterUpdatableObject(this);
}

ActionSequence& ActionSequence::Add(float delay, Action action) {
    if (!removed()) {
        steps_.push_back({delay, std::move(action)});
    }
    return *this;
}

// Call it once, after the last Add: a second call would take the differences for times again.
ActionSequence& ActionSequence::CalculateDeleys() {
    // The stable sort keeps actions with equal times in the order in which they were added.
    std::ranges::stable_sort(steps_, {}, &Step::delay);
    // Going backwards leaves the earlier step's time intact until it has been subtracted: 0.2, 0.5
    // and 1.0 become 0.2, 0.3 and 0.5.
    for (std::size_t index = steps_.size(); index-- > 1;) {
        steps_[index].delay -= steps_[index - 1].delay;
    }
    return *this;
}

ActionSequence& ActionSequence::Clear() {
    steps_.clear();
    index_ = 0;
    return *this;
}

ActionSequence& ActionSequence::Reverse() {
    std::ranges::reverse(steps_);
    return *this;
}

void ActionSequence::Complite() {
    // The size is read anew each round, so actions added by the ones that run here are run too.
    while (index_ < steps_.size()) {
        RunNext();
    }
    Remove();
}

void ActionSequence::Remove() {
    Object::Remove();
    Clear();
    Application::RemoveUpdatableObject(this);
}

void ActionSequence::BeforeUpdate(float deltaTime) {
    // What an action adds waits for the next frame; what it clears is gone at once.
    const std::size_t count = steps_.size();
    if (index_ < count) {
        progress_ += deltaTime;
        // The current size is checked as well, since an action may clear the list. Time left over
        // counts towards the next step: with delays of 0.2 and 0.3, an update of 0.6 runs both and
        // leaves 0.1.
        while (index_ < std::min(count, steps_.size()) && steps_[index_].delay <= progress_) {
            // Must come before RunNext, which moves the index on and may empty the list.
            progress_ -= steps_[index_].delay;
            RunNext();
        }
    } else if (autoRemove_) {
        Remove();
    }
}

void ActionSequence::RunNext() {
    steps_[index_++].action.RunOnce();
}

ActionFrameSequence::ActionFrameSequence(bool autoRemove) : autoRemove_(autoRemove) {
    Application::RegisterUpdatableObject(this);
}

ActionFrameSequence& ActionFrameSequence::Add(Action action) {
    if (!removed()) {
        actions_.push_back(std::move(action));
    }
    return *this;
}

ActionFrameSequence& ActionFrameSequence::Clear() {
    actions_.clear();
    index_ = 0;
    return *this;
}

ActionFrameSequence& ActionFrameSequence::Reverse() {
    std::ranges::reverse(actions_);
    return *this;
}

void ActionFrameSequence::Complite() {
    while (index_ < actions_.size()) {
        actions_[index_++].RunOnce();
    }
    Remove();
}

void ActionFrameSequence::Remove() {
    Object::Remove();
    Clear();
    Application::RemoveUpdatableObject(this);
}

void ActionFrameSequence::BeforeUpdate(float) {
    // One action at most runs in a call, so one added by a running action waits for a later frame.
    if (index_ < actions_.size()) {
        actions_[index_++].RunOnce();
    } else if (autoRemove_) {
        Remove();
    }
}

}  // namespace YarroSDK

#pragma once

#include <vector>

#include "framework/updatable_object.h"

namespace YarroSDK {

/// Runs actions one after another, each a delay in frame time after the one before. It starts when it is
/// made, and the frame cycle holds it until Remove(), which with `autoRemove` follows its last action.
///
///     Make<ActionSequence>()->Add(0.2f, {this, &Intro::ShowCar}).Add(0.5f, {this, &Intro::ShowName});
class ActionSequence final : public Object, public IUpdatableObject {
public:
    explicit ActionSequence(bool autoRemove = true);

    ActionSequence& Add(float delay, Action action);
    /// Reads the delays added so far as times since the start, and orders the actions by them.
    ActionSequence& CalculateDeleys();
    ActionSequence& Clear();
    ActionSequence& Reverse();
    /// Runs all that is left at once, then removes the sequence.
    void Complite();
    void Remove() override;

    void BeforeUpdate(float deltaTime) override;

private:
    struct Step {
        float delay;
        Action action;
    };

    void RunNext();

    std::vector<Step> steps_;
    float progress_ = 0;
    std::size_t index_ = 0;
    bool autoRemove_;
};

/// Runs one action a frame. Otherwise like ActionSequence.
class ActionFrameSequence final : public Object, public IUpdatableObject {
public:
    explicit ActionFrameSequence(bool autoRemove = true);

    ActionFrameSequence& Add(Action action);
    ActionFrameSequence& Clear();
    ActionFrameSequence& Reverse();
    void Complite();
    void Remove() override;

    void BeforeUpdate(float deltaTime) override;

private:
    std::vector<Action> actions_;
    std::size_t index_ = 0;
    bool autoRemove_;
};

}  // namespace YarroSDK

#pragma once

#include "core/callback.h"

namespace YarroSDK {

/// An Object that the frame cycle steps before and after the frame's main work.
class IUpdatableObject {
public:
    virtual ~IUpdatableObject() = default;

    virtual void BeforeUpdate(float /*deltaTime*/) {}
    virtual void AfterUpdate(float /*deltaTime*/) {}
};

/// Calls a handler at the start of every frame while enabled, until the handler's owner is removed or, if a
/// duration is given, for that many seconds.
///
///     updater_ = Make<UpdatableObject>(Handler<float>{this, &Fader::Update})->Enable();
class UpdatableObject : public Object, public IUpdatableObject {
public:
    explicit UpdatableObject(Handler<float> callback, float duration = 0);

    Ref<UpdatableObject> Enable();
    Ref<UpdatableObject> Disable();
    void Remove() override;

    void BeforeUpdate(float deltaTime) override { Step(deltaTime); }

    /// Runs when the duration is over.
    Action onComplited;

protected:
    void Step(float deltaTime);

private:
    Handler<float> callback_;
    bool removable_;
    float duration_;
};

/// The same at the end of every frame.
class UpdatableObject_After final : public UpdatableObject {
public:
    using UpdatableObject::UpdatableObject;

    void BeforeUpdate(float) override {}
    void AfterUpdate(float deltaTime) override { Step(deltaTime); }
};

/// Reports its progress from 0 to exactly 1 over a duration, once a frame.
class ProgressRoutine final : public Object, public IUpdatableObject {
public:
    ProgressRoutine(Handler<float> callback, float duration);

    Ref<ProgressRoutine> Start();
    Ref<ProgressRoutine> Stop();
    void Remove() override;

    void BeforeUpdate(float deltaTime) override;

    Action onComplited;

private:
    Handler<float> callback_;
    float duration_;
    float progress_ = 0;
};

}  // namespace YarroSDK

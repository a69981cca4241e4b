/*
 * Steps callbacks once a frame while they are registered with Application, either open-ended or
 * for a duration, after which onComplited runs. Remove() unregisters too, and drops onComplited
 * without running it.
 */
#include "framework/updatable_object.h"

#include "framework/application.h"

namespace YarroSDK {

UpdatableObject::UpdatableObject(Handler<float> callback, float duration)
    : callback_(std::move(callback)), removable_(duration > 0), duration_(duration) {}

Ref<UpdatableObject> UpdatableObject::Enable() {
    Application::RegisterUpdatableObject(this);
    return this;
}

Ref<UpdatableObject> UpdatableObject::Disable() {
    Application::RemoveUpdatableObject(this);
    return this;
}

void UpdatableObject::Remove() {
    Object::Remove();
    Disable();
    onComplited = {};
}

void UpdatableObject::Step(float deltaTime) {
    if (!callback_) {
        return Remove();
    }
    callback_(deltaTime);
    // The callback has its turn before the time is taken off: 0.05 s at 0.02 s a frame gives three
    // calls.
    if (removable_ && (duration_ -= deltaTime) <= 0) {
        Disable();
        onComplited.RunOnce();
    }
}

ProgressRoutine::ProgressRoutine(Handler<float> callback, float duration)
    : callback_(std::move(callback)), duration_(duration) {}

Ref<ProgressRoutine> ProgressRoutine::Start() {
    Application::RegisterUpdatableObject(this);
    return this;
}

Ref<ProgressRoutine> ProgressRoutine::Stop() {
    // progress_ is kept, so a later Start() carries on from there.
    Application::RemoveUpdatableObject(this);
    return this;
}

void ProgressRoutine::Remove() {
    Object::Remove();
    Stop();
    onComplited = {};
}

void ProgressRoutine::BeforeUpdate(float deltaTime) {
    progress_ += deltaTime;
    if (progress_ < duration_) {
        return callback_(progress_ / duration_);
    }
    // The sum may overshoot, so the end is reported as exactly 1. A duration of 0 comes straight
    // here and is never divided by.
    callback_(1);
    Stop();
    onComplited.RunOnce();
}

}  // namespace YarroSDK

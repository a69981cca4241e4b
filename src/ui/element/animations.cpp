#include "ui/anim/animation.h"
#include "ui/element.h"
#include "ui/layout.h"

namespace YarroSDK::UI {
namespace {

constexpr float kLongerThanAnyAnimation = 99;
/// A callback may queue the animation that queues it again, so a forced finish gives up in the end.
constexpr int kMostForcedAnimations = 256;

}  // namespace

Element& Element::Enqueue(float duration, const AnimationCurve* curve, Action callback,
                          std::initializer_list<KeyFramePtr*> keys) {
    std::vector<KeyFramePtr> owned;
    owned.reserve(keys.size());
    for (KeyFramePtr* key : keys) {
        owned.push_back(std::move(*key));
    }
    return Animate(std::make_unique<Animation>(
        duration, std::move(owned), curve ? std::optional(*curve) : std::nullopt, std::move(callback)));
}

Element& Element::Animate(std::unique_ptr<Animation> animation) {
    if (removed()) {
        return *this;
    }
    // What lies scrolled out of sight is not updated, so its layout brings it back, in time for this frame.
    // The animation begins now, so the time that the row was away is not caught up in its first step.
    for (Element* above = this; above; above = above->parent_) {
        if (above->parked_) {
            above->MarkForRebuild();
        }
        Layout::WaiveLapse(*above);
    }
    if (!animation_) {
        animation->Init(*this);
    }
    std::unique_ptr<Animation>* end = &animation_;
    while (*end) {
        end = &(*end)->next;
    }
    *end = std::move(animation);
    return *this;
}

Element& Element::StopAnimation(bool forcedFinish) {
    for (int count = 0; forcedFinish && animation_ && !removed() && count < kMostForcedAnimations; ++count) {
        AdvanceAnimation(kLongerThanAnyAnimation);
    }
    animation_.reset();
    return *this;
}

void Element::AdvanceAnimation(float deltaTime) {
    animation_->Update(deltaTime);
    // Its callback may have stopped the chain, or begun another.
    if (animation_ && animation_->complited()) {
        animation_ = std::move(animation_->next);
        if (animation_) {
            animation_->Init(*this);
        }
    }
}

}  // namespace YarroSDK::UI

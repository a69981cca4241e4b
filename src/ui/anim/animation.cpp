/*
 * Drives a set of key frames by one clock: Init hands each key the target, then Update turns the
 * elapsed time into a share, bends it by the optional curve and passes it on.
 */
#include "ui/anim/animation.h"

namespace YarroSDK::UI {

Animation::Animation(float duration, std::vector<KeyFramePtr> keys, std::optional<AnimationCurve> curve,
                     Action compliteCallback)
    : keys_(std::move(keys)),
      curve_(std::move(curve)),
      compliteCallback_(std::move(compliteCallback)),
      duration_(duration) {}

void Animation::Init(Element& target) {
    for (const KeyFramePtr& key : keys_) {
        key->Init(target);
    }
    // Set last, so that a key that throws leaves no target and Update then skips all the keys.
    target_ = &target;
}

void Animation::Update(float deltaTime) {
    progress_ += deltaTime;
    const float share = duration_ > 0 ? progress_ / duration_ : 1;
    complited_ = share >= 1;

    // An animation that failed to begin has no start values. It only takes its time.
    if (target_) {
        // A late frame is cut to the end: 0.2 s into a duration of 0.15 s gives a share of 1.33,
        // evaluated as 1.
        const float linear = complited_ ? 1 : share;
        const float eased = curve_ ? curve_->Evaluate(linear) : linear;
        for (const KeyFramePtr& key : keys_) {
            key->Update(*target_, eased);
        }
    }
    if (complited_) {
        compliteCallback_.RunOnce();
    }
}

}  // namespace YarroSDK::UI

#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/animation_curve.h"
#include "core/callback.h"
#include "ui/anim/key_frame.h"

namespace YarroSDK::UI {

/// Key frames that run together for a time: one link of the chain that an element owns.
class Animation {
public:
    Animation(float duration, std::vector<KeyFramePtr> keys, std::optional<AnimationCurve> curve = {},
              Action compliteCallback = {});

    void Init(Element& target);
    /// A duration of 0 completes at the first update. The callback runs once, last of all, and may destroy
    /// the animation.
    void Update(float deltaTime);
    bool complited() const { return complited_; }

    std::unique_ptr<Animation> next;

private:
    std::vector<KeyFramePtr> keys_;
    std::optional<AnimationCurve> curve_;
    Action compliteCallback_;
    Element* target_ = nullptr;
    float duration_;
    /// In seconds.
    float progress_ = 0;
    bool complited_ = false;
};

}  // namespace YarroSDK::UI

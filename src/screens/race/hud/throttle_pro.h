#pragma once

#include "screens/race/hud/controls.h"

namespace YarroSDK::UI {
class Label;
}

namespace Tavro::UI::Race::Hud {

/// The pro race's analogue throttle: the higher the finger on it, the more throttle. Before the start signal
/// it sends only full or none, like the plain one; from the signal on it sends its value every frame, which
/// falls back gradually when it is let go. While held it locks the shifter, unless the gearbox is
/// sequential. The Up and W keys press its top edge: full throttle.
class ThrottlePRO final : public Throttle {
public:
    /// The throttle's full range.
    static constexpr float kFullThrottle = 255;

    ThrottlePRO(const HudFeed& feed, Shifter& shifter);

    void Update() override;

    float throttleValue() const { return throttleValue_; }
    /// Pixels below the top edge at which the finger holds it.
    float holdPosition() const { return holdPosition_; }
    Label& valueLabel() const { return *throttleValueLabel_; }

private:
    void Created() override;
    void Press() override;
    void Reliease() override;
    void StateChanged(RaceState& state) override;
    Vector2 KeyPoint() const override;

    void FollowFinger(Element& sender, UIEvent& event);
    void UpdPosition(FingerTouchState& finger);
    void ComputeThrottle();
    void BlockShifter(bool block);

    Weak<Shifter> shifter_;
    Ref<TexturedRect> cover_;
    Ref<Label> throttleValueLabel_;
    bool hold_ = false;
    float throttleValue_ = 0;
    bool initCrop_ = false;
    /// Interface pixels per step of the throttle.
    float positionValue_ = 1;
    float holdPosition_ = 0;
    bool proccess_ = false;
};

}  // namespace Tavro::UI::Race::Hud

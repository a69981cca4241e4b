#include "screens/race/hud/throttle_pro.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/time.h"
#include "race/client/player_controll.h"
#include "race/client/race_state.h"
#include "ui/gui.h"
#include "ui/input/finger_touch_state.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"

namespace Tavro::UI::Race::Hud {
namespace {

// The figure stands over the road and its white lane marks: an edge as heavy as the letters is its ground.
constexpr float kValueEdgeWidth = 1.2f;
constexpr float kValueEdgeSmooth = 0.1f;

}  // namespace

ThrottlePRO::ThrottlePRO(const HudFeed& feed, Shifter& shifter)
    : Throttle(feed, Atlas::Get("race")["hud.throttle.button.new"], {Engine::Key::upArrow, Engine::Key::w}),
      shifter_(shifter) {
    TakeHoverStateControl();
    cover_ = Add<TexturedRect>({"COVER", "c:0%;b:0sh;z-index:35;"},
                               Atlas::Get("race")["hud.throttle.button.cover"]);
    cover_->SetCropMode(CropMode::fullCrop);
    throttleValueLabel_ = Add<Label>({"throttleValue", "c:0sh;t:-0.03sh;z-index:36;"}, ScreenHeight(0.05f),
                                     TextAlign::center, TextVAlign::middle);
    throttleValueLabel_->SDF_Effect_Stroke(kBlack, kValueEdgeWidth, kValueEdgeSmooth)
        .SDF_SetThreshold(0.4f, 0.4f)
        .SetText("0%");
    throttleValueLabel_->SetOuter(owner().rootNode());
    // The button shrinks with the throttle; its figure stays as it is.
    PrepareToPerspective();
    throttleValueLabel_->RemoveParspective();
}

void ThrottlePRO::Created() {
    Throttle::Created();
    OnFingerDown({this, &ThrottlePRO::FollowFinger});
}

void ThrottlePRO::BlockShifter(bool block) {
    if (!feed().sequentialGearbox && shifter_) {
        shifter_->Block(block);
    }
}

void ThrottlePRO::Press() {
    BlockShifter(true);
    hold_ = true;
    if (!alreadyGo_) {
        controls().EnableThrottle();
    }
}

void ThrottlePRO::Reliease() {
    BlockShifter(false);
    hold_ = false;
    UpdateFade(0);
    if (!alreadyGo_) {
        controls().DisableThrottle();
    }
}

void ThrottlePRO::StateChanged(RaceState& state) {
    if (state.id == RaceStateID::dragProProcess) {
        alreadyGo_ = true;
    }
}

// Every finger steers the hold, the second one too; only the first presses.
void ThrottlePRO::FollowFinger(Element& /*sender*/, UIEvent& event) {
    if (FingerTouchState* finger = event.touchState()) {
        proccess_ = true;
        positionValue_ = v2Size().y / kFullThrottle;
        finger->onUpdate.Subscribe(this, &ThrottlePRO::UpdPosition);
    }
}

// Below the bottom edge the hold goes to the top edge's distance from the top of the screen, which on the
// usual layout lies below the button's height and so reads as no throttle.
void ThrottlePRO::UpdPosition(FingerTouchState& finger) {
    const float top = v2Position().y;
    const float y = finger.position.y;
    if (y <= top) {
        holdPosition_ = 0;
    } else if (y <= top + v2Size().y) {
        holdPosition_ = y - top;
    } else {
        holdPosition_ = top;
    }
}

void ThrottlePRO::Update() {
    Throttle::Update();
    const float top = v2Position().y;
    if (!std::exchange(initCrop_, true)) {
        holdPosition_ = top;
    }
    if (!hold_ && holdPosition_ != top) {
        holdPosition_ += (top - holdPosition_) * std::clamp(Engine::Time::deltaTime(), 0.0f, 1.0f);
    }
    if (proccess_) {
        ComputeThrottle();
    }
    StyleRect rect = cover_->clientRect();
    rect.top += holdPosition_;
    cover_->Crop(rect);
    if (alreadyGo_) {
        controls().SetThrottle(static_cast<std::uint8_t>(throttleValue_));
    }
}

void ThrottlePRO::ComputeThrottle() {
    const float top = v2Position().y;
    if (holdPosition_ <= 0) {
        throttleValue_ = kFullThrottle;
    } else if (holdPosition_ >= top) {
        throttleValue_ = 0;
    } else {
        throttleValue_ = kFullThrottle - holdPosition_ / positionValue_;
    }
    UpdateFade(throttleValue_ / kFullThrottle);
    if (throttleValue_ <= 0) {
        throttleValue_ = 0;
        proccess_ = hold_;
    }
    throttleValueLabel_->SetText(fmt::format("{:.0f}%", throttleValue_ / kFullThrottle * 100));
}

Vector2 ThrottlePRO::KeyPoint() const {
    return {v2Position().x + v2Size().x / 2, v2Position().y};
}

}  // namespace Tavro::UI::Race::Hud

#include "screens/rewards/reward_counter.h"

#include "core/animation_curve.h"
#include "screens/rewards/reward_sounds.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/textured_rect.h"
#include "ui/text/label.h"

namespace Tavro::UI::Rewards {
namespace {

// Popping up from almost nothing with a slight overshoot; then the badge, and after it the number, bulge.
const AnimationCurve kShowRewardCountScale =
    Common::CurveDeserealize("-0.001190186:0.002319336:-0.1389225:-0.1389225;1:1:-1.666658:-1.666658");
const AnimationCurve kDecreaseRewardBackScale = Common::CurveDeserealize("0:1:1:1;1:1:-1.085748:-1.085748");
const AnimationCurve kDecreaseRewardCountScale =
    Common::CurveDeserealize("0:1:2.128797:2.128797; 1:1:-2.147307:-2.147307");

constexpr std::string_view kShowCounterSound = "sound/gui/openchest_show_counter";
constexpr std::string_view kChangeCounterSound = "sound/gui/openchest_change_counter";

/// The number's size in screen heights; two digits take a smaller one, so that they stay on the badge.
constexpr float kCountSize = 0.048f;
constexpr float kTwoDigitsSize = 0.036f;

}  // namespace

RewardCounter::RewardCounter(GetRewardType type) : type(type) {
    Style("size:1px;z-index:6;");
    labelHolder_ = Add<Rect>({"labelHolder", "size:1px;z-index:6;"});
    countLabel_ = labelHolder_->Add<Label>({"countLabel", "w:100%;h:0.052sh;c:0sh;m:0sh;z-index:3;"},
                                           ScreenHeight(kCountSize), TextAlign::center);
    // As it fades in over the chest's glow, the number is read against an edge of its own as wide as its
    // stems.
    countLabel_->SDF_Effect_Stroke({0, 0, 0, 1}, 1.0f, 0.6f);
    countLabel_->SetOuter().SetCropMode(CropMode::none);
    countLabel_->Hide();
    if (type == GetRewardType::openChest) {
        countBack_ =
            Add<TexturedRect>({"rewardCountBack", "c:0sh;m:0sh;"}, Atlas::Get("main")["icon.cards.common"]);
        countBack_->SetOuter();
        countBack_->Hide();
        labelHolder_->Style("c:0.004sh;m:-0.004sh;");
    }
}

void RewardCounter::ShowCount(int count) {
    countLabel_->SetText(std::to_string(count));
    const float size = count >= 10 ? kTwoDigitsSize : kCountSize;
    // The text hangs from the label's top, so a smaller one moves down to stay on the badge's centre.
    countLabel_->SetFontSize(ScreenHeight(size)).Middle(ScreenHeight((kCountSize - size) / 2));
}

RewardCounter& RewardCounter::Appear(int count) {
    ShowCount(count);
    if (countBack_) {
        countBack_->FadeIn(0.5f);
    }
    countLabel_->FadeIn(0.5f);
    Animate(0.45f, Anim::ScaleCustom(kShowRewardCountScale));
    labelHolder_->Animate(0.45f, Anim::ScaleCustom(kShowRewardCountScale));
    PlayRewardSound(kShowCounterSound);
    return *this;
}

RewardCounter& RewardCounter::ChangeCount(int count) {
    if (count == 0) {
        return Disappear();
    }
    ShowCount(count);
    Animate(0.3f, Anim::ScaleCustom(kDecreaseRewardBackScale));
    labelHolder_->Animate(0.6f, Anim::ScaleCustom(kDecreaseRewardCountScale));
    PlayRewardSound(kChangeCounterSound);
    return *this;
}

RewardCounter& RewardCounter::Disappear() {
    if (countBack_) {
        countBack_->FadeOut(0.3f);
    }
    countLabel_->FadeOut(0.3f);
    return *this;
}

}  // namespace Tavro::UI::Rewards

/*
 * Paints a horizontal band from four gradient rectangles, a left and a right half in each of two
 * layers. The constructor leaves them transparent through their style, and Appear and Desappear
 * tint the four together. ShowAnimation and increaseHeightAnimation change only sizes, so neither
 * makes the band visible without Appear.
 */
#include "screens/rewards/gradient_back.h"

#include "game_ui/fades.h"

namespace Tavro::UI::Rewards {
namespace {

constexpr Rgba kBandColor{0.4784f, 0.6353f, 0.8431f, 1};
constexpr float kGrowSeconds = 0.3f;

Ref<TexturedRect> CreateHalf(Rect& back, std::string_view style, float leftAlpha, float rightAlpha) {
    Ref<TexturedRect> half = back.Add<TexturedRect>({"", style});
    const Rgba left = WithAlpha(kBandColor, leftAlpha);
    const Rgba right = WithAlpha(kBandColor, rightAlpha);
    // The colours go round the corners, so each side edge has a single alpha: the outer left half
    // runs from 0.02 at the screen's edge to 0.2 at the middle.
    half->VertexPaint(left, right, right, left);
    return half;
}

}  // namespace

GradientBack::GradientBack() {
    Style("center:0sh;middle:0sh;width:100%;height:1sh;").SetName("GradientBack");
    rewardBackLeft_1_ =
        CreateHalf(*this, "center:-25%;middle:0sh;width:50%;height:0.515sh;color:#fff0;", 0.02f, 0.2f);
    rewardBackLeft_1_->SetName("rewardBackLeft");
    rewardBackRight_1_ =
        CreateHalf(*this, "center:25%;middle:0sh;width:50%;height:0.515sh;color:#fff0;", 0.2f, 0.02f);
    rewardBackRight_1_->SetName("rewardBackRight");
    rewardBackLeft_2_ = CreateHalf(
        *this, "center:-25%;middle:0sh;width:50%;height:0.421sh;color:#fff0;z-index:2;", 0.02f, 0.1f);
    rewardBackLeft_2_->SetName("rewardBackLeft");
    rewardBackRight_2_ = CreateHalf(
        *this, "center:25%;middle:0sh;width:50%;height:0.421sh;color:#fff0;z-index:2;", 0.1f, 0.02f);
    rewardBackRight_2_->SetName("rewardBackRight");
}

GradientBack& GradientBack::ShowAnimation() {
    // Zero has to be set first, or the growth would start from the current size.
    Width(Percent(0)).Height(Percent(0));
    Animate(kGrowSeconds, Anim::Width(100), Anim::Height(100));
    return *this;
}

// Both layers gain 0.269 (0.515 to 0.784 and 0.421 to 0.69), so the outer one keeps its lead of
// 0.094 over the inner.
void GradientBack::increaseHeightAnimation() {
    for (auto* outer : {&rewardBackLeft_1_, &rewardBackRight_1_}) {
        (*outer)->Animate(kGrowSeconds, Anim::Height(0.784f));
    }
    for (auto* inner : {&rewardBackLeft_2_, &rewardBackRight_2_}) {
        (*inner)->Animate(kGrowSeconds, Anim::Height(0.69f));
    }
}

void GradientBack::Appear() {
    TintIn(*rewardBackLeft_1_);
    TintIn(*rewardBackRight_1_);
    TintIn(*rewardBackLeft_2_);
    TintIn(*rewardBackRight_2_);
}

void GradientBack::Desappear() {
    TintOut(*rewardBackLeft_1_);
    TintOut(*rewardBackRight_1_);
    TintOut(*rewardBackLeft_2_);
    TintOut(*rewardBackRight_2_);
}

}  // namespace Tavro::UI::Rewards

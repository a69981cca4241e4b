#include "screens/promo/home_promo_icon.h"

#include "game_ui/fades.h"
#include "game_ui/stack/screen_manager.h"
#include "game_ui/widgets/fitted_label.h"
#include "screens/promo/promo_screen.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"

namespace Tavro::UI::Promo {
namespace {

constexpr float kPressedOpacity = 0.9f;
/// The caption stands between the banner's left border and the chest, whose longest line may take this much.
constexpr float kLabelSize = 0.029f;
constexpr float kLabelRoom = 0.105f;

}  // namespace

HomePromoIcon::HomePromoIcon() : TexturedRect(Atlas::Get("shop")["promoBanner.small"]) {
    SetName("PromoButton");
    label_ = Add<Label>({"label", "t:0.03sh;c:-0.062sh;w:0.105sh;color:#ff0;"}, ScreenHeight(kLabelSize),
                        TextAlign::center);
    label_->SetLineHeight(1.3f);
    label_->SDF_SetThreshold(0.3f, 0.5f);
    label_->SDF_Effect_Stroke(kBlack, 0.25f, 0.35f);
    label_->SetTextByID("promo.home.button");
    // "AKTIONS-" would otherwise run onto the border: a long line is set smaller, and keeps its own break.
    FitOnOneLine(*label_, kLabelSize, kLabelRoom, true);
}

void HomePromoIcon::Created() {
    TexturedRect::Created();
    controller_ = Make<ButtonController>(*this, HoveringType::sizeAndColor, true);
    controller_->SetAction({this, &HomePromoIcon::Open});
}

void HomePromoIcon::Open() {
    ScreenManager::TryPush<Febrary22Promo>();
}

void HomePromoIcon::Out() {
    StopAnimation().Animate(kFadeSeconds, Anim::Opacity(1));
}

void HomePromoIcon::Hover() {
    StopAnimation().Animate(kFadeSeconds, Anim::Opacity(kPressedOpacity));
}

}  // namespace Tavro::UI::Promo

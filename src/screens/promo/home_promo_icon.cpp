/*
 * Shows the promotion's picture with a caption over it and makes it a button: once the element is
 * created, its controller gets Open as the action, which asks the screen manager to push the
 * promotion's screen.
 */
#include "screens/promo/home_promo_icon.h"

#include "game_ui/fades.h"
#include "game_ui/stack/screen_manager.h"
#include "screens/promo/promo_screen.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"

namespace Tavro::UI::Promo {
namespace {

constexpr float kPressedOpacity = 0.9f;

}  // namespace

HomePromoIcon::HomePromoIcon() : TexturedRect(Atlas::Get("shop")["promoBanner.small"]) {
    SetName("PromoButton");
    label_ = Add<Label>({"label", "t:0.03sh;c:-0.07sh;w:0.15sh;color:#ff0;"}, ScreenHeight(0.029f),
                        TextAlign::center);
    label_->SetLineHeight(1.3f);
    label_->SDF_SetThreshold(0.3f, 0.5f);
    label_->SDF_Effect_Stroke(kBlack, 0.25f, 0.35f);
    label_->SetTextByID("promo.home.button");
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
    // Stopping the running animation first lets a quick change between Hover and Out start from
    // the present opacity, with no two fades pulling against each other.
    StopAnimation().Animate(kFadeSeconds, Anim::Opacity(kPressedOpacity));
}

}  // namespace Tavro::UI::Promo

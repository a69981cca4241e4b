/*
 * Lays two icons on a button's panel, one for each state. The base class drives the panel and
 * keeps the active flag in the controller; the methods here add the matching step for the icons,
 * and read that flag where the state matters.
 */
#include "game_ui/buttons/icon_button.h"

#include "game_ui/fades.h"

namespace Tavro::UI {

IconButton::IconButton(const RectedButtonStyle& style, const AtlasSprite& iconSprite,
                       const AtlasSprite& iconInactiveSprite, float borderDist)
    : RectedButton(style, HoveringType::sizeAndColor) {
    constexpr std::string_view kIconStyle = "c:0sh;m:0sh;z-index:3;opacity:0;";
    constexpr float kRim = 0.03f;
    NameAs("IconButton");
    icon_ = Add<TexturedRect>({"ActiveIcon", kIconStyle}, iconSprite);
    inactiveIcon_ = Add<TexturedRect>({"InactiveIcon", kIconStyle}, iconInactiveSprite);
    inactiveIcon_->Hide();
    // An icon 0.1 wide with a `borderDist` of 0.02 gives 0.1 + 0.02 + 0.03 = 0.15 screen heights.
    Width(ScreenHeight(borderDist + iconSprite.width.value + kRim));
    Height(ScreenHeight(borderDist + iconSprite.height.value + kRim));
}

void IconButton::Appear() {
    RectedButton::Appear();
    FadeToOpaque((controller().active ? icon_ : inactiveIcon_)->Show());
}

void IconButton::Desappear() {
    RectedButton::Desappear();
    for (const Ref<TexturedRect>& part : {icon_, inactiveIcon_}) {
        part->Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Opacity(0));
    }
}

void IconButton::SetActive(bool active, bool animate) {
    // Has to come before the base call, which overwrites the flag compared here. Before `Appear`
    // no icon is switched, as `Appear` picks one by the flag.
    if (active != controller().active && isButtonActive()) {
        SwitchIcons(*icon_, *inactiveIcon_, active, animate);
    }
    RectedButton::SetActive(active, animate);
}

void IconButton::Hover() {
    RectedButton::Hover();
    Tint(*icon_, RectedButtonStyle::pressedGeneralColor);
}

void IconButton::Out() {
    RectedButton::Out();
    if (controller().active) {
        Tint(*icon_, kWhite);
    }
}

}  // namespace Tavro::UI

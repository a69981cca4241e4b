/*
 * Draws a button as a panel with overlays for the pressed and the inactive look, and moves between
 * them by opacity. Two flags decide what shows: the controller's `active`, and `realActive_`,
 * which `Appear` sets and `Desappear` clears. `SetActive` may come before `Appear`; it then only
 * records the state and prepares the inactive panel, and `Appear` fades in the face that fits.
 */
#include "game_ui/buttons/rected_button.h"

#include <fmt/core.h>

#include "game_ui/fades.h"

namespace Tavro::UI {

RectedButton::RectedButton(const RectedButtonStyle& style, HoveringType hType)
    : Panel(style.spriteBorderSize, style.activeSprite, style.spriteWidth), buttonStyle_(style) {
    CreateController(hType, true);
    SetClickSound(style.clickSound);
    NameAs("RectedButton");
    Width(style.defaultWidht).Height(style.defaultHeight).SetOpacity(0);
    pressedPanel_ = AddOverlay("Button.PressedePanel", style.pressedSprite);
}

void RectedButton::NameAs(std::string_view prefix) {
    SetName(fmt::format("{} {}", prefix, iUID()));
}

Ref<Panel> RectedButton::AddOverlay(std::string_view name, const AtlasSprite& sprite) {
    return Add<Panel>({name, "size:100%;z-index:2;opacity:0;"}, buttonStyle_.spriteBorderSize, sprite,
                      buttonStyle_.spriteWidth);
}

void RectedButton::SetNewButtonStyle(const RectedButtonStyle& style) {
    buttonStyle_ = style;
    SetSprite(style.activeSprite, style.spriteWidth);
    pressedPanel_->SetSprite(style.pressedSprite, style.spriteWidth);
}

void RectedButton::Hover() {
    ShowPressed(*pressedPanel_, true);
}

void RectedButton::Out() {
    ShowPressed(*pressedPanel_, false);
}

void RectedButton::Appear() {
    realActive_ = true;
    if (controller().active) {
        FadeToOpaque(*this);
    } else {
        // The button's own face stays transparent here; the inactive panel is its child but has an
        // opacity of its own.
        AppearAll(inactivePanel_);
    }
}

void RectedButton::Desappear() {
    realActive_ = false;
    FadeToClear(*this);
    if (!controller().active) {
        DesappearAll(inactivePanel_);
    }
}

void RectedButton::SetActive(bool active, bool animate) {
    // The old flag is lost from here on, so an override that compares states must do so before
    // calling this.
    if (std::exchange(controller().active, active) == active) {
        return;
    }
    if (!active && !inactivePanel_) {
        inactivePanel_ = AddOverlay("Button.InactivePanel", buttonStyle_.inactiveSprite);
    }
    if (realActive_) {
        active ? ShowActive(animate) : ShowInactive(animate);
    }
}

void RectedButton::ShowActive(bool animate) {
    // The active face is opaque at once, behind the inactive panel that fades off it.
    SetOpacity(1);
    const auto release = [this] { Release(inactivePanel_); };
    if (animate && inactivePanel_) {
        inactivePanel_->StopAnimation().Animate(kFadeSeconds, CurvePrefab::smoothStop, {this, release},
                                                Anim::Opacity(0));
    } else {
        release();
    }
}

void RectedButton::ShowInactive(bool animate) {
    // Ends a fade-out that is still running, which would release the panel on finishing.
    inactivePanel_->StopAnimation();
    if (animate) {
        FadeToOpaque(*inactivePanel_);
    } else {
        inactivePanel_->SetOpacity(1);
        SetOpacity(0);
    }
}

void RectedButton::SwitchIcons(Element& icon, Element& inactiveIcon, bool active, bool animate) {
    const float seconds = animate ? kFadeSeconds : 0;
    if (active) {
        // The inactive icon goes only when the other has fully come, so there is no gap between
        // them.
        const auto dropInactive = [&inactiveIcon] { inactiveIcon.FadeOut(0); };
        icon.Show().Animate(seconds, CurvePrefab::smoothStop, {&inactiveIcon, dropInactive},
                            Anim::Opacity(1));
    } else {
        // Behind the other icon's queue, so that of two quick changes the later one holds.
        icon.Animate(0, {&inactiveIcon, [&inactiveIcon] { inactiveIcon.FadeIn(0); }});
        icon.Animate(seconds, CurvePrefab::smoothStop, Anim::Opacity(0));
    }
}

}  // namespace Tavro::UI

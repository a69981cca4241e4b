/*
 * Builds what the menu's buttons share: icon, caption, tap handling and an optional count badge,
 * with their press and fade animations. A kind passes its ids to the constructor and supplies
 * `TapAction`. One with a badge must call `CreateAttention` before `ShowCount`, which uses the
 * badge unchecked. Whether the badge is seen depends on two separate things: visibility, which
 * follows the count, and opacity, which follows `Appear` and `Desappear`.
 */
#include "screens/home/menu/main_menu_button.h"

#include <algorithm>

#include "game_ui/buttons/button_styles.h"
#include "game_ui/curve_prefab.h"
#include "game_ui/fades.h"
#include "game_ui/widgets/label_edge.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/textured_rect.h"
#include "ui/text/label.h"

namespace Tavro::UI::Home {
namespace {

constexpr Rgba kPressed{0.8f, 0.8f, 0.8f, 0.6f};
constexpr float kPressedScale = 0.95f;
/// The badge is too small to be the count's ground on its own: the lit top and the screen around it show
/// through. An edge of the badge's own deepest red, as heavy as the digits, is.
constexpr Rgba kCountEdge{0.22f, 0.0f, 0.0f, 1};

}  // namespace

MainMenuButton::MainMenuButton(std::string_view name, std::string_view iconID, std::string_view labelID) {
    Style("w:0.192sh;h:0.141sh;b:0.038sh;z-index:8;").SetName(name);
    controller_ = Make<ButtonController>(*this, HoveringType::custom, true);
    // The virtual call is made at the tap, not here, so it reaches the kind's override although
    // the kind is not yet constructed at this point.
    controller_->SetAction({this, [this] { TapAction(); }});
    controller_->SetClickSound(ButtonStyles::defaultClickSound());
    Own(*controller_);
    icon_ =
        Add<TexturedRect>({"icon", "center:0sh;middle:-0.017sh;color:#fff0;"}, Atlas::Get("main")[iconID]);
    label_ = Add<Label>({"label", "bottom:0.048sh;center:0sh;width:100%;color:#fff0;"}, ScreenHeight(0.031f),
                        TextAlign::center);
    label_->SetMultyline(false).SetTextByID(labelID);
}

StyleRect MainMenuButton::drawnRect() const {
    const StyleRect icon = icon_->clientRect();
    const Vector2 text = label_->calculatedSize();
    // The words are centred in the label's box, so a long caption spills equally on both sides.
    // With a box at 100, 200 wide, and words 260 wide, the left end is 100 + (200 - 260) / 2 = 70
    // and the right end 330.
    const float textLeft = label_->v2Position().x + (label_->v2Size().x - text.x) / 2;
    return {std::min(icon.left, textLeft), icon.top, std::max(icon.right, textLeft + text.x),
            std::max(icon.bottom, label_->v2Position().y + text.y)};
}

void MainMenuButton::CreateAttention() {
    attention_ = Add<TexturedRect>({"attention", "size:0.032sh;c:0.04sh;t:-0.01sh;z-index:10;opacity:0;"},
                                   Atlas::Get("main")["attention"]);
    attention_->SetOuter();
    attentionText_ = attention_->Add<Label>({"count", "size:100%;t:0.0012sh;opacity:0;"},
                                            ScreenHeight(0.025f), TextAlign::center);
    attentionText_->SDF_SetThreshold(0.5f, 0.4f);
    EdgeOnArt(*attentionText_, kCountEdge);
    // Zero opacity is not enough: `Appear` fades the badge in whatever its count, so it must also
    // be hidden until there is something to count.
    attention_->Hide();
}

void MainMenuButton::ShowCount(int count) {
    attention_->SetVisible(count > 0);
    attentionText_->SetText(std::to_string(count));
}

void MainMenuButton::Hover() {
    // The running animation is stopped first, so that a fade still under way does not compete with
    // the press for the same colour.
    icon_->StopAnimation().Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Color(kPressed),
                                   Anim::PerspectiveScale(1, kPressedScale));
    label_->StopAnimation().Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Color(kPressed));
}

void MainMenuButton::Out() {
    // Ends at opaque white, the resting tint, and undoes the scale that `Hover` applied to the
    // icon.
    icon_->StopAnimation().Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Color(kWhite),
                                   Anim::PerspectiveScale(kPressedScale, 1));
    label_->StopAnimation().Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Color(kWhite));
}

void MainMenuButton::Appear() {
    TintIn(*icon_);
    TintIn(*label_);
    // Null for kinds that never called `CreateAttention`. The badge and its text are made
    // together, so one test covers both.
    if (attention_) {
        FadeToOpaque(*attention_);
        FadeToOpaque(*attentionText_);
    }
}

void MainMenuButton::Desappear() {
    TintOut(*icon_);
    TintOut(*label_);
    if (attention_) {
        FadeToClear(*attention_);
        FadeToClear(*attentionText_);
    }
}

}  // namespace Tavro::UI::Home

/*
 * Lays out the strip along the bottom of the screen and fades it, as a whole or button by button.
 * The constructor creates the parts transparent and files the buttons by index in an array, which
 * the fades then walk. `KeepClearOf` keeps a flag for each button that a panel covers, and
 * `Appear` reads those flags, so a covered button stays clear until a later cover misses it or
 * there is none.
 */
#include "screens/home/menu/main_menu.h"

#include <utility>

#include "game_ui/curve_prefab.h"
#include "game_ui/fades.h"
#include "screens/home/menu/menu_buttons.h"
#include "ui/sprites/textured_rect.h"

namespace Tavro::UI::Home {
namespace {

constexpr Rgba kLineShown{0, 0, 0, 0.4f};
constexpr float kGradientOpacity = 0.8f;

}  // namespace

MainMenu::MainMenu() {
    Style("width:100%;height:0.25sh;center:0sh;bottom:0sh;").SetName("MainMenu");
    mainMenuBottomGradient_ = Add<TexturedRect>(
        {"mainMenuBottomGradient", "width:100%;height:0.12sh;center:0sh;bottom:0sh;color:#fff0;"});
    mainMenuBottomGradient_->VertexPaint(kTransparent, kTransparent, WithAlpha(kBlack, 0.8f),
                                         WithAlpha(kBlack, 0.8f));
    mainMenuLine_ = Add<TexturedRect>(
        {"mainMenuLine", "center:0sh;bottom:0.047222sh;width:100%;height:0.0416667sh;z-index:5;"});
    mainMenuLine_->SetColor(kTransparent);
    // Centres step by 0.1778sh around index 3, which sits at 0 (-0.5334 + 3 × 0.1778). Buttons are
    // 0.192sh wide, so neighbours overlap by about 0.014sh.
    AddButton<MenuShop>(0, "center:-0.5334sh;");
    AddButton<MenuGarage>(1, "center:-0.3556sh;");
    buttonTuning_ = AddButton<MenuTuning>(2, "center:-0.1778sh;");
    AddButton<MenuStyling>(3, "center:0sh;");
    AddButton<MenuClans>(4, "center:0.1778sh;");
    AddButton<MenuEvents>(5, "center:0.3556sh;");
    AddButton<MenuRatings>(6, "center:0.5334sh;");
}

template <class Kind>
Ref<Kind> MainMenu::AddButton(std::size_t index, std::string_view style) {
    Ref<Kind> button = Add<Kind>({{}, style});
    // The array keeps only the base type, so the typed reference is returned for a caller that
    // needs the kind, as for tuning. `at` throws for an index past the last slot.
    buttons_.at(index) = button;
    return button;
}

void MainMenu::Appear() {
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        if (!covered_[i]) {
            buttons_[i]->Appear();
        }
    }
    mainMenuLine_->Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Color(kLineShown));
    mainMenuBottomGradient_->Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Opacity(kGradientOpacity));
}

void MainMenu::Desappear() {
    for (const Ref<MainMenuButton>& button : buttons_) {
        button->Desappear();
    }
    mainMenuLine_->Animate(kFadeSeconds, CurvePrefab::smoothStart, Anim::Color(kTransparent));
    mainMenuBottomGradient_->Animate(kFadeSeconds, CurvePrefab::smoothStart, Anim::Opacity(0));
}

void MainMenu::KeepClearOf(const std::optional<StyleRect>& cover) {
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        const StyleRect drawn = buttons_[i]->drawnRect();
        // Strict comparisons: rectangles that merely touch do not overlap. A button ending at 300
        // stays when the cover starts at 300.
        const bool under = cover && drawn.left < cover->right && cover->left < drawn.right &&
                           drawn.top < cover->bottom && cover->top < drawn.bottom;
        // Stores the new state and compares it with the old one, so repeated calls with the same
        // cover do not restart a fade.
        if (std::exchange(covered_[i], under) == under) {
            continue;
        }
        if (under) {
            buttons_[i]->Desappear();
        } else {
            buttons_[i]->Appear();
        }
    }
}

}  // namespace Tavro::UI::Home

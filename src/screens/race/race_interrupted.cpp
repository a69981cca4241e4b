/*
 * Builds a window with one text and one button on top of LargeTitledWindow, and brings both in and
 * out together with the base window. The constructor leaves the text at zero opacity, so it cannot
 * be read until Appear has raised it to 1, and Desappear takes it back to zero.
 */
#include "screens/race/race_interrupted.h"

#include "framework/localization.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/curve_prefab.h"
#include "ui/text/label.h"

namespace Tavro::UI::Race {
namespace {

constexpr float kFadeTime = 0.15f;

}  // namespace

RaceInterrupted::RaceInterrupted(std::string_view title, std::string_view text, Action closeAction)
    : LargeTitledWindow("RaceInterrupted", title, 0.9f, 0.45f, CanvasStyle::MonochromeCanvas,
                        ShaderMode::black075Shadow) {
    windowCanvas().Middle(ScreenHeight(-0.05f));
    RemoveCloseButton();
    notice_ = windowCanvas().Add<Label>(
        {"notice", "w:100%;h:100%;pixel-correction:0.1,0.03,0.13,0.03#sh;opacity:0;"}, Font::Get("Roboto"),
        ScreenHeight(0.04f), TextAlign::center, TextVAlign::middle);
    notice_->SetText(text);
    interruptButton_ =
        windowCanvas().Add<LabelButton>({"interruptButton", "c:0sh;b:0.025sh;w:0.3sh;h:0.1sh;z-index:10;"},
                                        ButtonStyles::BlueButton(), 0.045f, "button.ok", true);
    interruptButton_->SetAction(std::move(closeAction), true);
}

// The base knows nothing of the notice and the button added here, so each needs its own call, on
// the way in and on the way out.
void RaceInterrupted::Appear() {
    LargeTitledWindow::Appear();
    notice_->Animate(kFadeTime, CurvePrefab::smoothStop, Anim::Opacity(1));
    interruptButton_->Appear();
}

void RaceInterrupted::Desappear() {
    LargeTitledWindow::Desappear();
    notice_->Animate(kFadeTime, CurvePrefab::smoothStart, Anim::Opacity(0));
    interruptButton_->Desappear();
}

}  // namespace Tavro::UI::Race

/*
 * Builds the window that warns a player before a season is ended, puts the given rewards count
 * into its text and runs the caller's action when the red button is pressed. Opening the window
 * and pressing the button are each reported as a metrics event. The text fades in and out along
 * with the window and its button.
 */
#include "screens/season/last_chanse.h"

#include "framework/localization.h"
#include "framework/services/metrics_controller.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/fades.h"
#include "ui/text/font.h"
#include "ui/text/label.h"

namespace Tavro::UI::SeasonPass {
namespace {

void LogWarning(std::string_view value) {
    MetricsController::LogCustomEvent(CustomEventsNames::season, {"ending", {{"warnWindow", value}}});
}

}  // namespace

LastChanse::LastChanse(int rewardsCount, Action onContinue)
    : LargeTitledWindow("LastChanse", Localization::GetString("battlepass.warning.title"), 1.1f, 0.7f),
      onContinue_(std::move(onContinue)) {
    textLabel_ = windowCanvas().Add<Label>(
        {"textLabel", "w:100%;h:100%;pixel-correction:0.1,0.03,0.18,0.03#sh;opacity:0;"}, Font::Get("Roboto"),
        ScreenHeight(0.04f), TextAlign::center, TextVAlign::middle);
    textLabel_->SetColorFilling(kWhite);
    textLabel_->SetLineHeight(1.2f);
    // The count is drawn in its own colour by the text's markup.
    textLabel_->SetText(
        Localization::GetFormatetString("battlepass.warning.text", "<* c:f77;>", rewardsCount, "</>"));
    buttonContinue_ = windowCanvas().Add<LabelButton>(
        {"buttonContinue", "c:0.26sh;b:0.025sh;w:0.45sh;h:0.15sh;z-index:10;"}, ButtonStyles::RedButton(),
        0.045f, "battlepass.finish", true);
    buttonContinue_->SetAction({this, &LastChanse::Continue}, true);
    LogWarning("open");
}

void LastChanse::Continue() {
    LogWarning("skip");
    // The action is a member that is read after Close(), so closing must leave this object alive
    // until Continue() returns.
    Close();
    onContinue_();
}

void LastChanse::Appear() {
    LargeTitledWindow::Appear();
    buttonContinue_->Appear();
    // The label was built with opacity 0, so without this the window would open with no text.
    textLabel_->Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Opacity(1));
}

void LastChanse::Desappear() {
    LargeTitledWindow::Desappear();
    buttonContinue_->Desappear();
    textLabel_->Animate(kFadeSeconds, CurvePrefab::smoothStart, Anim::Opacity(0));
}

}  // namespace Tavro::UI::SeasonPass

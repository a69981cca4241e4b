/*
 * Builds the consent window, whose accept button starts as a locked countdown and turns into the
 * agree button when the count runs out. The constructor creates the labels and buttons before it
 * starts the timer, because the timer's steps write to the accept button. Accepting closes the
 * window and then runs the caller's action, while the policy button opens the privacy page and
 * leaves the window as it is.
 */
#include "screens/common/privacy_agreement_window.h"

#include "framework/action_sequence.h"
#include "framework/localization.h"
#include "game_ui/buttons/label_button.h"
#include "screens/common/links.h"
#include "ui/text/label.h"

namespace Tavro::UI::Home {
namespace {

constexpr float kLineHeight = 1.25f;
constexpr float kButtonText = 0.05f;

}  // namespace

Ref<PrivateDataAgreement> PrivateDataAgreement::Implement(Action onAccept, Action onReject) {
    return OpenWindow<PrivateDataAgreement>(std::move(onAccept), std::move(onReject));
}

PrivateDataAgreement::PrivateDataAgreement(Action onAccept, Action onReject)
    : LargeTitledWindow("Agreement", Localization::GetString("privacyPolicy.windowTitle"), 1.1f, 0.65f),
      onAccept_(std::move(onAccept)),
      onReject_(std::move(onReject)) {
    windowCanvas().Middle(ScreenHeight(-0.05f));
    RemoveCloseButton();
    CreateComponents();
    StartTimer();
}

void PrivateDataAgreement::CreateComponents() {
    const Ref<Font> roboto = Font::Get("Roboto");
    welcomText_ = Add<Label>({"welcomText", "w:100%;h:0.2sh;pixel-correction:0.1,0.03,0.00,0.03#sh;"}, roboto,
                             ScreenHeight(0.036f), TextAlign::center, TextVAlign::middle);
    welcomText_->SetLineHeight(kLineHeight).SetTextByID("privacyPolicy.windowText");

    policyButton_ =
        Add<LabelButton>({"policyButton", "c:0sh;t:0.20sh;z-index:10;width:0.6sh;height:0.12sh;"},
                         ButtonStyles::GreenButton(), kButtonText, "privacyPolicy.linkButton", true);
    policyButton_->SetAction({this, [] { Links::Open(Links::privacyPolicy()); }});

    hint_ = Add<Label>(
        {"hint", "w:100%;h:0.1sh;pixel-correction:0.0,0.03,0.00,0.03#sh;color:#7FA7E5;top:0.33sh;"}, roboto,
        ScreenHeight(0.032f), TextAlign::center, TextVAlign::top);
    hint_->SetLineHeight(kLineHeight).SetTextByID("privacyPolicy.description");
    // Unlike the welcome, the description is there from the first frame; the window's fades still take it
    // out when it closes.
    hint_->SetOpacity(1);

    // The last argument is false because the label is a bare number and not a text key, as it is
    // on the policy button.
    accept_ = Add<LabelButton>({"acceptButton", "c:0sh;b:0.02sh;z-index:10;width:0.6sh;height:0.12sh;"},
                               ButtonStyles::BlueButton(), kButtonText, std::to_string(kCountdown), false);
    accept_->SetAction({this, &PrivateDataAgreement::AcceptAction});
    accept_->SetActive(false, false);
}

void PrivateDataAgreement::StartTimer() {
    const Ref<ActionSequence> countdown = Make<ActionSequence>();
    // The button already shows 5 when the steps are queued, so the loop adds 4, 3, 2 and 1, one
    // second apart, and the step after it unlocks the button. Zero is never shown.
    for (int left = kCountdown - 1; left > 0; --left) {
        countdown->Add(1, {this, [this, left] { accept_->SetLabelText(std::to_string(left)); }});
    }
    countdown->Add(1, {this, [this] {
                           accept_->SetLabelText("privacyPolicy.agreeButton", true);
                           accept_->SetActive(true, false);
                       }});
}

void PrivateDataAgreement::AcceptAction() {
    // A tap that arrives after the window has closed must not run the action a second time.
    if (closed()) {
        return;
    }
    Close();
    if (onAccept_) {
        onAccept_();
    }
}

}  // namespace Tavro::UI::Home

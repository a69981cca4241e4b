/*
 * Lets a clan be edited or deleted. The window builds an empty form, requests the clan and fills
 * the fields when the answer comes. Saving checks the input, locks the fields and sends
 * `EditClan`; both outcomes pass through `StopWaiting`, which unlocks the fields before a tick or
 * after an error text has been started. Deleting goes through a separate confirmation window and
 * ends by leaving the clan screen.
 */
#include "screens/clans/clan_settings_window.h"

#include "commands/clans/clan_commands.h"
#include "framework/localization.h"
#include "framework/timer.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/fades.h"
#include "game_ui/indicators/waiting_icon.h"
#include "game_ui/stack/screen_manager.h"
#include "game_ui/widgets/slider_box.h"
#include "game_ui/widgets/text_inputs.h"
#include "screens/clans/clan_emblem_button.h"
#include "screens/clans/clan_form.h"
#include "screens/clans/clan_screen.h"
#include "screens/common/dialogs.h"
#include "ui/sprites/atlas.h"
#include "ui/text/font.h"
#include "ui/text/label.h"

namespace Tavro::UI {
namespace {

/// The tick stays this long between its fades, in seconds.
constexpr float kSuccessMarkPause = 0.3f;
constexpr float kSuccessMarkFadeOut = 0.2f;
/// The server answers at once on a fast link; the spinner is given a moment to be seen.
constexpr float kSuccessDelay = 0.2f;

// Here the captions go on the curve that brought them.
void AddCaption(FadeGroup& fades, Canvas& canvas, std::string_view name, std::string_view style,
                std::string_view key) {
    fades.AddOpacity(*ClanForm::AddCaption(canvas, name, style, key), 1, CurvePrefab::smoothStop);
}

}  // namespace

ClanSettingsWindow::ClanSettingsWindow(std::uint64_t clanID)
    : LargeTitledWindow("ClanSettings", Localization::GetString("clan.edit.title"), 1.3f, 0.7f),
      clanID_(clanID) {
    windowCanvas().SetName("ClanSettings");
    // The form has to exist before the request, since the answer writes straight into its fields.
    CreateClanForm();
    GetData();
    Appear();
}

void ClanSettingsWindow::CreateClanForm() {
    Canvas& canvas = windowCanvas();
    AddCaption(fades, canvas, "clanNameLabel", "t:0.1sh;c:-0.275sh;w:0.4sh;color:#fff0;z-index:7;",
               "clan.create.label.name");
    clanName_Input_ =
        Add<InputTextBlock>({"ClanName_Input", "t:0.1625sh;c:-0.275sh;z-index:7;"}, 0.49f, 0.055f, false);
    AddCaption(fades, canvas, "clanDescLabel", "t:0.26sh;c:-0.275sh;w:0.4sh;color:#fff0;z-index:7;",
               "clan.create.label.desc");
    clanDesc_Input_ =
        Add<InputTextBlock>({"ClanDesc_Input", "t:0.32sh;c:-0.275sh;z-index:7;"}, 0.49f, 0.195f, true);
    AddCaption(fades, canvas, "clanEmblemLabel",
               "top:0.1sh;center:0.275sh;width:0.4sh;color:#fff0;z-index:7;", "clan.create.label.emblem");
    clanEmblem_ = Add<ClanEmblemButton>({"clanEmblem", "t:0.13sh;c:0.282sh;"});
    // The emblem is shown but cannot be pressed; `EditClanAction` sends no emblem either.
    clanEmblem_->SetActive(false);
    CreateSliders();
    CreateButtons();
}

void ClanSettingsWindow::CreateSliders() {
    Canvas& canvas = windowCanvas();
    AddCaption(fades, canvas, "clanTypeLabel", "t:0.26sh;c:0.275sh;w:0.4sh;color:#fff0;z-index:7;",
               "clan.create.label.type");
    privacySlider_ = Add<SliderBox<ClanPrivacy>>(
        {"SliderBox: ClanPrivacy", "t:0.32sh;c:0.275sh;color:#fff0;z-index:7;"}, 0.45f);
    ClanForm::FillPrivacySlider(*privacySlider_);
    AddCaption(fades, canvas, "clanRatingLabel", "t:0.4sh;c:0.275sh;w:0.4sh;color:#fff0;z-index:7;",
               "clan.create.label.rating");
    ratingSlider_ =
        Add<SliderBox<int>>({"SliderBox: MinRating", "t:0.46sh;c:0.275sh;color:#fff0;z-index:7;"}, 0.45f);
    ClanForm::FillRatingSlider(*ratingSlider_);
}

void ClanSettingsWindow::CreateButtons() {
    editClanButton_ = Add<LabelButton>(
        {"button.SaveSettings", "w:0.44sh;h:0.125sh;b:0.01sh;c:0.25sh;opacity:0;z-index:10;"},
        ButtonStyles::GreenButton(), 0.05f, "button.accept", true);
    editClanButton_->SetAction({this, &ClanSettingsWindow::EditClanAction});
    removeClanButton_ =
        Add<LabelButton>({"button.RemoveClan", "w:0.44sh;h:0.125sh;b:0.01sh;c:-0.25sh;opacity:0;z-index:10;"},
                         ButtonStyles::RedButton(), 0.05f, "clan.button.remove", true);
    removeClanButton_->SetAction({this, &ClanSettingsWindow::RemoveClanConfirm});
    // Stays inactive until the answer shows that the clan has a single member.
    removeClanButton_->SetActive(false, false);

    waitingIcon_ = windowCanvas().Add<Helpers::WaitingIcon>({"waitingIcon", "c:0.0125sh;b:0.16sh;"}, 0.06f);
    waitingIcon_->Hide();
    successMark_ = windowCanvas().Add<TexturedRect>({"successMark", "c:0.0125sh;b:0.145sh;opacity:0;"},
                                                    Atlas::Get("main")["checkbox.mark"] * 1.1f);
}

void ClanSettingsWindow::Appear() {
    LargeTitledWindow::Appear();
}

void ClanSettingsWindow::GetData() {
    Send<GetClanInfo>(clanID_)->onDataReady = {this, &ClanSettingsWindow::ClanDataCallBack};
}

void ClanSettingsWindow::ClanDataCallBack(const ClanFullData& clan) {
    if (closed()) {
        return;
    }
    clanName_Input_->SetValue(clan.name);
    clanDesc_Input_->SetValue(clan.info);
    // Both settings are mapped by `ClanForm` before they reach the sliders. A later save sends
    // what the sliders hold, which need not equal what the server sent here.
    privacySlider_->SetByValue(ClanForm::OfferedPrivacy(clan.privacy));
    ratingSlider_->SetByValue(ClanForm::NearestRatingThreshold(clan.ratingThreshold));
    // Exactly one: a clan with two or more members, or an empty list, leaves the delete button
    // inactive.
    if (clan.participants.size() == 1) {
        removeClanButton_->SetActive(true, false);
    }
}

void ClanSettingsWindow::EditClanAction() {
    if (closed()) {
        return;
    }
    const std::string& name = clanName_Input_->value();
    const std::string& info = clanDesc_Input_->value();
    // Input that fails the check returns here, before the spinner starts and the fields are
    // locked, so there is nothing to undo.
    if (const ClanSaveError error = ClanForm::CheckClanEdit(name, info); error != ClanSaveError::none) {
        return ShowError(error);
    }
    waitingIcon_->Show();
    waitingIcon_->StartWaitingAnimation();
    // The fields stay locked until `StopWaiting` runs, so each way in which the command can end
    // has to lead there. That is why three handlers are attached below.
    ActivateForm(false);
    const Ref<EditClan> edit = Send<EditClan>(ClanConfig{.name = name,
                                                         .info = info,
                                                         .privacy = privacySlider_->value().value(),
                                                         .ratingThreshold = ratingSlider_->value().value()});
    edit->onFailed = {this, &ClanSettingsWindow::EditSaveFailed};
    edit->onSuccess = {this, &ClanSettingsWindow::EditSaveSuccess};
    // A command that fails as a whole answers neither of the two.
    edit->onUndo.Subscribe(this, [this] { EditSaveFailed(ClanSaveError::unknown); });
}

void ClanSettingsWindow::ActivateForm(bool active) {
    clanName_Input_->SetInputActive(active);
    clanDesc_Input_->SetInputActive(active);
    privacySlider_->SetInputActive(active);
    ratingSlider_->SetInputActive(active);
}

void ClanSettingsWindow::StopWaiting(Action afterFade) {
    // The work waits for the spinner's own ending: only then are the fields unlocked, the icon
    // hidden and `afterFade` run, in that order. `afterFade` is moved into the callback because it
    // must outlive this call.
    waitingIcon_->StopWaitingAnimation({this, [this, afterFade = std::move(afterFade)] {
                                            ActivateForm(true);
                                            waitingIcon_->Hide();
                                            afterFade();
                                        }});
}

void ClanSettingsWindow::EditSaveSuccess() {
    Timer::Once(
        kSuccessDelay,
        {this,
         [this] {
             // The window may have been closed during the delay.
             if (closed()) {
                 return;
             }
             StopWaiting({this, [this] {
                              // Three steps in a row: fade in, hold for 0.3 seconds, fade out in
                              // 0.2. The mark ends at opacity 0, as it began, so the next save can
                              // play it again.
                              successMark_->Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Opacity(1))
                                  .Animate(kSuccessMarkPause)
                                  .Animate(kSuccessMarkFadeOut, CurvePrefab::smoothStart, Anim::Opacity(0));
                          }});
         }},
        "Delaying timer of success etid clan saves");
}

void ClanSettingsWindow::EditSaveFailed(ClanSaveError error) {
    if (closed()) {
        return;
    }
    // `StopWaiting` calls its argument without a test, so an empty function is passed when nothing
    // is to follow. The error text does not wait for the spinner to fade.
    StopWaiting({this, [] {}});
    ShowError(error);
}

void ClanSettingsWindow::ShowError(ClanSaveError error) {
    // One text at a time: the save button is grey while it shows.
    if (closed() || errorLabel_) {
        return;
    }
    // Blocks another save while the text shows; `HideError` turns the button on again.
    editClanButton_->SetActive(false, true);
    errorLabel_ = windowCanvas().Add<Label>(
        {"errorLabel", "bottom:0.18sh;center:0sh;width:1sh;color:#FF0000;z-index:7;"}, Font::Get("Roboto"),
        ScreenHeight(0.034f), TextAlign::center, TextVAlign::top);
    errorLabel_->SetTextByID(ClanForm::ErrorKey(error));
    // The text stays for `kErrorSeconds`, then fades, and `HideError` runs when the fade is over.
    Timer::Once(kErrorSeconds,
                {this,
                 [this] {
                     if (errorLabel_) {
                         FadeToClear(*errorLabel_, {this, &ClanSettingsWindow::HideError});
                     }
                 }},
                "ShowInputError timer");
}

void ClanSettingsWindow::HideError() {
    errorLabel_->Remove();
    // Resetting the reference is what lets `ShowError` show the next error. It happens even in a
    // closed window, while the button is touched only in an open one.
    errorLabel_ = {};
    if (!closed()) {
        editClanButton_->SetActive(true, true);
    }
}

void ClanSettingsWindow::RemoveClanConfirm() {
    // Nothing is deleted yet: `RemoveClanAction` is handed to the confirmation window, which takes
    // the place of this one.
    Close();
    OpenWindow<Home::ConfirmWindow>(Localization::GetString("clan.remove.confirm.title"),
                                    Localization::GetString("clan.remove.confirm.text"),
                                    Action{this, &ClanSettingsWindow::RemoveClanAction});
}

void ClanSettingsWindow::RemoveClanAction() {
    Send<DeleteClan>()->onSuccess = {this, &ClanSettingsWindow::ClanDeleted};
}

void ClanSettingsWindow::ClanDeleted() {
    // By the time the server confirms, the player may be on another screen. Popping without this
    // test would take that one away instead.
    if (ScreenManager::Current<ClanScreen>()) {
        ScreenManager::instance().PopScreen();
    }
}

}  // namespace Tavro::UI

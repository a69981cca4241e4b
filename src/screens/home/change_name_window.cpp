/*
 * Runs a rename from the button to the server's answer. The button opens a keyboard, whose entered
 * name is checked for form and then sent as a command; success closes the window, while every
 * other answer ends in ShowResult. The button goes off when the keyboard opens and comes back
 * either on cancel or once a shown result has faded. Two guards keep the steps apart:
 * keyboardBusy_ for the keyboard, and a set resultLabel_ for the message.
 */
#include "screens/home/change_name_window.h"

#include <fmt/core.h>

#include "commands/player_commands.h"
#include "framework/localization.h"
#include "framework/timer.h"
#include "game/player/common_data.h"
#include "game/player/player_state.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/fades.h"
#include "rules/meta/player_names.h"
#include "ui/text/label.h"
#include "ui/text/markup.h"
#include "ui/text/simple_keyboard_controller.h"

namespace Tavro::UI::Home {
namespace {

constexpr Rgba kRefusedColor{1, 1, 0, 1};
constexpr Rgba kAcceptedColor{0.1529f, 1, 0, 1};

}  // namespace

ChangeNameWindow::ChangeNameWindow()
    : LargeTitledWindow("changeName.windows", Localization::GetString("changeName.windows.title"), 1, 0.45f) {
    nameLabel_ = Add<Label>({"nameLabel", "w:100%;h:0.1sh;m:-0.025sh;c:0sh;"}, ScreenHeight(0.066f),
                            TextAlign::center, TextVAlign::middle);
    changeButon_ =
        Add<LabelButton>({"changeButton", "b:0.02sh;c:0sh;z-index:10;"}, ButtonStyles::BlueButton(), 0.04f,
                         Localization::GetString("button.change"), false);
    changeButon_->SetAction({this, &ChangeNameWindow::TryRename});
    // The label gets its text only through this observer, so it follows a rename made while the
    // window is open.
    Player().Common->name.BindObserver(this, &ChangeNameWindow::NameChanged);
    OccupyHub();
}

void ChangeNameWindow::NameChanged(const std::string& name) {
    nameLabel_->SetText(Localization::GetFormatetString("changeName.name", LiteralText(name)));
}

void ChangeNameWindow::TryRename() {
    if (keyboardBusy_) {
        return;
    }
    const Ref<SimpleKeyboardController> keyboard =
        Make<SimpleKeyboardController>(Player().Common->name.value());
    keyboard->onEnter.Subscribe(this, &ChangeNameWindow::NameEntered);
    keyboard->onCanceled.Subscribe(this, &ChangeNameWindow::KeyboardCanceled);
    // The flag falls when the keyboard reports itself closed, not when a name is entered or
    // cancelled. A tap that comes between the two is dropped by the check at the top.
    keyboard->onClosed.Subscribe(this, [this] { keyboardBusy_ = false; });
    keyboard_ = keyboard;
    keyboardBusy_ = true;
    changeButon_->SetActive(false, true);
}

void ChangeNameWindow::KeyboardCanceled() {
    // Nothing was tried, so the player may try again at once.
    if (!closed()) {
        changeButon_->SetActive(true, true);
    }
}

void ChangeNameWindow::NameEntered(const std::string& name) {
    if (const ChangeNameResult form = CheckNameForm(name); form != ChangeNameResult::success) {
        return ShowResult(form);
    }
    const Ref<Rename> rename = Send<Rename>(name);
    rename->onSuccess = {this, [this] { Close(); }};
    // The server's refusal always has a reason: one that names none is no success.
    rename->onFailed = {
        this, [this](ChangeNameResult result) {
            ShowResult(result == ChangeNameResult::success ? ChangeNameResult::unknown : result);
        }};
    // A command that fails as a whole answers neither of the two.
    rename->onUndo.Subscribe(this, [this] { ShowResult(ChangeNameResult::unknown); });
}

void ChangeNameWindow::ShowResult(ChangeNameResult result) {
    // A result that comes while another is shown is dropped, so there is at most one label and one
    // timer, and the first message wins.
    if (closed() || resultLabel_) {
        return;
    }
    int number = static_cast<int>(result);
    // The server may name a reason that this build has no words for.
    if (!Localization::StringExists(fmt::format("changeName.result.{}", number))) {
        number = static_cast<int>(ChangeNameResult::unknown);
    }
    resultLabel_ = Add<Label>({"errorLabel", "m:0.04sh;c:0sh;w:1sh;color:#FF0000;z-index:7;"},
                              Font::Get("Roboto"), ScreenHeight(0.034f), TextAlign::center);
    resultLabel_->SetTextByID(fmt::format("changeName.result.{}", number));
    resultLabel_->SetColor(number != 0 ? kRefusedColor : kAcceptedColor);
    // The button stays off for these two seconds and for the fade after them, until HideResult.
    Timer::Once(kResultSeconds,
                {this,
                 [this] {
                     if (resultLabel_) {
                         FadeToClear(*resultLabel_, {this, &ChangeNameWindow::HideResult});
                     }
                 }},
                "ShowInputError timer");
}

// Clearing resultLabel_ is what lets ShowResult work again, so it must go together with giving the
// button back.
void ChangeNameWindow::HideResult() {
    if (closed()) {
        return;
    }
    resultLabel_->Remove();
    resultLabel_ = {};
    changeButon_->SetActive(true, true);
}

// May be called more than once: the first call drops the observer and the keyboard, and later ones
// return at once.
void ChangeNameWindow::Close() {
    if (closed()) {
        return;
    }
    Player().Common->name.RemoveObserver(this);
    // A name typed after the window has gone would rename the player unseen.
    if (const Ref<SimpleKeyboardController> keyboard = keyboard_.get()) {
        keyboard->Remove();
    }
    LargeTitledWindow::Close();
}

}  // namespace Tavro::UI::Home

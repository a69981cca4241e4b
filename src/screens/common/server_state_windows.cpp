/*
 * Builds the windows that tell the player why the game cannot go on with its server or its saved
 * data. ServerStateWindow gives them a common frame, a notice and an optional button, which the
 * derived constructors fill in. ServerUnreachable, ServerStarting, ServerFull and DiskFull also
 * record the open window, so that Implement opens no second one and CloseOpened can find the
 * first. Their timers repeat the retry while the window stays up, and Close drops the record and
 * cancels the timer.
 */
#include "screens/common/server_state_windows.h"

#include <fmt/core.h>

#include "framework/application.h"
#include "framework/localization.h"
#include "framework/timer.h"
#include "game_ui/buttons/label_button.h"
#include "screens/common/links.h"
#include "ui/environment.h"
#include "ui/text/label.h"
#include "ui/text/markup.h"

namespace Tavro::UI::Home {
namespace {

constexpr float kNoticeSize = 0.04f;
constexpr float kButtonText = 0.045f;
constexpr std::string_view kWideNotice = "size:100%;pixel-correction:0.1,0.03,0.13,0.03#sh;";

// Each is set by its window's constructor and cleared by its Close, and current() reads it. Being
// weak, they do not own the windows.
Weak<ServerUnreachable> openUnreachable;
Weak<ServerStarting> openStarting;
Weak<DiskFull> openDiskFull;
Weak<ServerFull> openServerFull;

}  // namespace

ServerStateWindow::ServerStateWindow(std::string_view windowName, std::string_view titleKey, float width,
                                     float height)
    : LargeTitledWindow(windowName, Localization::GetString(titleKey), width, height) {
    windowCanvas().Middle(ScreenHeight(-0.05f));
    RemoveCloseButton();
}

// Must run before notice() is used, since that dereferences the label created here.
void ServerStateWindow::AddNotice(std::string_view text, std::string_view style) {
    notice_ = Add<Label>({fmt::format("{} notice", windowName()), style}, Font::Get("Roboto"),
                         ScreenHeight(kNoticeSize), TextAlign::center, TextVAlign::middle);
    notice_->SetText(text);
}

void ServerStateWindow::AddButton(Placement placement, const RectedButtonStyle& style,
                                  std::string_view textKey, Action action) {
    button_ = Add<LabelButton>(placement, style, kButtonText, textKey, true);
    button_->SetAction(std::move(action), true);
}

void ServerStateWindow::AddRetryButton(Action retry) {
    AddButton({"retryButton", "c:0sh;b:0.025sh;z-index:10;"}, ButtonStyles::BlueButton(),
              "main.conenction.tryAgain", {this, [this, retry = std::move(retry)] {
                                               // Close is virtual, so in ServerUnreachable this
                                               // also clears the record of the open window and
                                               // cancels the timer. A retry that fails at once can
                                               // then open a fresh window through Implement, which
                                               // would otherwise find this one and do nothing.
                                               Close();
                                               retry();
                                           }});
}

void ServerUnreachable::Implement(Action retry) {
    // While a window is open the new retry is dropped, and the open window goes on with the one
    // that it was built with.
    if (!current()) {
        OpenWindow<ServerUnreachable>(std::move(retry));
    }
}

void ServerUnreachable::CloseOpened() {
    if (ServerUnreachable* open = current()) {
        open->Close();
    }
}

ServerUnreachable* ServerUnreachable::current() {
    return openUnreachable.get();
}

// The retry is needed twice: it is copied into retry_ for the timer here, and only afterwards is
// the parameter moved into the button. Moving it in the initializer would leave the button with a
// moved-from action.
ServerUnreachable::ServerUnreachable(Action retry)
    : ServerStateWindow("ServerUnreachable", "main.serverUnreachable.title", 0.95f, 0.5f), retry_(retry) {
    openUnreachable = this;
    AddNotice(Localization::GetString("main.serverUnreachable.message"), kWideNotice);
    AddRetryButton(std::move(retry));
    // The timer's retry leaves the window open, unlike the button's, so a failed attempt does not
    // make it flicker; success has to be followed by CloseOpened.
    timer_ = Timer::Repeat(kRetrySeconds, {this, [this] { retry_(); }}, "retryUnreachableTimer",
                           Environment::current());
}

void ServerUnreachable::Close() {
    // Only the recorded window may clear the record, so a repeated Close of an old one cannot make
    // a newer one look closed.
    if (openUnreachable.get() == this) {
        openUnreachable = {};
    }
    Timer::Cancel(timer_);
    ServerStateWindow::Close();
}

UnknownAccount::UnknownAccount(std::uint64_t userID, Action understood)
    : ServerStateWindow("UnknownAccount", "main.unknownAccount.title", 1.2f, 0.62f) {
    AddNotice(Localization::GetFormatetString("main.unknownAccount.message", std::to_string(userID)),
              "w:100%;h:100%;pixel-correction:0.1,0.03,0.13,0.03#sh;");
    AddButton({"okButton", "c:0sh;b:0.025sh;z-index:10;"}, ButtonStyles::BlueButton(), "button.ok",
              {this, [this, understood = std::move(understood)] {
                   Close();
                   understood();
               }});
}

// There is no timer here, so nothing is retried until the player taps the button.
NewPlayersLater::NewPlayersLater(Action retry)
    : ServerStateWindow("NewPlayersLater", "main.newPlayersLater.title", 0.95f, 0.5f) {
    AddNotice(Localization::GetString("main.newPlayersLater.message"), kWideNotice);
    AddRetryButton(std::move(retry));
}

void ServerStarting::Implement(Action retry) {
    if (!current()) {
        OpenWindow<ServerStarting>(std::move(retry));
    }
}

void ServerStarting::CloseOpened() {
    if (ServerStarting* open = current()) {
        open->Close();
    }
}

ServerStarting* ServerStarting::current() {
    return openStarting.get();
}

// No button is added, so button() stays null and the player has nothing to tap. The timer retries,
// and the window stays until Close is called from outside.
ServerStarting::ServerStarting(Action retry)
    : ServerStateWindow("ServerStarting", "main.serverStarting.title", 0.8f, 0.45f),
      retry_(std::move(retry)) {
    openStarting = this;
    AddNotice(Localization::GetString("main.serverStarting.message"),
              "w:100%;h:100%;pixel-correction:0.1,0.03,0.04,0.03#sh;");
    timer_ = Timer::Repeat(kRetrySeconds, {this, [this] { retry_(); }}, "retryConenctTimer",
                           Environment::current());
}

void ServerStarting::Close() {
    if (openStarting.get() == this) {
        openStarting = {};
    }
    Timer::Cancel(timer_);
    ServerStateWindow::Close();
}

void ServerFull::Implement(Action retry) {
    if (!current()) {
        OpenWindow<ServerFull>(std::move(retry));
    }
}

void ServerFull::CloseOpened() {
    if (ServerFull* open = current()) {
        open->Close();
    }
}

ServerFull* ServerFull::current() {
    return openServerFull.get();
}

// Works as ServerStarting does, with a timer and no button, but waits five seconds between tries
// instead of three.
ServerFull::ServerFull(Action retry)
    : ServerStateWindow("ServerFull", "main.serverFull.title", 0.95f, 0.5f), retry_(std::move(retry)) {
    openServerFull = this;
    AddNotice(Localization::GetString("main.serverFull.message"),
              "w:100%;h:100%;pixel-correction:0.1,0.03,0.04,0.03#sh;");
    timer_ = Timer::Repeat(kRetrySeconds, {this, [this] { retry_(); }}, "serverFullRetryTimer",
                           Environment::current());
}

void ServerFull::Close() {
    if (openServerFull.get() == this) {
        openServerFull = {};
    }
    Timer::Cancel(timer_);
    ServerStateWindow::Close();
}

void DiskFull::Implement(const std::string& folder, Action retry) {
    if (!current()) {
        OpenWindow<DiskFull>(folder, std::move(retry));
    }
}

void DiskFull::CloseOpened() {
    if (DiskFull* open = current()) {
        open->Close();
    }
}

DiskFull* DiskFull::current() {
    return openDiskFull.get();
}

// The folder chooses the text: an empty one gives the message about the server's disk, any other
// is named in the message about the local disk. It passes through LiteralText because it is a path
// and not text written with markup.
DiskFull::DiskFull(const std::string& folder, Action retry)
    : ServerStateWindow("DiskFull", "main.diskFull.title", 1.1f, 0.56f), retry_(std::move(retry)) {
    openDiskFull = this;
    AddNotice(folder.empty() ? Localization::GetString("main.diskFull.server")
                             : Localization::GetFormatetString("main.diskFull.local", LiteralText(folder)),
              "w:100%;h:100%;pixel-correction:0.1,0.03,0.04,0.03#sh;");
    // With an empty retry no timer is made, and as there is no button either, the window stays
    // until someone calls Close or CloseOpened.
    if (retry_) {
        timer_ = Timer::Repeat(kRetrySeconds, {this, [this] { retry_(); }}, "diskFullRetryTimer",
                               Environment::current());
    }
}

void DiskFull::Close() {
    if (openDiskFull.get() == this) {
        openDiskFull = {};
    }
    // The timer is null when the window was opened without a retry.
    if (timer_) {
        Timer::Cancel(timer_);
    }
    ServerStateWindow::Close();
}

// No record of the open window is kept here, so each call opens one.
void UpdateCheckWindow::Implement() {
    OpenWindow<UpdateCheckWindow>();
}

UpdateCheckWindow::UpdateCheckWindow()
    : ServerStateWindow("UpdateCheckWindow", "main.updateCheck.title", 1.4f, 0.66f) {
    // The whisper comes first, so that it fades in first.
    whisper_ = Add<Label>({"whisper", "w:100%;h:100%;c:0sh;m:0.06sh;color:#939393;"}, Font::Get("Roboto"),
                          ScreenHeight(0.038f), TextAlign::center, TextVAlign::middle);
    whisper_->SetTextByID("main.updateCheck.whisper");
    AddNotice(Localization::GetFormatetString("main.updateCheck.notice", std::string(Application::version())),
              "w:100%;h:100%;c:0sh;m:-0.09sh;");
    // This has to follow AddNotice, which creates the label.
    notice().SetLineHeight(2);
    AddButton({"updateButton", "w:0.42sh;c:0sh;b:0.025sh;z-index:10;"}, ButtonStyles::BlueButton(),
              "main.update", {this, [] { Links::Open(Links::storePage()); }});
}

ServerShotingdown::ServerShotingdown()
    : ServerStateWindow("ServerShotingsdown", "main.serverShotingdown.title", 0.95f, 0.5f) {
    AddNotice(Localization::GetString("main.serverShotingdown.message"), kWideNotice);
    // The button ends the application itself, so the window needs no Close of its own first.
    AddButton({"exitButton", "c:0sh;b:0.025sh;z-index:10;"}, ButtonStyles::RedButton(), "main.exit.leave",
              {this, [] { Application::Close(); }});
}

// The caller picks the notice by its text key, so the same window can report different outcomes.
// The key is looked up here, unlike the ready text that AddNotice takes.
SettingsDamaged::SettingsDamaged(std::string_view keptKey, Action understood)
    : ServerStateWindow("SettingsDamaged", "main.settingsDamaged.title", 1.1f, 0.56f) {
    AddNotice(Localization::GetString(keptKey), "w:100%;h:100%;pixel-correction:0.1,0.03,0.13,0.03#sh;");
    AddButton({"okButton", "c:0sh;b:0.025sh;z-index:10;"}, ButtonStyles::BlueButton(), "button.ok",
              {this, [this, understood = std::move(understood)] {
                   Close();
                   understood();
               }});
}

}  // namespace Tavro::UI::Home

/*
 * Builds the small question and notice windows on one base, which puts a message above its
 * buttons. Each derived constructor adds its buttons with a place and an action: a confirm window
 * wraps both so that one answer counts, a message window's button just closes it, and the exit
 * window's button closes the application.
 */
#include "screens/common/dialogs.h"

#include "framework/application.h"
#include "framework/localization.h"
#include "game_ui/buttons/label_button.h"
#include "ui/text/label.h"

namespace Tavro::UI::Home {

DialogWindow::DialogWindow(std::string_view windowName, std::string_view title, std::string_view message)
    : LargeTitledWindow(windowName, title, 1.05f, 0.5f) {
    Add<Label>({"messageLabel", "size:100%;pc:0,0.04#sh;c:0sh;m:-0.05sh;"}, Font::Get("Roboto"),
               ScreenHeight(0.04f), TextAlign::center, TextVAlign::middle)
        // With a filling, so that a message can colour a name.
        ->SetColorFilling()
        .SetText(message);
}

void DialogWindow::AddButton(std::string_view name, const RectedButtonStyle& style, std::string_view textKey,
                             float center, Action action) {
    const auto button =
        Add<LabelButton>({name, "w:0.42sh;h:0.15sh;b:0.025sh;z-index:10;"}, style, 0.045f, textKey, true);
    // An offset from the window's middle, negative to the left.
    button->Center(ScreenHeight(center));
    button->SetAction(std::move(action), true);
}

ConfirmWindow::ConfirmWindow(std::string_view title, std::string_view message, Action confirmAction,
                             Action cancelAction)
    : DialogWindow("ConfirmWindow", title, message) {
    // Buttons are 0.42 wide, so centres at -0.25 and 0.25 leave a gap of 0.08 between them.
    AddButton("confirm Button", ButtonStyles::GreenButton(), "button.confirm", -0.25f,
              CloseThen(std::move(confirmAction)));
    AddButton("cancel Button", ButtonStyles::RedButton(), "button.cancel", 0.25f,
              CloseThen(std::move(cancelAction)));
}

Action ConfirmWindow::CloseThen(Action action) {
    return {this, [this, action = std::move(action)] {
                // The other button can still be tapped while the window fades.
                if (!closed()) {
                    // Closing comes first, so the action can open another window. The guard needs
                    // closed() to be true from this call on, not just after the fade.
                    Close();
                    action();
                }
            }};
}

MessageWindow::MessageWindow(std::string_view title, std::string_view message)
    : DialogWindow("MessageWindow", title, message) {
    AddButton("okButton", ButtonStyles::RedButton(), "button.ok", 0, {this, &Window::Close});
}

// The base takes finished texts, so the keys are resolved here, while AddButton takes the key
// itself.
ExitWindow::ExitWindow()
    : DialogWindow("ExitWindow", Localization::GetString("main.exit"),
                   Localization::GetString("main.exit.notice")) {
    AddButton("exitButton", ButtonStyles::RedButton(), "main.exit.leave", 0,
              {this, [] { Application::Close(); }});
    OccupyHub();
}

}  // namespace Tavro::UI::Home

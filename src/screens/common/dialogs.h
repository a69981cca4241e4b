#pragma once

#include "game_ui/windows/large_titled_window.h"

namespace Tavro::UI {
struct RectedButtonStyle;
}

// Small questions and notices, shown with `OpenWindow`. Titles and messages are texts, not keys.
namespace Tavro::UI::Home {

/// A text above a row of buttons.
class DialogWindow : public LargeTitledWindow {
protected:
    DialogWindow(std::string_view windowName, std::string_view title, std::string_view message);

    /// `center` is in screen heights. The button works once.
    void AddButton(std::string_view name, const RectedButtonStyle& style, std::string_view textKey,
                   float center, Action action);
};

/// Either button closes it, and then runs its action. The back key and the cross run neither.
class ConfirmWindow final : public DialogWindow {
public:
    ConfirmWindow(std::string_view title, std::string_view message, Action confirmAction,
                  Action cancelAction = {});

private:
    Action CloseThen(Action action);
};

class MessageWindow final : public DialogWindow {
public:
    MessageWindow(std::string_view title, std::string_view message);
};

class ExitWindow final : public DialogWindow {
public:
    ExitWindow();
};

}  // namespace Tavro::UI::Home

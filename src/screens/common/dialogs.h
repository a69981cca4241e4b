#pragma once

#include "game_ui/windows/large_titled_window.h"

// Small questions and notices, shown with `OpenWindow`. Titles and messages are texts, not keys.
namespace Tavro::UI::Home {

/// Either button closes it, and then runs its action. The back key and the cross run neither.
class ConfirmWindow final : public LargeTitledWindow {
public:
    ConfirmWindow(std::string_view title, std::string_view message, Action confirmAction,
                  Action cancelAction = {});

private:
    Action CloseThen(Action action);
};

class MessageWindow final : public LargeTitledWindow {
public:
    MessageWindow(std::string_view title, std::string_view message);
};

class ExitWindow final : public LargeTitledWindow {
public:
    ExitWindow();
};

}  // namespace Tavro::UI::Home

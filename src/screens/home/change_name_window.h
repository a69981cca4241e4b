#pragma once

#include <string>

#include "game_ui/windows/large_titled_window.h"
#include "rules/meta/player_ids.h"

namespace YarroSDK::UI {
class SimpleKeyboardController;
}

namespace Tavro::UI {
class LabelButton;
}

namespace Tavro::UI::Home {

/// Lets the player choose another name: the change button opens the keyboard, a name of a bad form is
/// refused here, and any other goes to the server, whose acceptance closes the window. A refusal shows for
/// two seconds, and the button then works again. It holds the hub's one-window flag while open.
class ChangeNameWindow final : public LargeTitledWindow {
public:
    /// How long a result stays, in seconds.
    static constexpr float kResultSeconds = 2;

    ChangeNameWindow();

    void Close() override;

    LabelButton& changeButon() const { return *changeButon_; }
    /// Null while no result is shown.
    Label* resultLabel() const { return resultLabel_.get(); }
    bool keyboardBusy() const { return keyboardBusy_; }

private:
    void NameChanged(const std::string& name);
    void TryRename();
    void NameEntered(const std::string& name);
    void KeyboardCanceled();
    void ShowResult(ChangeNameResult result);
    void HideResult();

    Ref<Label> nameLabel_;
    Ref<LabelButton> changeButon_;
    Ref<Label> resultLabel_;
    Weak<SimpleKeyboardController> keyboard_;
    bool keyboardBusy_ = false;
};

}  // namespace Tavro::UI::Home

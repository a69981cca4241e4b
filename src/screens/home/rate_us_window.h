#pragma once

#include "game_ui/windows/large_titled_window.h"

namespace Tavro::UI {
class LabelButton;
}

namespace Tavro::UI::Home {

/// Asks the player to rate the game in the store. Rating ends the asking for good; any other way of closing
/// puts the next question off by more wins each time, and the preferences are saved either way. It holds the
/// hub's one-window flag while open.
class RateUsWindow final : public LargeTitledWindow {
public:
    RateUsWindow();

    LabelButton& rateButton() const { return *rateButton_; }

private:
    void OpenStore();
    void Closed(const WindowClosed& /*closed*/);

    Ref<LabelButton> rateButton_;
};

}  // namespace Tavro::UI::Home

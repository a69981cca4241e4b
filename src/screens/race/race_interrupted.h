#pragma once

#include "game_ui/windows/large_titled_window.h"

namespace Tavro::UI {
class LabelButton;
}

namespace Tavro::UI::Race {

/// Says why there is no race: the race server never answered, fell silent or is full. It has no cross and
/// ignores the back key: its one button leaves the race, which takes the window with it. Shown by `Appear`.
class RaceInterrupted final : public LargeTitledWindow {
public:
    /// `title` and `text` are shown as they are. `closeAction` runs once.
    RaceInterrupted(std::string_view title, std::string_view text, Action closeAction);

    void Appear() override;
    void Desappear() override;

    LabelButton& interruptButton() const { return *interruptButton_; }
    Label& notice() const { return *notice_; }

private:
    Ref<LabelButton> interruptButton_;
    Ref<Label> notice_;
};

}  // namespace Tavro::UI::Race

#pragma once

#include "game_ui/windows/large_titled_window.h"

namespace Tavro::UI {
class LabelButton;
}

namespace Tavro::UI::SeasonPass {

/// The warning before a player without the pass ends a season in which `rewardsCount` stages were reached.
/// Its button goes on; closing it otherwise ends nothing.
class LastChanse final : public LargeTitledWindow {
public:
    LastChanse(int rewardsCount, Action onContinue);

    void Appear() override;
    void Desappear() override;

private:
    void Continue();

    Action onContinue_;
    Ref<Label> textLabel_;
    Ref<LabelButton> buttonContinue_;
};

}  // namespace Tavro::UI::SeasonPass

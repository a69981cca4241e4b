#pragma once

#include "game/player/personal_quests.h"
#include "screens/rewards/chest_windows/crate_window.h"

namespace Tavro::UI {
class LabelButton;
}

namespace Tavro::UI::Home::Windows::Chests {

/// The chest of one stage of the quest box: a button to take it, or a panel that says how much quest progress
/// is still missing, or that it was taken. It reads the stage once, and shows itself.
class QuestCrateWindow final : public CrateWindow {
public:
    explicit QuestCrateWindow(QuestBoxStage& stage);

    void Appear() override;
    void Desappear() override;

    /// Null unless the stage was available.
    LabelButton* takeButton() const { return takeButton_.get(); }

private:
    void CreatePanel(std::string_view style);
    void Take();

    Ref<QuestBoxStage> stage_;
    Ref<TexturedRect> deskRect_;
    Ref<Label> deskTitle_;
    Ref<Label> unableDesk_;
    Ref<LabelButton> takeButton_;
};

}  // namespace Tavro::UI::Home::Windows::Chests

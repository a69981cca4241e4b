#pragma once

#include <cstdint>

#include "game_ui/windows/large_titled_window.h"
#include "rules/meta/clan_ids.h"

namespace Tavro {
struct ClanFullData;
}

namespace Tavro::UI {

class ClanEmblemButton;
class InputTextBlock;
class LabelButton;
template <class TValue>
class SliderBox;
namespace Helpers {
class WaitingIcon;
}

/// Where the head of a clan changes its name, description, privacy and least rating, and deletes a clan of
/// which they are the only member. It loads the clan's settings when it opens, turns bad texts down itself
/// and sends the rest; a spinner, then a tick or an error, follows. A threshold or privacy that the pickers
/// do not list is shown as the nearest one they do, so that what is saved is always a valid choice.
class ClanSettingsWindow final : public LargeTitledWindow {
public:
    /// How long an error stays, in seconds.
    static constexpr float kErrorSeconds = 3;

    explicit ClanSettingsWindow(std::uint64_t clanID);

    void Appear() override;

    std::uint64_t clanID() const { return clanID_; }
    InputTextBlock& nameInput() const { return *clanName_Input_; }
    InputTextBlock& descriptionInput() const { return *clanDesc_Input_; }
    SliderBox<ClanPrivacy>& privacySlider() const { return *privacySlider_; }
    SliderBox<int>& ratingSlider() const { return *ratingSlider_; }
    LabelButton& saveButton() const { return *editClanButton_; }
    LabelButton& removeButton() const { return *removeClanButton_; }

private:
    void CreateClanForm();
    void CreateSliders();
    void CreateButtons();
    void GetData();
    void ClanDataCallBack(const ClanFullData& clan);
    void EditClanAction();
    void ShowError(ClanSaveError error);
    void HideError();
    void ActivateForm(bool active);
    void EditSaveSuccess();
    void EditSaveFailed(ClanSaveError error);
    void StopWaiting(Action afterFade);
    void RemoveClanConfirm();
    void RemoveClanAction();
    void ClanDeleted();

    std::uint64_t clanID_;
    Ref<InputTextBlock> clanName_Input_;
    Ref<InputTextBlock> clanDesc_Input_;
    Ref<ClanEmblemButton> clanEmblem_;
    Ref<SliderBox<ClanPrivacy>> privacySlider_;
    Ref<SliderBox<int>> ratingSlider_;
    Ref<LabelButton> editClanButton_;
    Ref<LabelButton> removeClanButton_;
    Ref<Label> errorLabel_;
    Ref<Helpers::WaitingIcon> waitingIcon_;
    Ref<TexturedRect> successMark_;
};

}  // namespace Tavro::UI

#pragma once

#include "game_ui/stack/screen.h"
#include "rules/meta/clan_ids.h"

namespace YarroSDK::UI {
class Label;
class TexturedRect;
}  // namespace YarroSDK::UI

namespace Tavro::UI {

class Block;
class ClanEmblemButton;
class IconedLabelButton;
class InputTextBlock;
class ReccomendClansBlock;
class SubBlock;
template <class TValue>
class SliderBox;

/// The clan screen of a player in no clan: a form to found one on the left, clans to join on the right.
/// Founding costs silver, which is taken when the player asks; a refusal gives it back. While a request is on
/// its way further taps on the button are ignored, so that nobody pays twice.
class NoClanScreen final : public CanvasScreen {
public:
    static constexpr int createClanCost = 1000;
    /// How long an error stays, in seconds.
    static constexpr float kErrorSeconds = 3;

    NoClanScreen();

    InputTextBlock& nameInput() const { return *clanName_Input_; }
    InputTextBlock& descriptionInput() const { return *clanDesc_Input_; }
    SliderBox<ClanPrivacy>& privacySlider() const { return *clanPrivacy_; }
    SliderBox<int>& ratingSlider() const { return *MinRating_; }
    ReccomendClansBlock& reccomendClansBlock() const { return *reccomendClansBlock_; }
    /// Null once a clan has been founded.
    IconedLabelButton* createClanButton() const { return createClanButton_.get(); }

private:
    void CreateForm();
    void CreateFormFields();
    void CreateButton();
    void CreateClanAction();
    void ShowInputError(ClanSaveError error);
    void HideInputError();
    void EditSaveSuccess();
    void EditSaveFailed(ClanSaveError error);

    Ref<Rect> mainBlock_;
    Ref<Block> clanBlock_;
    Ref<SubBlock> subBlock_createClanForm_;
    Ref<TexturedRect> verticalDividerLine_;
    std::vector<Ref<Label>> captions_;
    Ref<InputTextBlock> clanName_Input_;
    Ref<InputTextBlock> clanDesc_Input_;
    Ref<ClanEmblemButton> clanEmblem_;
    Ref<SliderBox<ClanPrivacy>> clanPrivacy_;
    Ref<SliderBox<int>> MinRating_;
    Ref<IconedLabelButton> createClanButton_;
    Ref<ReccomendClansBlock> reccomendClansBlock_;
    Ref<Label> errorLabel_;
    bool creating_ = false;
};

}  // namespace Tavro::UI

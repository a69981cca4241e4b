/*
 * Builds the player's tuning plate and links its parts: card slots, section menu, deck presets and
 * car figures. A choice in the menu goes through ChangeSection to the slots and then to the
 * owner's action. A choice of preset only sends a command, and the preset column and the figures
 * follow by observing the active deck. Appear and Desappear are passed on to each part by name.
 */
#include "screens/common/deck/player_tuning_sections.h"

#include "commands/card_commands.h"
#include "framework/localization.h"
#include "game/player/cars_collection.h"
#include "game/player/player_state.h"
#include "screens/common/deck/car_state_block.h"
#include "screens/common/deck/deck_selector.h"
#include "screens/common/deck/tuning_card_slot.h"
#include "screens/common/deck/tuning_menu.h"

namespace Tavro::UI {
namespace {

// Columns are counted from the first one, so the second lies at -0.3575 + 0.239 = -0.1185.
constexpr SlotsGrid::Spacing kSlotSpacing{
    .firstColumn = -0.3575f, .columnStep = 0.239f, .upperRow = -0.131f, .lowerRow = 0.163f};

}  // namespace

// There must be an active car by now, as it is read without a check.
TuningSlotsBlock::TuningSlotsBlock(int section, Action changeSlotAction)
    : TuningSlotsBlock(section, std::move(changeSlotAction),
                       Player().Cars->activeCar.value()->carPrefab.slotsCount) {}

TuningSlotsBlock::TuningSlotsBlock(int section, Action changeSlotAction, int equipmentSlots)
    : SubBlock(Localization::GetString(TuningSections::TitleKey(section)), 0.973f, 0.641f),
      changeSlotAction_(std::move(changeSlotAction)),
      equipmentSlots_(equipmentSlots) {
    SetName("SubBlock: " + TuningSections::TitleKey(section));
    // MakeSlot reads the slot action and the number of equipment slots, so both are set in the
    // initializer list, before the grid receives the function.
    grid_ = Add<SlotsGrid>({}, kSlotSpacing, [this](DeckSlot slot) { return MakeSlot(slot); });
    if (section != 0) {
        grid_->ChangeSlotsBlock(section);
    }
}

// The action is copied and not moved, because each slot that is made needs its own. The last
// argument is true for a slot that the car does not have.
Ref<SlotTile> TuningSlotsBlock::MakeSlot(DeckSlot slot) {
    return Make<TuningCardSlot>(slot, changeSlotAction_, !HasSlot(equipmentSlots_, slot));
}

void TuningSlotsBlock::ChangeSlotsBlock(int section) {
    // Name and title are changed in the callback, so they change when the grid runs it and not
    // already at this call.
    grid_->ChangeSlotsBlock(section,
                            {this, [this, section] {
                                 SetName("SubBlock: " + TuningSections::TitleKey(section));
                                 ChangeTitle(Localization::GetString(TuningSections::TitleKey(section)));
                             }});
}

void TuningSlotsBlock::SetDeck(const Ref<Deck>& deck) {
    for (const Ref<SlotTile>& tile : grid_->tiles()) {
        // The grid knows its tiles only by their base type, and a tile of another kind is passed
        // over.
        if (auto* slot = dynamic_cast<TuningCardSlot*>(tile.get())) {
            slot->SetCustomDeck(deck);
        }
    }
}

void TuningSlotsBlock::Appear() {
    SubBlock::Appear();
    grid_->Appear();
}

void TuningSlotsBlock::Desappear() {
    SubBlock::Desappear();
    grid_->Desappear();
}

PlayerTuningSections::PlayerTuningSections(Element& holder, Action changeSectionAction,
                                           Action changeSlotAction)
    : TuningSections(holder), changeSectionAction_(std::move(changeSectionAction)) {
    tuningBlock_ = holder.Add<Block>({"Block", "left:0.012sh;top:0.0042sh;z-index:2;"},
                                     Localization::GetString("tuning.title"), 1.045f, 0.834f);
    tuningSubBlock_ = tuningBlock_->Add<TuningSlotsBlock>({}, 0, std::move(changeSlotAction));
    tuningSubBlock_->Style("r:0.008sh;b:0.007sh;color:#fff0;");
    tuningMenu_ = tuningBlock_->Add<TuningMenu>({}, Handler<int>(this, &PlayerTuningSections::ChangeSection));
    tuningMenu_->Center(ScreenHeight(0.03f));
    tuningMenu_->SetPlayerTuningMode();
    presetMenu_ =
        tuningBlock_->Add<DeckSelector>({}, Handler<int>(this, &PlayerTuningSections::ChangePreset));
    stateBlock_ = tuningBlock_->Add<TuningStateBlock>({});
}

void PlayerTuningSections::ChangePreset(int preset) {
    Send<ChangeActiveDeck>(preset);
}

void PlayerTuningSections::ChangeSection(int section) {
    TuningSections::ChangeSection(section);
    // Any section other than 1 shows the slots of section 0, so the grid is never asked for a
    // third block.
    tuningSubBlock_->ChangeSlotsBlock(section == 1 ? 1 : 0);
    // This comes last, when the base class and the slots have already been told of the new
    // section. The action may be empty.
    if (changeSectionAction_) {
        changeSectionAction_();
    }
}

void PlayerTuningSections::Appear() {
    TuningSections::Appear();
    tuningBlock_->Appear();
    tuningSubBlock_->Appear();
    tuningMenu_->Appear();
    presetMenu_->Appear();
    stateBlock_->Appear();
}

void PlayerTuningSections::Desappear() {
    TuningSections::Desappear();
    tuningBlock_->Desappear();
    tuningSubBlock_->Desappear();
    tuningMenu_->Desappear();
    presetMenu_->Desappear();
    stateBlock_->Desappear();
}

}  // namespace Tavro::UI

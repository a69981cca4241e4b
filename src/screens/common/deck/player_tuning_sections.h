#pragma once

#include "game_ui/windows/canvas.h"
#include "screens/common/deck/tuning_sections.h"

namespace Tavro {
class Deck;
}

namespace Tavro::UI {

class DeckSelector;
class TuningMenu;
class TuningStateBlock;

/// The titled plate of one section's slots of the active deck.
class TuningSlotsBlock final : public SubBlock {
public:
    /// The active car's equipment slots are counted now; the block does not follow a change of car.
    TuningSlotsBlock(int section, Action changeSlotAction);
    /// For a car with that many equipment slots.
    TuningSlotsBlock(int section, Action changeSlotAction, int equipmentSlots);

    void ChangeSlotsBlock(int section);
    /// Shows that deck in every slot, and drops register nothing. Slots built later show the active deck.
    void SetDeck(const Ref<Deck>& deck);

    SlotsGrid& grid() const { return *grid_; }

    void Appear() override;
    void Desappear() override;

private:
    Ref<SlotTile> MakeSlot(DeckSlot slot);

    Action changeSlotAction_;
    int equipmentSlots_;
    Ref<SlotsGrid> grid_;
};

/// The player's own deck on the tuning screen: slots, section switch, deck presets and the car's figures.
class PlayerTuningSections final : public TuningSections {
public:
    /// `changeSectionAction` runs after every change of section, `changeSlotAction` after every change of a
    /// slot's card.
    PlayerTuningSections(Element& holder, Action changeSectionAction, Action changeSlotAction);

    void ChangeSection(int section) override;
    void Appear();
    void Desappear();

    Block& block() const { return *tuningBlock_; }
    TuningSlotsBlock& slotsBlock() const { return *tuningSubBlock_; }
    TuningMenu& menu() const { return *tuningMenu_; }
    DeckSelector& presetMenu() const { return *presetMenu_; }
    TuningStateBlock& stateBlock() const { return *stateBlock_; }

private:
    void ChangePreset(int preset);

    Ref<Block> tuningBlock_;
    Ref<TuningSlotsBlock> tuningSubBlock_;
    Ref<TuningMenu> tuningMenu_;
    Ref<DeckSelector> presetMenu_;
    Ref<TuningStateBlock> stateBlock_;
    Action changeSectionAction_;
};

}  // namespace Tavro::UI

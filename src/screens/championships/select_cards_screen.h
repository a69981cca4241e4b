#pragma once

#include "game_ui/stack/screen.h"
#include "screens/common/deck/tuning_sections.h"

namespace Tavro {
class Deck;
class PlayerCarData;
}  // namespace Tavro

namespace Tavro::UI {
class Block;
class OwnedDetailsList;
class TuningMenu;
class TuningSlotsBlock;
}  // namespace Tavro::UI

namespace Tavro::UI::Events {

/// A deck to fit for one car, apart from the tuning screen: the slots of one section at a time, limited to
/// the car's equipment slots, with the section switch. Every such view shows one deck, which starts as the
/// player's active deck; drops on its slots change nothing.
class CustomTuningSections final : public TuningSections {
public:
    /// `changeSectionAction` runs after every change of section.
    CustomTuningSections(Element& holder, const PlayerCarData& car, Action changeSectionAction);

    /// The deck that every such view shows. The player's active deck, until that has gone.
    static Ref<Deck> CustomDeck();

    void ChangeSection(int section) override;
    void Appear();
    void Desappear();

    Block& block() const { return *tuningBlock_; }
    TuningSlotsBlock& slotsBlock() const { return *tuningSubBlock_; }
    TuningMenu& menu() const { return *tuningMenu_; }

private:
    Ref<Block> tuningBlock_;
    Ref<TuningSlotsBlock> tuningSubBlock_;
    Ref<TuningMenu> tuningMenu_;
    Action changeSectionAction_;
};

/// The deck of `CustomTuningSections` on the left and its spare cards on the right, for one car.
class SelectCardsScreen final : public CanvasScreen {
public:
    explicit SelectCardsScreen(const PlayerCarData& car);

    void Appear() override;
    void Desappear() override;
    void Remove() override;

    CustomTuningSections& sections() const { return *sections_; }
    OwnedDetailsList& sparesBlock() const { return *sparesBlock_; }

private:
    void SectionChanged();

    Ref<Rect> mainBlock_;
    Ref<CustomTuningSections> sections_;
    Ref<OwnedDetailsList> sparesBlock_;
};

}  // namespace Tavro::UI::Events

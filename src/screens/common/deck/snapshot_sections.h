#pragma once

#include "screens/common/deck/tuning_sections.h"

namespace Tavro {
struct DeckSnapshot;
}  // namespace Tavro

namespace Tavro::UI {

class TuningMenu;

/// Another player's deck, to look at only. Equipment beyond the car's `slotsCount` shows as empty slots.
class SnapshotSections : public TuningSections {
public:
    void ChangeSection(int section) override;
    void Appear();
    void Desappear();

    SlotsGrid& slotBlock() const { return *slotBlock_; }
    TuningMenu& menu() const { return *menu_; }

protected:
    struct Look;

    SnapshotSections(const Look& look, const DeckSnapshot& deckSnapshot, int slotsCount, Element& holder);

private:
    Ref<TuningMenu> menu_;
    Ref<SlotsGrid> slotBlock_;
};

/// In a player's profile.
class SmallTuningInfo final : public SnapshotSections {
public:
    SmallTuningInfo(const DeckSnapshot& deckSnapshot, int slotsCount, Element& holder);

private:
    static const Look kLook;
};

/// After a race, at full size.
class OpponentTuningSections final : public SnapshotSections {
public:
    OpponentTuningSections(const DeckSnapshot& deckSnapshot, int slotsCount, Element& holder);

private:
    static const Look kLook;
};

}  // namespace Tavro::UI

/*
 * Shows a fixed copy of another player's deck in one of two sizes. A Look holds what differs
 * between them, and each derived class only passes its own to the shared constructor. That
 * constructor makes the section menu and a grid with a function that turns a slot into a tile,
 * either a card or an empty place. The menu reports to ChangeSection, which has the grid show the
 * other block of slots.
 */
#include "screens/common/deck/snapshot_sections.h"

#include "rules/cards/deck_snapshot.h"
#include "screens/common/cards/detail_card.h"
#include "screens/common/deck/tuning_menu.h"
#include "ui/sprites/atlas.h"

namespace Tavro::UI {

// The menu style is held by reference and the texts as views, so whatever they refer to must live
// as long as the look does.
struct SnapshotSections::Look {
    const TuningMenu::UIStyle& menu;
    std::string_view grid;
    SlotsGrid::Spacing spacing;
    std::string_view tile;
    /// Small cards and empty slots, as a profile shows them; else those of a race's result.
    bool small;
};

namespace {

/// One slot of a deck that cannot be changed.
class SnapshotTile final : public SlotTile {
public:
    // Exactly one of the three members is made and the other two stay null. The default card is
    // tested first, as it means an empty slot in both sizes.
    SnapshotTile(DeckSlot slot, CardInfo card, bool small) {
        SetName("SmallCardSlot");
        if (isDefaultCard(card.id)) {
            empty_ = Add<EmptySlot>({}, slot, false, small ? 0.8f : 1.0f);
            empty_->Style(small ? "middle:0.005sh;center:0sh;w:0.204sh;h:0.222sh;"
                                : "middle:0.006sh;center:0sh;h:0.286sh;");
        } else if (small) {
            smallCard_ = Add<SmallDetailCard>({}, card.id, card.level);
            smallCard_->Style("middle:0.019sh;center:0.001sh;");
        } else {
            card_ = Add<OpDetailCard>({}, card.id, card.level);
            card_->Style("middle:0.005sh;center:0sh;");
        }
    }

    // All three members are passed on, so the tile need not remember which one it holds.
    void Appear() override { AppearAll(empty_, smallCard_, card_); }
    void Desappear() override { DesappearAll(empty_, smallCard_, card_); }

private:
    Ref<EmptySlot> empty_;
    Ref<SmallDetailCard> smallCard_;
    Ref<OpDetailCard> card_;
};

/// Equipment beyond the car's slots is not on the car, whatever the snapshot says.
CardInfo CardOfSlot(const DeckSnapshot& deck, int slotsCount, DeckSlot slot) {
    // With a slotsCount of 2 the last slot let through is one value above equipment_1. With 0 the
    // limit lies just below equipment_1, so all equipment is empty while slots of lower value
    // still show their cards.
    if (static_cast<int>(slot) > slotsCount + static_cast<int>(DeckSlot::equipment_1) - 1) {
        return {};
    }
    return deck[slot];
}

}  // namespace

SnapshotSections::SnapshotSections(const Look& look, const DeckSnapshot& deckSnapshot, int slotsCount,
                                   Element& holder)
    : TuningSections(holder) {
    if (!Atlas::ContainsAtlas("tuning")) {
        // A profile can open before the garage has ever loaded its sprites; the lock is kept.
        Atlas::LockTemporary("textures/gui/atlas/tuning/", "tuning");
    }
    menu_ = holder.Add<TuningMenu>({}, Handler<int>(this, &SnapshotSections::ChangeSection), look.menu);
    const bool small = look.small;
    // The grid keeps this function for tiles that it builds later, so the function owns copies of
    // the snapshot and of the tile style and does not refer to the constructor's arguments.
    slotBlock_ = holder.Add<SlotsGrid>(
        {}, look.spacing, [small, deckSnapshot, slotsCount, tile = std::string(look.tile)](DeckSlot slot) {
            Ref<SlotTile> made = Make<SnapshotTile>(slot, CardOfSlot(deckSnapshot, slotsCount, slot), small);
            made->Style(tile);
            return made;
        });
    slotBlock_->SetName(small ? "SmallSlotsBlock" : "SlotsBlock").Style(look.grid);
}

void SnapshotSections::ChangeSection(int section) {
    TuningSections::ChangeSection(section);
    // Any other section reaches only the base class, and the grid keeps the block that it shows.
    if (section == 0 || section == 1) {
        slotBlock_->ChangeSlotsBlock(section);
    }
}

void SnapshotSections::Appear() {
    TuningSections::Appear();
    slotBlock_->Appear();
    menu_->Appear();
}

void SnapshotSections::Desappear() {
    TuningSections::Desappear();
    slotBlock_->Desappear();
    menu_->Desappear();
}

// The first three columns lie at -0.2775, -0.0925 and 0.0925, and the two rows lie equally far
// above and below the middle.
const SnapshotSections::Look SmallTuningInfo::kLook{
    .menu = TuningMenu::UIStyle::small,
    .grid = "w:100%;h:0.42sh;b:0sh;c:0sh;",
    .spacing = {.firstColumn = -0.2775f, .columnStep = 0.185f, .upperRow = -0.102f, .lowerRow = 0.102f},
    .tile = "width:0.21sh;height:0.24sh;",
    .small = true,
};

SmallTuningInfo::SmallTuningInfo(const DeckSnapshot& deckSnapshot, int slotsCount, Element& holder)
    : SnapshotSections(kLook, deckSnapshot, slotsCount, holder) {}

// The spacing has the same four numbers as kSlotSpacing for the player's own slots; a change to
// one alone makes the two grids differ.
const SnapshotSections::Look OpponentTuningSections::kLook{
    .menu = TuningMenu::UIStyle::regular,
    .grid = "w:100%;h:0.64sh;b:0sh;c:0sh;",
    .spacing = {.firstColumn = -0.3575f, .columnStep = 0.239f, .upperRow = -0.131f, .lowerRow = 0.163f},
    .tile = "w:0.258sh;h:0.303sh;",
    .small = false,
};

OpponentTuningSections::OpponentTuningSections(const DeckSnapshot& deckSnapshot, int slotsCount,
                                               Element& holder)
    : SnapshotSections(kLook, deckSnapshot, slotsCount, holder) {}

}  // namespace Tavro::UI

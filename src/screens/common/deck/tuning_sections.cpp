/*
 * Holds what the views of a deck share: which section a card or slot belongs to, which ids count
 * as stock parts, the empty tile, and the grid that lays out a section's tiles. The grid gets its
 * tiles from a function its owner supplies and knows them just as SlotTile. A change of section
 * fades the old tiles at once and leaves the swap to a timer, which reads tiles_ and fades_ as
 * they are when it fires.
 */
#include "screens/common/deck/tuning_sections.h"

#include <fmt/core.h>

#include "framework/timer.h"
#include "game_ui/fades.h"
#include "rules/cards/card_prefab.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/textured_rect.h"

namespace Tavro::UI {
namespace {

/// A grid fades its tiles out before it shows the next section's.
constexpr float kChangeSeconds = 0.25f;
// The icon of a locked slot stops at this opacity when it appears, where an open slot's goes to 1.
constexpr float kLockedIconOpacity = 0.35f;
/// Over a locked slot; it comes and goes with the tile.
constexpr Rgba kLockedShade{0, 0, 0, 0.533f};

// These are sprite names in the atlas, and their spelling need not follow the enum's, as with
// suspention. Slots without a case of their own share the last icon.
const char* SlotIconName(DeckSlot slot) {
    switch (slot) {
        case DeckSlot::engine: return "cardslot.icon.engine";
        case DeckSlot::receiver: return "cardslot.icon.reciever";
        case DeckSlot::collector: return "cardslot.icon.collector";
        case DeckSlot::compressor: return "cardslot.icon.compressor";
        case DeckSlot::nitro: return "cardslot.icon.nitro";
        case DeckSlot::tires: return "cardslot.icon.tires";
        case DeckSlot::suspention: return "cardslot.icon.suspension";
        case DeckSlot::transmission: return "cardslot.icon.transmission";
        default: return "cardslot.icon.additionally";
    }
}

}  // namespace

int TuningSections::SectionOf(const CardPrefab& card) {
    return card.isEquipment() ? 1 : 0;
}

std::span<const DeckSlot> TuningSections::SlotsOf(int section) {
    // Any number but 1 gives the basic slots, so a wrong section is not reported.
    if (section == 1) {
        return kEquipmentSlots;
    }
    return kBasicSlots;
}

std::string TuningSections::TitleKey(int section) {
    return fmt::format("tuning.section.{}", section);
}

bool isDefaultCard(CardID card) {
    using enum CardID;
    // The ids are listed one by one, so a new stock part has to be added here to count as an empty
    // slot.
    return card == none || card == engine_default || card == nitroSystem_default || card == tires_default ||
           card == suspention_default || card == transmission_default;
}

bool HasSlot(int slotsCount, DeckSlot slot) {
    // Basic slots are there whatever the count. Equipment slots are numbered from equipment_1, so
    // their enum values must run on without gaps: with a count of 2, distances 0 and 1 pass and 2
    // fails.
    return !IsEquipment(slot) ||
           static_cast<int>(slot) - static_cast<int>(DeckSlot::equipment_1) < slotsCount;
}

EmptySlot::EmptySlot(DeckSlot deckSlot, bool locked, float iconFactor)
    : Panel(ScreenHeight(0.02037037f)), locked_(locked) {
    const Atlas& tuning = Atlas::Get("tuning");
    SetSprite(tuning[locked ? "tuning.emptyslot.border.blocked" : "tuning.emptyslot.border"], 22);
    SetName("EmptySlot").Style("w:0.258sh;h:0.316sh;color:#fff0;");
    icon_ = Add<TexturedRect>({"Icon", "center:0sh;middle:0sh;color:#fff0;"},
                              tuning[SlotIconName(deckSlot)] * iconFactor);
    if (locked) {
        dark_ = Add<TexturedRect>({"dark", "size:100%;pc:0.006#sh;color:#0000;z-index:2;"});
        lockedIcon_ = Add<TexturedRect>({"lockedIcon", "r:0.025sh;t:0.0225sh;color:#fff0;z-index:3;"},
                                        Atlas::Get("cards")["card.icon.locked"]);
    }
}

void EmptySlot::Appear() {
    TintIn(*this);
    icon_->Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Opacity(locked_ ? kLockedIconOpacity : 1));
    // The shade and the lock are made together, so testing one covers both.
    if (lockedIcon_) {
        TintIn(*dark_, kLockedShade);
        TintIn(*lockedIcon_);
    }
}

void EmptySlot::Desappear() {
    TintOut(*this);
    icon_->Animate(kFadeSeconds, CurvePrefab::smoothStart, Anim::Opacity(0));
    if (lockedIcon_) {
        // Fades to the same black at zero alpha, so that just the opacity changes.
        TintOut(*dark_, WithAlpha(kLockedShade, 0));
        TintOut(*lockedIcon_);
    }
}

SlotsGrid::SlotsGrid(Spacing spacing, MakeTile makeTile) : spacing_(spacing), makeTile_(std::move(makeTile)) {
    SetName("SlotsGrid").Style("size:100%;");
    // Calls makeTile_ at once, so whatever that function uses must be ready before the grid is
    // made.
    FillSlots(0);
}

void SlotsGrid::FillSlots(int section) {
    section_ = section;
    const std::span<const DeckSlot> slots = TuningSections::SlotsOf(section);
    // Adds to tiles_ without clearing it, so the caller must empty it first. Slots past the eighth
    // get no tile.
    for (std::size_t i = 0; i < slots.size() && i < kTilesPerGrid; ++i) {
        const Ref<SlotTile> tile = makeTile_(slots[i]);
        // For i = 5 the column is 1 and the row the lower one, so the tile's centre is at
        // firstColumn plus one columnStep.
        const float column = static_cast<float>(i % kColumns);
        tile->Center(ScreenHeight(spacing_.firstColumn + column * spacing_.columnStep));
        tile->Middle(ScreenHeight(i < kColumns ? spacing_.upperRow : spacing_.lowerRow));
        Append(*tile);
        tiles_.push_back(tile);
    }
}

void SlotsGrid::ChangeSlotsBlock(int section, Action changed) {
    // The old tiles stay in tiles_, and section() keeps its old value, until the timer fires.
    for (const Ref<SlotTile>& tile : tiles_) {
        tile->Desappear();
    }
    // A second change within the fade rebuilds twice; each rebuild clears whatever tiles there are.
    changeTimer_ = Timer::Once(kChangeSeconds,
                               {this,
                                [this, section, changed = std::move(changed)] {
                                    // Remove cancels just the timer held in changeTimer_, which is
                                    // the latest; one from an earlier change can still fire after
                                    // the grid is removed.
                                    if (removed()) {
                                        return;
                                    }
                                    for (const Ref<SlotTile>& tile : tiles_) {
                                        tile->Remove();
                                    }
                                    tiles_.clear();
                                    FillSlots(section);
                                    // Runs when tiles() already holds the new section's tiles, but
                                    // before they are shown.
                                    if (changed) {
                                        changed();
                                    }
                                    // The grid may have been hidden during the wait. The new tiles
                                    // then stay unseen until the next Appear.
                                    if (fades_.shown()) {
                                        for (const Ref<SlotTile>& tile : tiles_) {
                                            tile->Appear();
                                        }
                                    }
                                }},
                               "SparePartSlotsBlock.ChangeSlotsBlock TIMER");
}

void SlotsGrid::Appear() {
    // Records that the grid is shown, which a pending change of section reads when it fires.
    fades_.Appear();
    for (const Ref<SlotTile>& tile : tiles_) {
        tile->Appear();
    }
}

void SlotsGrid::Desappear() {
    fades_.Desappear();
    for (const Ref<SlotTile>& tile : tiles_) {
        tile->Desappear();
    }
}

void SlotsGrid::Remove() {
    Timer::Cancel(changeTimer_);
    Rect::Remove();
}

}  // namespace Tavro::UI

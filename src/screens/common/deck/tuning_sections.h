#pragma once

#include <functional>
#include <span>
#include <vector>

#include "game_ui/fade_group.h"
#include "rules/cards/card_ids.h"
#include "ui/sprites/sliced_images.h"
#include "ui/sprites/textured_rect.h"

namespace YarroSDK {
class Timer;
}

namespace Tavro {
struct CardPrefab;
}

namespace Tavro::UI {

/// The base of every view of a deck, which shows one section at a time: 0 the basic parts, 1 the equipment.
/// It builds its elements into a holder, and is removed with it.
class TuningSections : public Object {
public:
    static constexpr int kSectionCount = 2;

    static int SectionOf(const CardPrefab& card);
    static std::span<const DeckSlot> SlotsOf(int section);
    static std::string TitleKey(int section);

    virtual void ChangeSection(int section) { currentSection_ = section; }
    int currentSection() const { return currentSection_; }

    void Appear() { fades.Appear(); }
    void Desappear() { fades.Desappear(); }

protected:
    explicit TuningSections(Element& holder) { holder.Own(*this); }

    FadeGroup fades;

private:
    int currentSection_ = 0;
};

/// Whether the id is no card or a stock part: what a deck shows as an empty slot.
bool isDefaultCard(CardID card);
/// Whether a car with that many equipment slots has this one.
bool HasSlot(int slotsCount, DeckSlot slot);

/// The outline of a card, with the icon of the part that belongs there.
class EmptySlot : public Panel {
public:
    EmptySlot(DeckSlot deckSlot, bool locked, float iconFactor);

    void Appear();
    void Desappear();

    bool locked() const { return locked_; }

private:
    bool locked_;
    Ref<TexturedRect> icon_;
    // Only when locked.
    Ref<TexturedRect> dark_;
    Ref<TexturedRect> lockedIcon_;
};

/// The place of one card in a grid.
class SlotTile : public Rect {
public:
    virtual void Appear() { fades.Appear(); }
    virtual void Desappear() { fades.Desappear(); }

    FadeGroup fades;
};

/// The slots of one section, in two rows of four.
class SlotsGrid final : public Rect {
public:
    /// In screen heights from the grid's middle.
    struct Spacing {
        float firstColumn;
        float columnStep;
        float upperRow;
        float lowerRow;
    };
    using MakeTile = std::function<Ref<SlotTile>(DeckSlot)>;

    /// Starts with the basic parts.
    SlotsGrid(Spacing spacing, MakeTile makeTile);

    /// Fades the tiles out, and a moment later shows the section's and runs `changed`.
    void ChangeSlotsBlock(int section, Action changed = {});
    const std::vector<Ref<SlotTile>>& tiles() const { return tiles_; }
    /// The section whose tiles are there now.
    int section() const { return section_; }

    void Appear();
    void Desappear();
    void Remove() override;

private:
    static constexpr std::size_t kColumns = 4;
    static constexpr std::size_t kTilesPerGrid = 8;

    void FillSlots(int section);

    Spacing spacing_;
    int section_ = 0;
    MakeTile makeTile_;
    std::vector<Ref<SlotTile>> tiles_;
    FadeGroup fades_;
    Ref<Timer> changeTimer_;
};

}  // namespace Tavro::UI

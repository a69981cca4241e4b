#pragma once

#include "core/process_wide.h"
#include "screens/common/deck/tuning_sections.h"
#include "ui/input/drag_drop.h"

namespace Tavro {
class Deck;
}

namespace Tavro::UI {

class TuningOwnedDetailCard;

/// One slot of the active deck: its card or an empty tile. It takes cards dragged onto it, asks when one
/// conflicts with the deck or replaces one of its kind, and registers the commands that place it.
class TuningCardSlot final : public SlotTile, public IDropZone {
public:
    /// `changeSlotAction` runs at every change of the slot's card but the first display.
    TuningCardSlot(DeckSlot slotType, Action changeSlotAction, bool inactive);

    /// Shows that deck instead of the active one. Drops then play as usual but register nothing.
    void SetCustomDeck(const Ref<Deck>& deck);

    void Appear() override;
    void Desappear() override;
    void Remove() override;

    bool DragStarted(IDragableElement& element) override;
    void DragEnded(IDragableElement& element) override;
    void Over(IDragableElement& /*element*/) override {}
    void Out(IDragableElement& /*element*/) override {}
    StyleRect GetPosition() override { return clientRect(); }
    bool AcceptDrop(IDragableElement& element) override;

    /// Null while the slot shows its empty tile.
    TuningOwnedDetailCard* card() const { return card_.get(); }
    EmptySlot* emptySlot() const { return emptySlot_.get(); }
    bool selected() const { return selected_; }
    bool shaking() const { return shaking_; }

    const DeckSlot slotType;
    const bool isInactive;

    /// A card's window opened from a slot is open.
    static inline ProcessWide<bool> windowOpenned = false;

private:
    static constexpr float kShakeSeconds = 0.8f;

    void Created() override;
    void Bind(const Ref<Deck>& deck);
    void DeckChanged(const Ref<Deck>& deck);
    void SlotChanged(const CardPrefab* const& card);
    void ShowEmpty();
    void OpenCard();
    void Select();
    void Shake();
    void Swing();
    void StopShaking();
    bool Fits(const CardPrefab& card) const;
    bool CheckInstall(const CardPrefab& card);
    void SetSlotEmpty(DeckSlot slot);
    void SetCardInSlot(DeckSlot slot, const CardPrefab& card);

    Action changeSlotAction_;
    Ref<Deck> deck_;
    Ref<EmptySlot> emptySlot_;
    Ref<TuningOwnedDetailCard> card_;
    Ref<Rect> rotationPoint_;
    Ref<TexturedRect> plank_;
    bool customDeck_ = false;
    bool firstSet_ = true;
    bool visible_ = false;
    bool shaking_ = false;
    bool selected_ = false;
};

}  // namespace Tavro::UI

#pragma once

#include <array>
#include <deque>
#include <span>
#include <vector>

#include "core/object.h"
#include "framework/observable_value.h"
#include "rules/cards/card_ids.h"

namespace YarroSDK {
class Json;
}

namespace Tavro {

class PlayerOwnedCard;
struct CardPrefab;

struct DeckBinding {
    const CardPrefab* card = nullptr;
    DeckSlot slot = DeckSlot::error;
};

/// One preset of installed cards; it is not tied to a car. Whatever takes a slot throws for a value that is
/// none.
class Deck final : public Object {
public:
    /// Null when empty.
    using Slot = Observable<const CardPrefab*, Deck>;

    explicit Deck(int index);

    void ParseJSON(const Json& source);

    const Slot& GetSlot(DeckSlot slot) const;
    const CardPrefab* GetCard(DeckSlot slot) const { return GetSlot(slot).value(); }
    /// Throws for a card whose type is neither a basic part nor equipment.
    bool Contains(const CardPrefab* card) const;
    /// Whether the slot is one for this kind of card.
    static bool CheckCard(DeckSlot slot, const CardPrefab* card);
    /// Equipment takes the first free slot, or the first when none is.
    DeckSlot GetTargetSlot(const CardPrefab& card) const;
    /// `error` for equipment that is not installed.
    DeckSlot GetReleaseSlot(const CardPrefab& card) const;

    // The slots that hold a card, in their order.
    std::vector<DeckBinding> cards() const;
    std::vector<DeckBinding> basic() const { return Installed(kBasicSlots); }
    std::vector<DeckBinding> equipments() const { return Installed(kEquipmentSlots); }

    /// Registers the command that empties this slot of the active deck.
    static void ClearSlot(DeckSlot slot);
    /// For `PlaceCardToDeck`. No card empties the slot; false for a card that does not fit.
    bool TrySetCard(DeckSlot slot, const CardPrefab* card);

    const int index;
    Signal<Deck&> onChanged;

private:
    std::vector<DeckBinding> Installed(std::span<const DeckSlot> slots) const;
    DeckSlot FindEquipment(const CardPrefab* card, DeckSlot otherwise) const;

    /// A deque, because observables cannot move.
    std::deque<Slot> slots_;
};

class DeckManager {
public:
    static constexpr int DECKS_COUNT = 3;

    void ParseJSON(const Json& source);

    const std::array<Ref<Deck>, DECKS_COUNT> deck{Make<Deck>(0), Make<Deck>(1), Make<Deck>(2)};
    Observable<Ref<Deck>, DeckManager> activeDeck{"activeDeck", deck[0]};

private:
    // The server has to hear of every change.
    friend class ChangeActiveDeck;

    void SetActiveDeck(int index) { activeDeck.SetValue(deck.at(static_cast<std::size_t>(index))); }
};

}  // namespace Tavro

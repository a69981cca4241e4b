/*
 * Stores each preset as one row of slots, basic parts first and equipment after them, and finds a
 * slot's place through `PlaceOf`. Reading from JSON fills the slots directly, whereas `TrySetCard`
 * checks the fit and announces the change. `ClearSlot` only registers a request.
 */
#include "game/player/deck.h"

#include <algorithm>
#include <stdexcept>

#include "catalogues/cards.h"
#include "core/json.h"
#include "core/text.h"
#include "game/game.h"
#include "game/model_requests.h"
#include "game/player/player_state_component.h"
#include "rules/cards/card_prefab.h"

namespace Tavro {
namespace {

// The order must match `kBasicSlots` followed by `kEquipmentSlots`, because `PlaceOf` turns a
// position in those into an index here.
constexpr std::array<std::string_view, 16> kKeys{
    "engine", "receiver", "collector", "turbo", "nitro", "tires", "suspention", "transmission",
    "eq_1",   "eq_2",     "eq_3",      "eq_4",  "eq_5",  "eq_6",  "eq_7",       "eq_8"};

/// The slot's place in `kKeys`.
std::size_t PlaceOf(DeckSlot slot) {
    const bool equipment = IsEquipment(slot);
    const auto& group = equipment ? kEquipmentSlots : kBasicSlots;
    const auto* found = std::ranges::find(group, slot);
    if (found == group.end()) {
        throw std::out_of_range((equipment ? "Unknown equipment slot " : "Unknown basic slot ") +
                                EnumName(slot));
    }
    // Equipment is shifted past the basic slots: the third equipment slot has position 2 and,
    // after eight basic ones, place 10, which is `eq_3`.
    return static_cast<std::size_t>(found - group.begin()) + (equipment ? kBasicSlots.size() : 0);
}

// Relies on basic card types having the same numbers as their slots. Other types give a value that
// is no basic slot, so check it with `IsBasic`.
DeckSlot BasicSlotOf(const CardPrefab& card) {
    return static_cast<DeckSlot>(card.Type);
}

bool IsBasic(DeckSlot slot) {
    return std::ranges::find(kBasicSlots, slot) != kBasicSlots.end();
}

}  // namespace

Deck::Deck(int index) : index(index) {
    for (const std::string_view key : kKeys) {
        // `turbo` is named `deck_turbo`, and `eq_1` becomes `deck_equipment_1`.
        slots_.emplace_back("deck_" + ReplaceAll(key, "eq_", "equipment_"));
    }
}

void Deck::ParseJSON(const Json& source) {
    for (std::size_t place = 0; place < kKeys.size(); ++place) {
        slots_[place].SetValue(Cards::GetPrefab(source.GetEnum<CardID>(kKeys[place])));
    }
}

const Deck::Slot& Deck::GetSlot(DeckSlot slot) const {
    return slots_[PlaceOf(slot)];
}

bool Deck::Contains(const CardPrefab* card) const {
    if (!card) {
        return false;
    }
    if (!card->isEquipment() && !IsBasic(BasicSlotOf(*card))) {
        throw std::invalid_argument("Unknown deck bacik contains type" + EnumName(card->Type));
    }
    const DeckSlot slot = GetReleaseSlot(*card);
    // For a basic part the slot follows from the type alone and may hold another card, so the
    // pointers decide.
    return slot != DeckSlot::error && GetCard(slot) == card;
}

bool Deck::CheckCard(DeckSlot slot, const CardPrefab* card) {
    if (!IsEquipment(slot) && !IsBasic(slot)) {
        throw std::out_of_range("Unknown basicslot " + EnumName(slot));
    }
    return card && card->Fits(slot);
}

DeckSlot Deck::GetTargetSlot(const CardPrefab& card) const {
    return card.isEquipment() ? FindEquipment(nullptr, DeckSlot::equipment_1) : BasicSlotOf(card);
}

DeckSlot Deck::GetReleaseSlot(const CardPrefab& card) const {
    return card.isEquipment() ? FindEquipment(&card, DeckSlot::error) : BasicSlotOf(card);
}

std::vector<DeckBinding> Deck::cards() const {
    std::vector<DeckBinding> all = basic();
    std::ranges::copy(equipments(), std::back_inserter(all));
    return all;
}

void Deck::ClearSlot(DeckSlot slot) {
    Game::requests().ClearDeckSlot(slot);
}

bool Deck::TrySetCard(DeckSlot slot, const CardPrefab* card) {
    // Looked up before the card is checked, so an unknown slot throws even when the card is null.
    Slot& target = slots_[PlaceOf(slot)];
    if (card && !CheckCard(slot, card)) {
        return false;
    }
    target.SetValue(card);
    EvensManager::Execute(onChanged, *this, "deckChanged");
    return true;
}

std::vector<DeckBinding> Deck::Installed(std::span<const DeckSlot> slots) const {
    std::vector<DeckBinding> installed;
    for (const DeckSlot slot : slots) {
        if (const CardPrefab* card = GetCard(slot)) {
            installed.push_back({card, slot});
        }
    }
    return installed;
}

// Serves both searches: a null `card` finds the first free slot, any other the slot where it is
// installed.
DeckSlot Deck::FindEquipment(const CardPrefab* card, DeckSlot otherwise) const {
    const auto* found =
        std::ranges::find(kEquipmentSlots, card, [this](DeckSlot slot) { return GetCard(slot); });
    return found != kEquipmentSlots.end() ? *found : otherwise;
}

void DeckManager::ParseJSON(const Json& source) {
    const int active = source.GetInt("active");
    // A bad number leaves the active deck as it was, and the presets are still read.
    if (active >= 0 && active < DECKS_COUNT) {
        SetActiveDeck(active);
    } else {
        ReportBadState("no deck " + std::to_string(active));
    }
    for (const Ref<Deck>& preset : deck) {
        preset->ParseJSON(source.GetArray("list").GetJSON(preset->index));
    }
}

}  // namespace Tavro

/*
 * Shows one slot of a deck, as the owned card lying in it or as an empty tile, and takes cards
 * dragged onto it. The slot watches a deck and one card slot of it, and SlotChanged rebuilds the
 * content when that slot's card changes. A drop does not redraw the slot: it passes the checks and
 * sends a command, and the display follows the deck. During a drag an empty slot lights a plank
 * and a filled one swings its card, until the drag ends.
 */
#include "screens/common/deck/tuning_card_slot.h"

#include <fmt/core.h>

#include "commands/card_commands.h"
#include "game/player/player_cards.h"
#include "game/player/player_state.h"
#include "game_ui/fades.h"
#include "race/cards/live_deck.h"
#include "screens/common/card_window/card_window.h"
#include "screens/common/card_window/slot_windows.h"
#include "screens/common/cards/card_sounds.h"
#include "screens/common/cards/owned_detail_card.h"
#include "ui/gui.h"

namespace Tavro::UI {
namespace {

// The zero alpha makes the plank start transparent; Select then raises its opacity to
// kPlankOpacity.
constexpr Rgba kPlankColor{0.372549f, 0.427451f, 0.6156863f, 0};
constexpr float kPlankOpacity = 0.45f;

/// Degrees over one swing, at the quarters of its time.
const AnimationCurve kShakeCurve{
    {0, -1.4f, 0, 0}, {0.25f, 0.9f, 0, 0}, {0.5f, -0.9f, 0, 0}, {0.75f, 1.4f, 0, 0}, {1, -1.4f, 0, 0}};

}  // namespace

TuningCardSlot::TuningCardSlot(DeckSlot slotType, Action changeSlotAction, bool inactive)
    : slotType(slotType), isInactive(inactive), changeSlotAction_(std::move(changeSlotAction)) {
    SetName(fmt::format("slot.{}", EnumName(slotType))).Style("w:0.258sh;h:0.303sh;");
    // Kept for the slot's whole life: Shake moves the card under it, and StopShaking moves the
    // card back.
    rotationPoint_ = Add<Rect>({"RotationPoint", "size:1px;c:0sh;m:0sh;"});
}

void TuningCardSlot::Created() {
    owner().dragDropManager().AddDropZone(*this);
    Player().Cards->deckManager.activeDeck.BindObserver(this, &TuningCardSlot::DeckChanged);
}

void TuningCardSlot::SetCustomDeck(const Ref<Deck>& deck) {
    // Without this, the next switch of the active deck would replace the custom one.
    Player().Cards->deckManager.activeDeck.RemoveObserver(this, &TuningCardSlot::DeckChanged);
    customDeck_ = true;
    Bind(deck);
}

void TuningCardSlot::DeckChanged(const Ref<Deck>& deck) {
    Bind(deck);
}

void TuningCardSlot::Bind(const Ref<Deck>& deck) {
    // Leaves the old deck's slot first, or changes there would go on redrawing this tile.
    if (deck_) {
        deck_->GetSlot(slotType).RemoveObserver(this, &TuningCardSlot::SlotChanged);
    }
    // Set before the observer is bound, so that the first card to arrive counts as a display and
    // not as a change.
    firstSet_ = true;
    deck_ = deck;
    deck_->GetSlot(slotType).BindObserver(this, &TuningCardSlot::SlotChanged);
}

void TuningCardSlot::SlotChanged(const CardPrefab* const& card) {
    // Must come before the release, while card_ is still there to be moved back from the rotation
    // point.
    StopShaking();
    Element::Release(card_);
    Element::Release(emptySlot_);
    // The plank is a child of the empty tile, so it must not be used once that tile is released.
    plank_ = nullptr;
    // The card that arrives first after Bind just clears the flag; a later one runs the action.
    // The action runs before the new tile is built, so it cannot read the new card through card().
    if (firstSet_) {
        firstSet_ = false;
    } else if (changeSlotAction_) {
        changeSlotAction_();
    }
    PlayerOwnedCard* owned =
        card && !isDefaultCard(card->Id) ? Player().Cards->storage.GetCard(card->Id) : nullptr;
    // A card that the player's list lacks has nothing to show or drag: the slot stays empty.
    if (!owned) {
        ShowEmpty();
    } else {
        card_ = Add<TuningOwnedDetailCard>({}, *owned);
        card_->Style("middle:0.005sh;center:0sh;");
        card_->SetTapAction({this, &TuningCardSlot::OpenCard}, false);
        if (isInactive) {
            card_->DeactivateCard();
        }
    }
    // Appear reaches just the content there at its call, so content built later has to be shown
    // here.
    if (visible_) {
        Appear();
    }
}

void TuningCardSlot::ShowEmpty() {
    emptySlot_ = Add<EmptySlot>({}, slotType, isInactive, 1.0f);
    emptySlot_->Style("middle:0.006sh;center:0sh;");
}

void TuningCardSlot::OpenCard() {
    // The flag is shared by all slots, so a tap on another slot is ignored too until the open
    // window reports its closing.
    if (windowOpenned || !card_ || !card_->ownedCard()) {
        return;
    }
    const Ref<CardWindow> window = Make<CardWindow>(*card_->ownedCard());
    window->onClosed.Subscribe(this, [](const WindowClosed&) { windowOpenned = false; });
    windowOpenned = true;
}

void TuningCardSlot::Appear() {
    visible_ = true;
    // At most one of the two is set, so SetAppeared gets an empty reference for the other.
    SetAppeared(card_, true);
    SetAppeared(emptySlot_, true);
}

void TuningCardSlot::Desappear() {
    visible_ = false;
    SetAppeared(card_, false);
    SetAppeared(emptySlot_, false);
}

void TuningCardSlot::Remove() {
    // Keeps a second Remove from unregistering the slot twice.
    if (!removed()) {
        if (deck_) {
            deck_->GetSlot(slotType).RemoveObserver(this, &TuningCardSlot::SlotChanged);
        }
        owner().dragDropManager().RemoveDropZone(*this);
    }
    SlotTile::Remove();
}

bool TuningCardSlot::Fits(const CardPrefab& card) const {
    // An equipment slot takes a card of equipment whatever its number. For the basic slots the
    // card types and the deck slots must keep equal enum values, since they are compared as
    // numbers.
    return IsEquipment(slotType) ? card.isEquipment()
                                 : static_cast<int>(card.Type) == static_cast<int>(slotType);
}

bool TuningCardSlot::DragStarted(IDragableElement& element) {
    auto* dragged = dynamic_cast<TuningOwnedDetailCard*>(&element);
    // The cast gives null for other kinds of dragged element. A card already in this deck is
    // refused, so it cannot be placed there twice.
    if (isInactive || !dragged || !Fits(dragged->prefab) || deck_->Contains(&dragged->prefab)) {
        return false;
    }
    if (!selected_ && !shaking_) {
        if (emptySlot_) {
            Select();
        } else {
            Shake();
        }
    }
    return true;
}

void TuningCardSlot::Select() {
    plank_ =
        emptySlot_->Add<TexturedRect>({"plank", "middle:0.005sh;center:0sw;width:87%;height:93%;z-index:3;"});
    plank_->SetColor(kPlankColor);
    selected_ = true;
    plank_->Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Opacity(kPlankOpacity));
}

void TuningCardSlot::Shake() {
    // A card that is itself being dragged is not moved under the rotation point.
    if (!card_ || card_->draged() || shaking_) {
        return;
    }
    // Set before Swing, which does nothing while the flag is false.
    shaking_ = true;
    // About the slot's middle, where the rotation point is.
    rotationPoint_->Append(*card_);
    card_->SetUnclipped(true);
    Swing();
}

void TuningCardSlot::Swing() {
    // One swing after another, for as long as the drag lasts.
    if (shaking_) {
        // Swing is its own completion handler. The curve starts and ends at -1.4 degrees, so
        // swings join without a jump: of the 0.8 seconds, 0.2 brings the card to 0.9 and 0.4 to
        // -0.9.
        rotationPoint_->Animate(kShakeSeconds, {this, &TuningCardSlot::Swing},
                                Anim::RotationCustom(kShakeCurve));
    }
}

void TuningCardSlot::StopShaking() {
    if (!shaking_) {
        return;
    }
    // Cleared first, so that a Swing called while the animation stops cannot start another.
    shaking_ = false;
    rotationPoint_->StopAnimation();
    rotationPoint_->SetRotation(0);
    if (card_) {
        Append(*card_);
        card_->SetUnclipped(false);
    }
}

void TuningCardSlot::DragEnded(IDragableElement& /*element*/) {
    StopShaking();
    if (selected_ && plank_ && emptySlot_) {
        // Moved out of the field, which is then free for the next drag while the old plank fades
        // and removes itself.
        Ref<TexturedRect> plank = std::move(plank_);
        plank->Animate(kFadeSeconds, CurvePrefab::smoothStart, {plank.get(), &Element::Remove},
                       Anim::Opacity(0));
    }
    plank_ = nullptr;
    selected_ = false;
}

bool TuningCardSlot::AcceptDrop(IDragableElement& element) {
    auto* dragged = dynamic_cast<TuningOwnedDetailCard*>(&element);
    if (!dragged) {
        return false;
    }
    const CardPrefab& card = dragged->prefab;
    // CheckInstall comes last because it can open a window, which a card that does not fit here
    // should not cause.
    if (!Fits(card) || !Deck::CheckCard(slotType, &card) || !CheckInstall(card)) {
        return false;
    }
    // A filled slot gets two commands, first null to empty it and then the new card, so both
    // sounds play.
    if (deck_->GetCard(slotType)) {
        SetSlotEmpty(slotType);
    }
    SetCardInSlot(slotType, card);
    return true;
}

bool TuningCardSlot::CheckInstall(const CardPrefab& card) {
    const std::optional<CompatibilityConflict> conflict = CheckCompatibility(card, *deck_);
    if (!conflict) {
        return true;
    }
    // Both windows refuse the drop; a swap that the player accepts places the card itself.
    Tuning::ExplainConflict(*conflict, card, {this, [this, prefab = &card](DeckSlot slot) {
                                                  // The slot comes from the window and may be another
                                                  // than this one, so the card is checked against it.
                                                  // The handler holds a pointer to the prefab, not a
                                                  // copy, so the prefab must outlive the window.
                                                  if (Deck::CheckCard(slot, prefab)) {
                                                      SetCardInSlot(slot, *prefab);
                                                  }
                                              }});
    return false;
}

void TuningCardSlot::SetSlotEmpty(DeckSlot slot) {
    PlayCardSound(CardSound::put);
    if (!customDeck_) {
        Send<PlaceCardToDeck>(slot, nullptr);
    }
}

void TuningCardSlot::SetCardInSlot(DeckSlot slot, const CardPrefab& card) {
    PlayCardSound(CardSound::set);
    if (!customDeck_) {
        Send<PlaceCardToDeck>(slot, &card);
    }
}

}  // namespace Tavro::UI

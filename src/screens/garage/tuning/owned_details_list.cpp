/*
 * Shows the spare cards as a grid and takes back cards dragged out of the deck. The current
 * section and the working deck decide which cards a refill keeps, and the grid changes only when
 * RefillCardList is called from outside. Appear and Desapear fade the title, the shades and the
 * cards together, and the visibility that they record tells a later refill whether its new cards
 * should show at once.
 */
#include "screens/garage/tuning/owned_details_list.h"

#include <cmath>

#include "catalogues/cards.h"
#include "game/player/player_cards.h"
#include "game/player/player_state.h"
#include "game_ui/curve_prefab.h"
#include "screens/common/card_window/card_window.h"
#include "screens/common/cards/card_sounds.h"
#include "screens/common/cards/owned_detail_card.h"
#include "screens/common/deck/tuning_sections.h"
#include "ui/gui.h"
#include "ui/sprites/textured_rect.h"
#include "ui/text/label.h"
#include "ui/widgets/scrolling_zone.h"

namespace Tavro::UI {
namespace {

constexpr float kFadeTime = 0.15f;

}  // namespace

// Reads the active deck once; a later change of deck arrives only through SetWorkingDeck. The
// title and shades start with the transparent tint #fff0, so nothing of them is seen until Appear
// fades them to white, which lets the painted colours through.
OwnedDetailsList::OwnedDetailsList(TuningSections& sections)
    : sections_(&sections), workingDeck_(Player().Cards->deckManager.activeDeck.value()) {
    Style("width:0.735sh;height:100%;right:-0.003sh;top:0sh;z-index:2;").SetName("SparesBlock");
    titleSpares_ = Add<Label>({"titleSpares", "top:0.01sh;center:0sh;width:0.4sh;z-index:11;color:#fff0;"},
                              ScreenHeight(0.042f), TextAlign::center);
    titleSpares_->SDF_SetThreshold(0.1f, 0.52f).SetTextByID("tuning.spareparts");
    scrollingZone_ = Add<ScrollingZoneVertical>(
        {"ScrollingVertical", "top:0sh;width:100%;height:100%;pixel-correction:0.055,0,0.02,0#sh;"});
    topGradientBack_ = Add<TexturedRect>(
        {"topGradientBack", "width:98%;height:0.008sh;top:0.055sh;center:0sh;z-index:20;color:#fff0;"});
    // One colour at all four vertices, with only alpha going from 1 to 0, so the strip fades
    // without shifting in hue.
    topGradientBack_->VertexPaint({0, 0.1412f, 0.2f, 1}, {0, 0.1412f, 0.2f, 1}, {0, 0.1412f, 0.2f, 0},
                                  {0, 0.1412f, 0.2f, 0});
    bottomGradientBack_ = Add<TexturedRect>(
        {"bottomGradientBack", "width:98%;height:0.008sh;bottom:0.019sh;center:0sh;z-index:20;color:#fff0;"});
    bottomGradientBack_->VertexPaint({0.0784f, 0.2078f, 0.2627f, 0}, {0.0784f, 0.2078f, 0.2627f, 0},
                                     {0.0863f, 0.2157f, 0.2706f, 1}, {0.0863f, 0.2157f, 0.2706f, 1});
    // A row that the screen's edge cuts fades into the ground, where the thin shade alone would leave a hard
    // line across the cards. No higher than the room below the last row once the list is scrolled to its
    // end, and it lets touches through to the cards.
    bottomFade_ = Add<TexturedRect>(
        {"bottomFade", "width:98%;height:0.045sh;bottom:0.019sh;center:0sh;z-index:19;color:#fff0;"});
    bottomFade_->VertexPaint({0.0667f, 0.2f, 0.2549f, 0}, {0.0667f, 0.2f, 0.2549f, 0},
                             {0.0863f, 0.2157f, 0.2706f, 1}, {0.0863f, 0.2157f, 0.2706f, 1});
    bottomFade_->IgnoreEvents();
}

void OwnedDetailsList::Created() {
    owner().dragDropManager().AddDropZone(*this);
}

void OwnedDetailsList::RefillCardList() {
    for (const Ref<TuningOwnedDetailCard>& card : inventary_) {
        card->Remove();
    }
    inventary_.clear();
    // The sections view is held weakly; once it is gone, a refill falls back to section 0.
    const int section = sections_ ? sections_->currentSection() : 0;
    // Counts only the cards that pass the filter, so skipped ones leave no holes in the grid.
    int kept = 0;
    for (const Ref<PlayerOwnedCard>& owned : FilterByDeck(Player().Cards->storage.cards(), *workingDeck_)) {
        if (owned->level.value() <= 0 || !owned->prefab ||
            TuningSections::SectionOf(*owned->prefab) != section) {
            continue;
        }
        const Ref<TuningOwnedDetailCard> card = Make<TuningOwnedDetailCard>(*owned);
        // Integer division gives the row and the remainder the column: the fifth card, with kept
        // at 4, lands in row 1, centre column.
        const float row = static_cast<float>(kept / kColumns);
        card->Top(ScreenHeight(row * kRowStep + 0.003f));
        scrollingZone_->Append(*card);
        switch (kept % kColumns) {
            case 0: card->Left(ScreenHeight(0)); break;
            case 1: card->Center(ScreenHeight(0)); break;
            default: card->Right(ScreenHeight(0)); break;
        }
        // The action holds a plain pointer, so the owned card must outlive its view here.
        card->SetTapAction({this, [this, ownedCard = owned.get()] { OpenCard(*ownedCard); }}, false);
        inventary_.push_back(card);
        // A refill while the list is on show has to reveal the new cards itself, as Appear has
        // already run. Otherwise they wait for it.
        if (visible_) {
            card->Appear();
        }
        ++kept;
    }
    // The count becomes a float before the division, so a part-filled row counts whole: 7 cards
    // make 3 rows, and a zone of 3 * 0.296 + 0.04 = 0.928 screen heights.
    const float rows = std::ceil(static_cast<float>(kept) / kColumns);
    scrollingZone_->SetScrollingZoneSize((rows * kRowStep + 0.04f) * GUI::screenHeight());
    scrollingZone_->ScrollintTo(0);
}

void OwnedDetailsList::OpenCard(PlayerOwnedCard& card) {
    if (windowOpenned) {
        return;
    }
    const Ref<CardWindow> window = Make<CardWindow>(card);
    // The flag is static and shared by every list, so the handler needs no capture to clear it.
    // Until the window reports that it closed, further taps are ignored.
    window->onClosed.Subscribe(this, [](const WindowClosed&) { windowOpenned = false; });
    windowOpenned = true;
}

void OwnedDetailsList::Appear() {
    visible_ = true;
    for (Element* element :
         {static_cast<Element*>(titleSpares_.get()), static_cast<Element*>(topGradientBack_.get()),
          static_cast<Element*>(bottomGradientBack_.get()), static_cast<Element*>(bottomFade_.get())}) {
        // Stops a fade-out that may still be running, so that the two do not pull the colour in
        // opposite directions.
        element->StopAnimation().Animate(kFadeTime, CurvePrefab::smoothStop, Anim::Color(kWhite));
    }
    for (const Ref<TuningOwnedDetailCard>& card : inventary_) {
        card->Appear();
    }
}

void OwnedDetailsList::Desapear() {
    visible_ = false;
    constexpr Rgba kClear{1, 1, 1, 0};
    titleSpares_->StopAnimation().Animate(kFadeTime, CurvePrefab::smoothStart, Anim::Color(kClear));
    topGradientBack_->StopAnimation().Animate(kFadeTime, CurvePrefab::smoothStop, Anim::Color(kClear));
    bottomGradientBack_->StopAnimation().Animate(kFadeTime, CurvePrefab::smoothStop, Anim::Color(kClear));
    bottomFade_->StopAnimation().Animate(kFadeTime, CurvePrefab::smoothStop, Anim::Color(kClear));
    for (const Ref<TuningOwnedDetailCard>& card : inventary_) {
        card->Desappear();
    }
}

// Undoes the registration made in Created. The zone is taken off before the base removal, and the
// check skips that on an element already removed.
void OwnedDetailsList::Remove() {
    if (!removed()) {
        owner().dragDropManager().RemoveDropZone(*this);
    }
    Rect::Remove();
}

bool OwnedDetailsList::DragStarted(IDragableElement& element) {
    const auto* card = dynamic_cast<TuningOwnedDetailCard*>(&element);
    // True only for a card that sits in the working deck, so a spare dragged from this list gives
    // false.
    return card && workingDeck_->Contains(&card->prefab);
}

bool OwnedDetailsList::AcceptDrop(IDragableElement& element) {
    const auto* card = dynamic_cast<TuningOwnedDetailCard*>(&element);
    if (!card) {
        return false;
    }
    // Asked before anything changes: a card without a slot to release is refused with no sound and
    // the deck untouched.
    const DeckSlot slot = workingDeck_->GetReleaseSlot(card->prefab);
    if (slot == DeckSlot::error) {
        return false;
    }
    PlayCardSound(CardSound::put);
    // Only the slot is cleared here; the card shows among the spares after the next refill.
    Deck::ClearSlot(slot);
    return true;
}

}  // namespace Tavro::UI

/*
 * Shows a deck and the player's spare cards side by side for one car. Both halves are given the
 * deck from CustomDeck, so they work on the same object. A change of section reaches
 * CustomTuningSections::ChangeSection, which switches the slots and then calls back to the screen,
 * and the screen refills the spare cards.
 */
#include "screens/championships/select_cards_screen.h"

#include "framework/localization.h"
#include "game/player/cars_collection.h"
#include "game/player/deck.h"
#include "game/player/player_cards.h"
#include "game/player/player_state.h"
#include "game_ui/windows/canvas.h"
#include "screens/common/deck/player_tuning_sections.h"
#include "screens/common/deck/tuning_menu.h"
#include "screens/garage/tuning/owned_details_list.h"

namespace Tavro::UI::Events {
namespace {

/// Held weakly, so that it never outlives the player's state.
Weak<Deck>& SharedDeck() {
    static Weak<Deck> deck;
    return deck;
}

}  // namespace

Ref<Deck> CustomTuningSections::CustomDeck() {
    Weak<Deck>& deck = SharedDeck();
    // Holds on first use and again once the remembered deck has been freed. As long as that deck
    // lives it is returned, even if the player has made another deck active since.
    if (!deck) {
        deck = Player().Cards->deckManager.activeDeck.value();
    }
    return Ref<Deck>(deck);
}

CustomTuningSections::CustomTuningSections(Element& holder, const PlayerCarData& car,
                                           Action changeSectionAction)
    : TuningSections(holder), changeSectionAction_(std::move(changeSectionAction)) {
    tuningBlock_ = holder.Add<Block>({"Block", "left:0.115sh;top:0.0042sh;z-index:2;"},
                                     Localization::GetString("tuning.title"), 1.045f, 0.834f);
    tuningSubBlock_ = tuningBlock_->Add<TuningSlotsBlock>({}, 0, Action{}, car.carPrefab.slotsCount);
    tuningSubBlock_->Style("r:0.008sh;b:0.007sh;color:#fff0;");
    tuningSubBlock_->SetDeck(CustomDeck());
    tuningMenu_ = tuningBlock_->Add<TuningMenu>({}, Handler<int>(this, &CustomTuningSections::ChangeSection));
    tuningMenu_->Center(ScreenHeight(0.03f));
}

void CustomTuningSections::ChangeSection(int section) {
    TuningSections::ChangeSection(section);
    // Section 1 shows slots block 1; any other section, 0 or 2 for example, shows block 0.
    tuningSubBlock_->ChangeSlotsBlock(section == 1 ? 1 : 0);
    // Called last, so the listener finds the section and the slots already switched.
    if (changeSectionAction_) {
        changeSectionAction_();
    }
}

void CustomTuningSections::Appear() {
    TuningSections::Appear();
    tuningBlock_->Appear();
    tuningSubBlock_->Appear();
    tuningMenu_->Appear();
}

void CustomTuningSections::Desappear() {
    TuningSections::Desappear();
    tuningBlock_->Desappear();
    tuningSubBlock_->Desappear();
    tuningMenu_->Desappear();
}

SelectCardsScreen::SelectCardsScreen(const PlayerCarData& car)
    : CanvasScreen("SelectCardsScreen", {.showBottomGradient = true, .topOffset = true}) {
    SetTransitionTimerNames("Championship Screen.Activation TIMER", "Championship Screen.Deactivation TIMER");
    mainBlock_ =
        backCanvas().Add<Rect>({"mainBlock", "w:100%;h:100%;c:0sh;m:0sh;pixel-correction:0,0,0.044,0#sh;"});
    // The sections come first because the spare-card list is built with a reference to them. The
    // list then gets its working deck before its first fill.
    sections_ =
        Make<CustomTuningSections>(*mainBlock_, car, Action(this, &SelectCardsScreen::SectionChanged));
    sparesBlock_ = mainBlock_->Add<OwnedDetailsList>({}, *sections_);
    sparesBlock_->Style("right:0.115sh;");
    sparesBlock_->SetWorkingDeck(CustomTuningSections::CustomDeck());
    sparesBlock_->RefillCardList();
}

void SelectCardsScreen::SectionChanged() {
    sparesBlock_->RefillCardList();
}

void SelectCardsScreen::Appear() {
    CanvasScreen::Appear();
    sections_->Appear();
    sparesBlock_->Appear();
}

void SelectCardsScreen::Desappear() {
    CanvasScreen::Desappear();
    sections_->Desappear();
    sparesBlock_->Desapear();
}

// After this call sections() has nothing to refer to, and Appear and Desappear, which both use
// sections_, must not run.
void SelectCardsScreen::Remove() {
    CanvasScreen::Remove();
    // The deck view's action holds this screen: let go of it, or neither would ever be freed.
    sections_ = nullptr;
}

}  // namespace Tavro::UI::Events

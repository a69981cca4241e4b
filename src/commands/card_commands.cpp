/*
 * Edits the player's decks and cards ahead of the server's answer. Each command keeps what it
 * needs to undo its change, except the lookup, which has no way back. An upgrade and a new
 * configuration can come back from the server with other values, and Confirm then writes those
 * over the predicted ones. Placing, upgrading and configuring are logged as metrics only in
 * Confirm, so a refused command leaves no event.
 */
#include "commands/card_commands.h"

#include <stdexcept>

#include "catalogues/cards.h"
#include "framework/services/metrics_controller.h"
#include "game/player/player_cards.h"
#include "game/player/player_state.h"
#include "rules/protocol/answers.h"
#include "rules/protocol/arguments.h"
#include "rules/protocol/methods.h"

namespace Tavro {
namespace {

DeckManager& Decks() {
    return Player().Cards->deckManager;
}

// No card stands for an empty slot, so null has to become a real id before it goes into a request
// or a metric.
CardID IdOf(const CardPrefab* card) {
    return card ? card->Id : CardID::none;
}

void LogCardEvent(std::string_view name, CardID card) {
    MetricsController::LogCustomEvent(CustomEventsNames::cards, {name, static_cast<int>(card)});
}

const CardConfig& PlayerConfig(CardID card) {
    const CardConfig* config = Player().Cards->configs.Get(card);
    if (!config) {
        throw std::invalid_argument("No configuration of card " + EnumName(card));
    }
    return *config;
}

}  // namespace

ChangeActiveDeck::ChangeActiveDeck(int deckIndex)
    : GameCommand(Protocol::Methods::DeckSetActive, CommandType::deferred,
                  {{Protocol::CardArguments::kDeck, deckIndex}}),
      deckIndex_(deckIndex),
      pastIndex_(Decks().activeDeck.value()->index) {}

void ChangeActiveDeck::Apply() {
    Decks().SetActiveDeck(deckIndex_);
}

void ChangeActiveDeck::Revert() {
    Decks().SetActiveDeck(pastIndex_);
}

// The deck is held from here on, so Apply and Revert work on the same one even if another becomes
// active in between. pastCard_ is read through deck_, which must stay declared before it.
PlaceCardToDeck::PlaceCardToDeck(DeckSlot slot, const CardPrefab* card)
    : GameCommand(Protocol::Methods::DeckPlaceCard, CommandType::deferred,
                  {{Protocol::CardArguments::kDeck, Decks().activeDeck.value()->index},
                   {Protocol::CardArguments::kSlot, slot},
                   {Protocol::CardArguments::kCard, IdOf(card)}}),
      deck_(Decks().activeDeck.value()),
      slot_(slot),
      card_(card),
      pastCard_(deck_->GetCard(slot)) {}

void PlaceCardToDeck::Apply() {
    deck_->TrySetCard(slot_, card_);
}

void PlaceCardToDeck::Confirm(const Json& /*result*/, CommandManager& /*commander*/) {
    LogCardEvent("install", IdOf(card_));
}

void PlaceCardToDeck::Revert() {
    deck_->TrySetCard(slot_, pastCard_);
}

UpgradeCard::UpgradeCard(PlayerOwnedCard& card)
    : GameCommand(Protocol::Methods::CardUpgrade, CommandType::deferred,
                  {{Protocol::CardArguments::kCard, card.id}}),
      card_(card) {}

void UpgradeCard::Apply() {
    // UpgradeAction changes the card and returns the price, so the old values are saved before it
    // and the predicted ones read after it. A price of 100 moves the silver by -100.
    pastLevel_ = card_->level.value();
    pastCount_ = card_->cardsCount.value();
    predicted.Move(Figure::silver, -card_->UpgradeAction());
    predictedLevel_ = card_->level.value();
    predictedCount_ = card_->cardsCount.value();
}

void UpgradeCard::Confirm(const Json& result, CommandManager& commander) {
    predicted.Check(Figure::silver, result.GetInt(Protocol::CommandAnswers::kActualSilver), commander);
    const int level = result.GetInt("actualLevel");
    const int count = result.GetInt("actualCount");
    // A difference in either value rewrites both, since CorrectValues takes them as a pair.
    if (level != predictedLevel_ || count != predictedCount_) {
        card_->CorrectValues(level, count);
    }
    LogCardEvent("upgrade", card_->id);
}

void UpgradeCard::Revert() {
    card_->CorrectValues(pastLevel_, pastCount_);
}

LookupCard::LookupCard(PlayerOwnedCard& card)
    : GameCommand(Protocol::Methods::CardLookup, {{Protocol::CardArguments::kCard, card.id}}), card_(card) {}

void LookupCard::Apply() {
    card_->Lookup();
}

// The lookup for undoVersion_ uses the id in edited_, because the parameter has been moved from by
// then; edited_ must stay declared first. undoVersion_ is a copy, so the Set in Apply cannot alter
// it. Throws if the player has no configuration of this card.
ConfigurateCard::ConfigurateCard(CardConfig edited)
    : GameCommand(Protocol::Methods::CardConfig, CommandType::deferred),
      edited_(std::move(edited)),
      undoVersion_(PlayerConfig(edited_.id)) {}

void ConfigurateCard::Apply() {
    Player().Cards->configs.Set(edited_);
}

void ConfigurateCard::Confirm(const Json& result, CommandManager& /*commander*/) {
    CardConfig actual = edited_;
    actual.Parse(result.GetJSON("actual"), Cards::ReportIssue);
    // An answer equal to the player's configuration raises no onModification, so listeners hear
    // only of a real replacement.
    if (actual.CompareTo(PlayerConfig(edited_.id)) != 0) {
        Player().Cards->configs.Set(actual);
        onModification();
    }
    LogCardEvent("config", edited_.id);
}

void ConfigurateCard::Revert() {
    Player().Cards->configs.Set(undoVersion_);
    onModification();
}

// The constructor passes no parameters; the edited configuration joins the request here, after the
// base class has written its own part.
void ConfigurateCard::GetJSON(JSON_Writer& writer) const {
    GameCommand::GetJSON(writer);
    edited_.ToJSON(writer, "cfg");
}

}  // namespace Tavro

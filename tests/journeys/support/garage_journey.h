#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "rules/cards/card_config.h"
#include "tests/journeys/support/journey.h"

namespace Tavro {
class RaceClient;
}
namespace Tavro::UI {
class CardConfigScreen;
class TuningScreen;
}  // namespace Tavro::UI

namespace Tavro {

/// The garage and its tuning: cards dragged in and out, their settings, upgrades and test runs.
class GarageJourney : public Journey {
protected:
    using Element = YarroSDK::UI::Element;

    /// On a catalogue whose second collection costs no keys, so that it opens for a video, and whose
    /// sport gearbox has an eighth gear.
    GarageJourney();

    void OpenTuning();

    /// A closing window keeps its dimmed layer, which takes every touch, until it has faded: the player
    /// waits for it to go before touching what lies beneath.
    void WaitForUncovered();

    /// A tap on an element that shares its name, given the time that a button takes.
    void TapOn(Element& element);

    static bool Settled();

    void WaitForRefusal();

    static UI::TuningScreen& Tuning();

    static Element& Spare(CardID card);

    Element& Slot(DeckSlot slot);

    /// Holds the card until it comes off, carries it over and lets go.
    void DragCard(Element& card, Element& target);

    /// The views are looked up once the screen is clear, since a refill replaces every spare card.
    void DragIn(CardID card, DeckSlot slot);

    void DragOut(DeckSlot slot);

    CardID ServerSlot(DeckSlot slot);

    CardID ShownSlot(DeckSlot slot) const;

    void ExpectSlot(DeckSlot slot, CardID card);

    /// From a slot of the deck, through the card's window, to its settings.
    UI::CardConfigScreen& OpenConfig(DeckSlot slot);

    const CardConfig& ServerConfig(CardID card);

    /// Back on the tuning screen, with the card's window closed again.
    void AcceptAndCompare(CardID card);

    /// On the last row.
    void Plus(int times);
    void Minus(int times);

    void TapRepeatedly(std::string_view button, int times);

    static RaceClient* Race();

    /// Holds the throttle from the countdown on, and shifts up with the space key whenever the dashboard's
    /// lamp says that the moment has come, as a steady player would.
    static void Drive(RaceClient& race);

    /// Drives a quarter mile and comes back to the garage. Gives the time that the race showed.
    float QuarterTime(std::string_view picture);

    static std::vector<Element*> FindAll(std::string_view name);

    std::optional<CardConfig> serverConfig_;
};

/// A veteran with spare cards for a filter, a flywheel, an ECU, a boost controller and an L6 engine.
players::Seed Tuner();

}  // namespace Tavro

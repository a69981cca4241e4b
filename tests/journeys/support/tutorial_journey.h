#pragma once

#include <string_view>

#include "tests/journeys/support/lesson_journey.h"

namespace Tavro::Server {
struct Player;
class World;
}  // namespace Tavro::Server
namespace Tavro::Tutorial {
class CarSelect;
}
namespace Tavro::UI {
class TuningOwnedDetailCard;
}

namespace Tavro {

/// The lessons as a new player meets them: the training race, the showroom, the guided rated race, and each
/// lesson of the hub, with the steps that several journeys take on the way.
class TutorialJourney : public LessonJourney {
protected:
    static Tutorial::CarSelect* Showroom();
    void WaitForTrainingRace();

    /// The result's next buttons, until the race has gone.
    void LeaveTheRace(std::string_view picture);

    void WaitForShowroom();

    /// Listens to the guide, looks at the next car and takes it.
    void ChooseTheSecondCar();

    void TapTheGuidedRaceButton();

    /// Throttle held from the start, a shift whenever the needle reaches the top of the gear.
    void DriveTheRatedRace();

    /// The hub's settings and back, which every lesson of the hub counts as a visit.
    void VisitTheSettings();

    /// From the first chest slot of the hub to the chest's contents, and back to the hub.
    void OpenTheFirstChest();

    /// From the hub's tuning button to the first spare card, and on the car.
    void FitTheFirstCard();

    /// A rated race played for the player on the server, as by a faultless driver; again until it is won.
    void WinARace();

    static void SetRating(Server::World& world, Server::Player& player, int rating);

    /// A newcomer with a spare engine, on the tuning screen once the card lesson points at the spares.
    void OpenTheCardLesson();

    static UI::TuningOwnedDetailCard& FirstSpare();

    /// Into the second arena, until the guide points at the player block.
    void WaitForTheNameHint();

    /// The name lesson from its hint on: the player block, and a name typed in.
    void ChooseAName(std::string_view name);

    void TypeAName(std::string_view name);

    /// Up to a rating of 250, and the offer to sign in taken.
    void BindTheAccount();

    /// The back key on the hub during that lesson: the exit window, with the hint put aside until it closes.
    void ExpectTheExitWindowToPutAside(std::string_view hintKey);

    /// Every lesson's bit, and no hint left on the hub.
    void ExpectTheTutorialDone();
};

}  // namespace Tavro

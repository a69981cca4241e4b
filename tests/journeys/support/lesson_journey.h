#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/player/flags.h"
#include "tests/journeys/support/green_zone.h"
#include "tests/journeys/support/progression_journey.h"
#include "tutorial/scripts/hub_lesson.h"

namespace YarroSDK::UI {
class Element;
}
namespace Tavro::UI::Rewards {
class GetRewardScreen;
}

namespace Tavro {

/// A new player's way through the lessons, as the hints lead: what the tutorial's journeys and a new player's
/// share.
class LessonJourney : public ProgressionJourney {
protected:
    static constexpr int kThrottleFinger = 1;
    static constexpr int kNitroFinger = 2;

    static bool Ended();
    static bool Knows(PlayerFlagFeature flag);
    static bool Uncovered();
    /// The lesson whose bubble is up, as its key.
    static bool Shows(std::string_view key);
    /// What is drawn above the tutorial's dimming, besides its own parts, its target and the settings
    /// button, which stays reachable: each by name and depth.
    static std::vector<std::string> AboveTheDimming();
    /// How much of its light an element keeps under the tutorial's dimming, from its pixels drawn with the
    /// dimming and without it: 1 for the step's target, much less for its neighbours.
    float LitShare(const UI::Element& element);
    /// What a target keeps at least, and a neighbour at most.
    static constexpr float kLit = 0.9f;
    static constexpr float kDimmed = 0.5f;
    static bool AtTheHub();
    static UI::Rewards::GetRewardScreen* Reveal();

    void WaitForTheHub();
    /// Each lesson or new screen once.
    void PictureOnce(std::string_view step);
    /// Once the needle has come up from below the zone in this gear.
    bool InTheGreen();
    void SetThrottle(const UI::Element& throttle, bool down);
    void LetGo();
    /// A lesson's hint, once its guide has had the time to speak.
    void WaitForTheGuide(std::string_view hintKey, float delay = Tutorial::HubLesson::kFirstShowDelay);
    /// Does what each lesson of the training race asks, to the end of the race. With `keepShifting`, once the
    /// lessons are over the player goes on shifting when the needle comes up into the green.
    void FollowTheLessons(bool keepShifting = false);
    /// Pulls the hub's quest panel open and hears the guide out.
    void OpenTheQuests();

    bool throttleDown_ = false;
    bool nitroDown_ = false;

private:
    std::set<std::string> pictured_;
    GreenZone greenZone_;
};

}  // namespace Tavro

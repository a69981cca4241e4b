/*
 * Turns a parsed rule into what the player sees. Create picks the type, RaceReady subscribes the
 * three rules that change during a race, and BindHUD sets the starting look or hides a part at
 * once. RaceUpdated then makes its one change when the rule's value is reached.
 */
#include "race/match/match_component.h"

#include "race/client/race_client.h"
#include "race/client/race_display.h"
#include "race/match/match_data.h"
#include "race/match/solo_player_reward.h"
#include "rules/race/race_info.h"

namespace Tavro {

namespace {

constexpr Rgba kRed{0.76f, 0.4f, 0.4f, 1};
constexpr Rgba kGreen{0.4f, 0.76f, 0.4f, 1};

}  // namespace

Ref<MatchComponent> MatchComponent::Create(const Json& source) {
    const std::optional<MatchRule> rule = MatchRule::Parse(source);
    if (!rule) {
        return nullptr;
    }
    if (rule->id == MatchComponentId::SoloReward) {
        return Make<SoloPlayerReward>(*rule);
    }
    return Make<MatchComponent>(*rule);
}

void MatchComponent::RaceReady(RaceClient& race) {
    using enum MatchComponentId;
    race_ = race;
    if (rule.id == WinConditionTime || rule.id == WinConditionSpeed || rule.id == Handicap_ShiftLimit) {
        race.OnUpdate.Subscribe(this, &MatchComponent::RaceUpdated);
    }
}

void MatchComponent::BindHUD(IRaceDisplay& display) {
    using enum MatchComponentId;
    // Only the rules that RaceUpdated serves keep the display; the other two handicaps are
    // finished with one call.
    switch (rule.id) {
        case WinConditionTime: display_ = display; return display.SetTimerColor(kGreen);
        case WinConditionSpeed: display_ = display; return display.SetSpeedColor(kRed);
        case Handicap_ShiftLimit: display_ = display; return;
        case Handicap_NoNitro: return display.SetNitroVisible(false);
        case Handicap_NoThometr: return display.HideZones();
        default: return;
    }
}

void MatchComponent::RaceUpdated() {
    // Updates can arrive before the display is bound, and both references are weak, so either may
    // be gone.
    if (colorChanged_ || !display_.inPlay() || !race_.inPlay()) {
        return;
    }
    RaceClient& race = *race_;
    const CarPhysicView& car = *race.player().physicView;
    // Past the finish line nothing is tinted any more, so a car that finishes in time keeps its
    // green timer.
    const bool racing =
        race.IsIn(RaceStateID::dragProcess) && car.position() < race.matchData().RaceInfo.trackLength();
    using enum MatchComponentId;
    // Reaching the time limit exactly counts as passing it, whereas the speed has to exceed its
    // target.
    if (rule.id == WinConditionTime && racing && race.currentState()->time() >= rule.value) {
        display_->SetTimerColor(kRed);
        colorChanged_ = true;
    } else if (rule.id == WinConditionSpeed && racing && car.velocity() > rule.value) {
        display_->SetSpeedColor(kGreen);
        colorChanged_ = true;
    } else if (rule.id == Handicap_ShiftLimit &&
               static_cast<float>(race.playerControll.targetGear()) >= rule.value) {
        // This does not depend on `racing`. With a limit of 4, the shifter goes as soon as fourth
        // gear is the target.
        display_->SetShifterVisible(false);
        colorChanged_ = true;
    }
}

}  // namespace Tavro

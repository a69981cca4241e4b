#include "game_ui/buttons/button_action.h"

#include "engine/time.h"
#include "framework/timer.h"

namespace Tavro::UI {

void ButtonAction::Set(Action action, bool singleUse) {
    actions_ = {std::move(action)};
    singleUse_ = singleUse;
}

void ButtonAction::Tap(std::string timerName) {
    Timer::Once(kDelaySeconds, {this, &ButtonAction::Run}, std::move(timerName));
    lastTimeTap_ = Engine::Time::realtimeSinceStartup();
}

double ButtonAction::SecondsSinceTap() const {
    return Engine::Time::realtimeSinceStartup() - lastTimeTap_;
}

void ButtonAction::Run() {
    // Taken out first, so that an action may arm the button again.
    for (const Action& action : singleUse_ ? std::exchange(actions_, {}) : std::vector(actions_)) {
        action();
    }
}

}  // namespace Tavro::UI

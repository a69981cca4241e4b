#pragma once

#include <limits>
#include <string>
#include <vector>

#include "core/callback.h"

namespace Tavro::UI {

/// What a button's tap runs, a moment after the tap so that the release can be seen. A waiting tap holds this
/// and not its button, which may be removed meanwhile.
class ButtonAction final : public Object {
public:
    static constexpr float kDelaySeconds = 0.16f;

    void Set(Action action, bool singleUse);
    void Add(Action action) { actions_.push_back(std::move(action)); }
    template <class Method>
    void Withdraw(const Object* owner, Method method) {
        std::erase_if(actions_, [&](const Action& action) { return action.Is(owner, method); });
    }
    const std::vector<Action>& actions() const { return actions_; }

    /// Runs the actions that are set when the delay is over.
    void Tap(std::string timerName);
    /// On a clock that is never set back.
    double SecondsSinceTap() const;

private:
    void Run();

    std::vector<Action> actions_;
    bool singleUse_ = false;
    double lastTimeTap_ = -std::numeric_limits<double>::infinity();
};

}  // namespace Tavro::UI

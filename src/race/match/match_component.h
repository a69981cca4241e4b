#pragma once

#include <string>

#include "catalogues/rule_titles.h"
#include "core/object.h"
#include "rules/race/match_rule.h"

namespace Tavro {

class IRaceDisplay;
class RaceClient;
class RaceConnection;

/// A rule of a match. The race server judges it; the game only shows it: a time limit tints the race timer
/// red once it has passed, a target speed tints the speed green once it is reached, and the handicaps hide
/// the buttons and the zones that they take away.
class MatchComponent : public Object {
public:
    /// Empty for an unknown rule.
    static Ref<MatchComponent> Create(const Json& source);

    explicit MatchComponent(MatchRule rule) : rule(rule) {}

    virtual void RaceReady(RaceClient& race);
    virtual void RaceConnected(RaceConnection& /*connection*/) {}
    /// Hides or tints what the rule is about. The display comes after the race.
    virtual void BindHUD(IRaceDisplay& display);

    std::string GetTitle() const { return Tavro::GetTitle(rule); }
    /// Always false: only the race server's result says whether the condition was met.
    bool Check() const { return false; }

    const MatchRule rule;

private:
    void RaceUpdated();

    Weak<RaceClient> race_;
    Weak<IRaceDisplay> display_;
    /// Each rule tints or hides its part once.
    bool colorChanged_ = false;
};

}  // namespace Tavro

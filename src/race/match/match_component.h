#pragma once

#include <string>

#include "core/object.h"
#include "rules/race/match_rule.h"

namespace Tavro {

class IRaceDisplay;
class RaceClient;
class RaceConnection;

/// A rule in the player's words; empty for one that has none.
std::string GetTitle(const MatchRule& rule);

/// A rule of a match. The race server judges it; the game only shows it.
class MatchComponent : public Object {
public:
    /// Empty for an unknown rule.
    static Ref<MatchComponent> Create(const Json& source);

    explicit MatchComponent(MatchRule rule) : rule(rule) {}

    virtual void RaceReady(RaceClient& /*race*/) {}
    virtual void RaceConnected(RaceConnection& /*connection*/) {}
    /// Hides or tints what the rule is about. The display comes after the race.
    virtual void BindHUD(IRaceDisplay& /*display*/) {}

    std::string GetTitle() const { return Tavro::GetTitle(rule); }

    const MatchRule rule;
};

}  // namespace Tavro

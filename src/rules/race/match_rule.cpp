/*
 * Converts a match rule to and from JSON by one table, which says under which key a rule keeps its
 * number, if it has one. Both directions look the rule up there, so a new component needs a row
 * before `Parse` will accept it.
 */
#include "rules/race/match_rule.h"

#include <algorithm>

#include "core/json.h"
#include "core/numbers.h"

namespace Tavro {
namespace {

// An empty key marks a rule without a number. `whole` makes the number travel as an integer,
// though `MatchRule` holds a float.
struct RuleForm {
    MatchComponentId id;
    std::string_view key;
    bool whole = false;
};

constexpr RuleForm kForms[] = {
    {MatchComponentId::SoloReward},
    {MatchComponentId::WinConditionTime, "mt"},
    {MatchComponentId::WinConditionTo60, "mt"},
    {MatchComponentId::WinConditionShift, "cnt"},
    {MatchComponentId::WinConditionSpeed, "ts"},
    {MatchComponentId::WinConditionTo100, "mt"},
    {MatchComponentId::WinConditionTimeDiff, "diff"},
    {MatchComponentId::WinConditionPerfect, "cnt", true},
    {MatchComponentId::Handicap_ShiftLimit, "lmt", true},
    {MatchComponentId::Handicap_NoNitro},
    {MatchComponentId::Handicap_NoThometr},
};

const RuleForm* FormOf(MatchComponentId id) {
    const auto* form = std::ranges::find(kForms, id, &RuleForm::id);
    return form != std::end(kForms) ? form : nullptr;
}

}  // namespace

std::optional<MatchRule> MatchRule::Parse(const Json& rule) {
    const RuleForm* form = FormOf(rule.GetEnum<MatchComponentId>("_id"));
    if (!form) {
        return std::nullopt;
    }
    if (form->key.empty()) {
        return MatchRule{form->id};
    }
    return MatchRule{form->id,
                     form->whole ? static_cast<float>(rule.GetInt(form->key)) : rule.GetFloat(form->key)};
}

// An id outside the table is still written, but with "_id" alone. A value set on a rule without a
// key is dropped.
Json MatchRule::ToJSON() const {
    Json rule = Json::Map{{"_id", id}};
    if (const RuleForm* form = FormOf(id); form && !form->key.empty()) {
        rule[form->key] = form->whole ? Json(Truncate(value)) : Json(value);
    }
    return rule;
}

}  // namespace Tavro

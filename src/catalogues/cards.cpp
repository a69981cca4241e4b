/*
 * Keeps the process's one card catalogue, made on first use, and gives the rules `ReportIssue` as
 * the place where they tell of faults. `Shutdown` drops the catalogue, and references into it end
 * there. A later call makes a fresh one, without the upgrade tables and numbers that the server
 * sent.
 */
#include "catalogues/cards.h"

#include "core/json.h"
#include "framework/dev_tools.h"
#include "framework/localization.h"
#include "framework/services/metrics_controller.h"
#include "rules/figures/specifications.h"

namespace Tavro {
namespace {

std::optional<CardCatalogue> state;

CardCatalogue& Started() {
    return state ? *state : state.emplace();
}

}  // namespace

void Cards::AppStarted() {
    Started();
}

void Cards::Shutdown() {
    state.reset();
}

void Cards::SetUpgradeTables(const Json& list) {
    Started().SetUpgradeTables(list, ReportIssue);
}

void Cards::ParsePrefabData(const Json& list) {
    Started().ParsePrefabData(list, ReportIssue);
}

const CardCatalogue& Cards::catalogue() {
    return Started();
}

const UpgradeTable& Cards::GetUpgradeTable(CardTier tier) {
    return catalogue().GetUpgradeTable(tier, ReportIssue);
}

std::string Cards::GetName(CardID id) {
    return Localization::GetString("card.title." + std::to_string(static_cast<int>(id)));
}

std::optional<CardConfig> Cards::CreateConfig(CardID id) {
    return catalogue().CreateConfig(id, ReportIssue);
}

// The defaults come first and the stored settings are laid over them. For an id without a
// configuration the settings are not read, and the result is empty.
std::optional<CardConfig> Cards::ParseConfig(const Json& stored) {
    std::optional<CardConfig> config = CreateConfig(stored.GetEnum<CardID>("id"));
    if (config) {
        config->Parse(stored, ReportIssue);
    }
    return config;
}

Specifications Cards::GetSpecifications(const CarPrefab& car, const DeckSnapshot& deck) {
    return {catalogue(), car, deck, ReportIssue};
}

// An issue without a `parameter` goes to the developer channel and ends there. Any other becomes
// an analytics event, and is logged as an error too when it names a `group`. With a `child` the
// text sits one level deeper: parameter, child, text instead of parameter, text.
void Cards::ReportIssue(const ContentIssue& issue) {
    if (issue.parameter.empty()) {
        DevTools::Report(issue.text, "", ReportLevel::error);
        return;
    }
    const CustomEventParam event =
        issue.child.empty() ? CustomEventParam(issue.parameter, issue.text)
                            : CustomEventParam(issue.parameter, {CustomEventParam(issue.child, issue.text)});
    MetricsController::LogCustomEvent(CustomEventsNames::issue, event);
    if (!issue.group.empty()) {
        MetricsController::LogError(issue.group, issue.text, issue.trace);
    }
}

}  // namespace Tavro

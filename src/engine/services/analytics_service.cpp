/*
 * Stands in for analytics services by keeping reports in memory, in queues that hold the latest
 * `kKept` entries. Events and errors pass through `Keep`, which can play a failing service; event
 * counts skip that step and heed only their own switch.
 */
#include "engine/services/analytics_service.h"

#include <stdexcept>
#include <utility>

namespace YarroSDK::Engine {
namespace {

template <class T>
void KeepLatest(std::deque<T>& reports, T report) {
    // Makes room before adding, so a full queue loses its oldest report and its size never passes
    // the limit.
    if (reports.size() == LocalAnalytics::kKept) {
        reports.pop_front();
    }
    reports.push_back(std::move(report));
}

}  // namespace

template <class Report>
void LocalAnalytics::Keep(std::deque<Report>& reports, Report report) {
    // Checked before `enabled_`, so a failing service throws even while reporting is off.
    if (fail) {
        throw std::runtime_error("The analytics service is down");
    }
    if (enabled_) {
        KeepLatest(reports, std::move(report));
    }
}

void LocalAnalytics::ReportEvent(std::string_view name, std::string_view parameters) {
    Keep(events, {std::string(name), std::string(parameters)});
}

void LocalAnalytics::ReportError(std::string_view group, std::string_view message,
                                 std::string_view stackTrace) {
    Keep(errors, {std::string(group), std::string(message), std::string(stackTrace)});
}

void LocalEventCounts::CheckDependencies(std::function<void(bool)> onChecked) {
    onChecked_ = std::move(onChecked);
}

void LocalEventCounts::LogEvent(std::string_view name) {
    if (enabled_) {
        KeepLatest(events, std::string(name));
    }
}

void LocalEventCounts::Update() {
    // The answer waits for this call instead of coming from within `CheckDependencies`. Emptying
    // the field first makes it come once, and lets the handler ask for another check, which the
    // next update answers.
    if (const auto onChecked = std::exchange(onChecked_, nullptr)) {
        onChecked(available);
    }
}

}  // namespace YarroSDK::Engine

/*
 * Keeps a stack of named scopes that tells where the frame is. BaginScope() opens the next one,
 * ReleaseScope() closes the innermost, and ClearTo() and Clear() can unwind several at once.
 * Closing only lowers openCount; the objects stay for the next opening. Misuse is reported through
 * MetricsController, once per name or trace.
 */
#include "framework/tracer.h"

#include <deque>
#include <set>

#include "core/process_wide.h"
#include "framework/services/metrics_controller.h"

namespace YarroSDK {
namespace {

/// Outermost first. Those from `openCount` on are closed, and kept for reuse.
std::deque<TracerScope> scopes;
ProcessWide<std::size_t> openCount = 0;
// What this run has reported, so that each fault is reported once.
ProcessWide<std::set<std::string>> errorReported = nullptr;

const TracerScope* CurrentScope() {
    return openCount > 0 ? &scopes[openCount - 1] : nullptr;
}

std::string CurrentName() {
    return openCount > 0 ? CurrentScope()->fullName() : "null";
}

}  // namespace

std::string TracerScope::fullName() const {
    return stage_.empty() ? scope_ : scope_ + " # " + stage_;
}

TracerScope& Tracer::BaginScope(std::string_view name, std::string_view stage) {
    if (openCount == scopes.size()) {
        // A deque keeps references to its elements valid while it grows at the end, which the
        // references handed to callers depend on.
        scopes.emplace_back();
    }
    TracerScope& scope = scopes[openCount];
    ++openCount;
    scope.SetName(name);
    scope.SetStage(stage);
    return scope;
}

void Tracer::ReleaseScope(const TracerScope& scope) {
    // Compared by address, so two open scopes of the same name stay distinct.
    if (&scope == CurrentScope()) {
        --openCount;
    } else if (const std::string name = scope.fullName(); errorReported.insert(name).second) {
        MetricsController::LogCustomEvent("issue", {"trace.Release", name});
        MetricsController::LogError("Tracer", "Scope state break " + name, "Current: " + CurrentName());
    }
}

void Tracer::ClearTo(const TracerScope& scope) {
    // If the scope is not open, this closes all of them.
    while (openCount > 0 && CurrentScope() != &scope) {
        --openCount;
    }
}

void Tracer::Clear() {
    openCount = 0;
}

void Tracer::CheckEmpty() {
    if (openCount > 0 && errorReported.insert(stackTrace()).second) {
        MetricsController::LogCustomEvent("issue", {"trace.CheckEmpty", CurrentName()});
        MetricsController::LogError("Tracer", "Scope state not empty ", "Trace: " + stackTrace());
    }
}

std::string Tracer::stackTrace() {
    std::string trace;
    // Tests before it decrements: with two scopes open it visits 1, then 0.
    for (std::size_t index = openCount; index-- > 0;) {
        trace += scopes[index].fullName() + '\n';
    }
    return trace;
}

}  // namespace YarroSDK

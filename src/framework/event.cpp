/*
 * Raises a signal without arguments inside a catch-all, and turns what a handler throws into a
 * custom event and a logged error.
 */
#include "framework/event.h"

#include <fmt/core.h>

#include "framework/fault.h"
#include "framework/services/metrics_controller.h"

namespace YarroSDK {

void EvensManager::Execute(const Signal<>& action, std::string_view name) {
    try {
        action.Raise();
    } catch (...) {
        ReportCurrentException(name);
    }
}

void EvensManager::ReportCurrentException(std::string_view name) {
    // Reads the exception in flight, so this has to be called from inside a `catch`.
    const Fault fault = Fault::Current();
    MetricsController::LogCustomEvent("issue", {"eventException", name});
    MetricsController::LogError("EventManager",
                                fmt::format("Event exception. Name: {} Message:{}", name, fault.message),
                                fault.stackTrace);
}

}  // namespace YarroSDK

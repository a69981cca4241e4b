/*
 * Passes the events of a server message to the handlers registered under their names, then
 * acknowledges them with a single request that carries the highest id. That id is remembered
 * between messages, which is how a repeated event is recognised.
 */
#include "framework/net/api_event_controller.h"

#include <algorithm>

#include "framework/application.h"
#include "framework/fault.h"
#include "framework/net/server_api.h"
#include "framework/services/metrics_controller.h"
#include "rules/protocol/arguments.h"
#include "rules/protocol/methods.h"

namespace YarroSDK {

ApiEventController::ApiEventController(ServerAPI& serverAPI) : serverAPI_(serverAPI) {}

void ApiEventController::RegisterEventHandler(std::string_view name, ServerEventHandler handler) {
    HandlersOf(name).Subscribe(std::move(handler));
}

void ApiEventController::ProcessEvents(const ApiResponce& answer) {
    int highest = kUnacknowledgedEventId;
    for (const Json* event : answer.events.IterateJSON()) {
        const int id = event->GetInt("id");
        // With 7 remembered, events 7, 8 and 9 dispatch only 8 and 9, and 9 is acknowledged. An
        // event with the unacknowledged id passes each time and never raises `highest`.
        if (id == kUnacknowledgedEventId || id > maxComplitedEventID_) {
            highest = std::max(highest, id);
            Dispatch(event->GetString("name"), event->GetJSON("params"));
        }
    }
    if (highest > maxComplitedEventID_) {
        maxComplitedEventID_ = highest;
        // The request is deferred, and holds its own copy of the id.
        Application::ExecuteAfterUpdate(
            {serverAPI_, [this, highest] {
                 serverAPI_->Execute(Tavro::Protocol::Methods::SystemEventProcessed,
                                     {{Tavro::Protocol::RequestArguments::kProcessedEvent, highest}});
             }});
    }
}

void ApiEventController::Restart() {
    maxComplitedEventID_ = -1;
}

Signal<const Json&>& ApiEventController::HandlersOf(std::string_view name) {
    // Creates an empty signal at the first use of a name; `Dispatch` searches instead, so unknown
    // events add nothing to the map.
    return eventsHandlers_[std::string(name)];
}

void ApiEventController::Dispatch(const std::string& name, const Json& params) const {
    const auto handlers = eventsHandlers_.find(name);
    if (handlers == eventsHandlers_.end()) {
        return;
    }
    // Protected per event: a throwing handler does not stop the message's next events.
    if (const auto fault = Protect([&] { handlers->second.Raise(params); })) {
        MetricsController::LogCustomEvent("issue", {"api", {{name, fault->message}}});
        MetricsController::LogError("API", fault->message, fault->stackTrace);
    }
}

}  // namespace YarroSDK

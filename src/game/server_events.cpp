/*
 * Registers the handler under the event's name with the events manager of the ServerAPI instance.
 */
#include "game/server_events.h"

#include "framework/net/api_event_controller.h"
#include "framework/net/server_api.h"

namespace Tavro {

void OnServerEvent(std::string_view name, Handler<const Json&> handler) {
    ServerAPI::instance()->eventsManager().RegisterEventHandler(name, std::move(handler));
}

}  // namespace Tavro

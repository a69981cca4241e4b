#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/signal.h"

namespace YarroSDK {

class Json;
class ServerAPI;
struct ApiResponce;

/// Takes the "params" of a pushed event.
using ServerEventHandler = Handler<const Json&>;

/// Hands the events that the server pushes to their handlers, each event once, and acknowledges them.
class ApiEventController final : public Object {
public:
    explicit ApiEventController(ServerAPI& serverAPI);

    /// The handlers of a name run in the order of registration, each until its owner is removed.
    void RegisterEventHandler(std::string_view name, ServerEventHandler handler);

    template <class Method>
    void RemoveEventHandler(std::string_view name, const Object* owner, Method method) {
        HandlersOf(name).Unsubscribe(owner, method);
    }

    void ProcessEvents(const ApiResponce& answer);
    /// Forgets which events were seen; a new session numbers its events anew.
    void Restart();

private:
    Signal<const Json&>& HandlersOf(std::string_view name);
    void Dispatch(const std::string& name, const Json& params) const;

    Weak<ServerAPI> serverAPI_;
    std::map<std::string, Signal<const Json&>, std::less<>> eventsHandlers_;
    int maxComplitedEventID_ = -1;
};

}  // namespace YarroSDK

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/json_writer.h"
#include "framework/net/api_event_controller.h"
#include "framework/net/connection.h"
#include "framework/net/request.h"
#include "framework/net/session_manager.h"

namespace YarroSDK {

template <class T>
class ConcurrentQueue;

struct ServerAPI_Config {
    ConenctionConfig connection;
    int protocolVersion = kProtocolVersion;
};

/// The link to the game server: turns calls into signed requests, and each frame hands the answers to their
/// callbacks and the pushed events to their handlers, in the order of arrival.
class ServerAPI final : public Object {
public:
    /// Becomes `instance`, which keeps it alive until Remove() or the application's shutdown.
    explicit ServerAPI(const ServerAPI_Config& config);

    /// Empty until start-up has made the link.
    static const Ref<ServerAPI>& instance();
    static void UpdateActive();

    /// Also reconnects.
    void Connect();

    /// Sends the request at the end of the frame. The callback gets the answer whatever its status code. It
    /// is dropped uncalled if the link dies first or, when the result is false, was not there to begin with
    /// or is being given a new session, while the request would be signed for the old one.
    bool Execute(std::string method, std::vector<RequestParams> requestParams = {},
                 ResponceCallback callback = {});

    void Restart() { eventsManager_->Restart(); }
    /// Throws std::logic_error the second time.
    void Remove() override;

    Connection& connection() const { return *connection_; }
    ApiEventController& eventsManager() const { return *eventsManager_; }
    SessionManager& sessionManager() const { return *sessionManager_; }

    /// True when connected, false when the attempt failed.
    Signal<bool> onConnected;
    Signal<> onConnectionBroken;
    /// A message that cannot be read has been reported and passed over; the link goes on.
    Signal<> onUnreadableMessage;

private:
    void WriteRequest(const Request& request, std::uint64_t userID, std::uint64_t sign);
    void SendAfterUpdate(std::string bytes);
    void Update();
    /// False for a message that cannot be read.
    bool ProcessIncommingMessage(const std::string& text);
    void PingAfterSilence();
    void OnConnectionStateChanged(const ConnectionStateChanged& change);

    int protocolVersion_;
    std::string requestBuilder_;
    JSON_Writer requestWriter_{requestBuilder_};
    std::shared_ptr<ConcurrentQueue<std::string>> responceQueue_;
    Ref<Connection> connection_;
    Ref<ApiEventController> eventsManager_;
    Ref<SessionManager> sessionManager_;
    RequestManager requestManager_;
    int lastPing_ = 0;
};

}  // namespace YarroSDK

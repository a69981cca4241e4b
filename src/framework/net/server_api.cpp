/*
 * Carries requests to the game server and brings its answers back to the main thread. Execute
 * signs a request, registers its callback and leaves the bytes to be sent after the update.
 * Received messages gather in a queue that the socket's thread fills and Update empties, passing
 * each one to the events and then to the waiting callback. The connection's attempt number ties
 * requests to their link, so those of a dead link are neither sent nor kept.
 */
#include "framework/net/server_api.h"

#include <stdexcept>

#include "framework/application.h"
#include "framework/concurrent_queue.h"
#include "framework/dev_tools.h"
#include "framework/fault.h"
#include "framework/services/metrics_controller.h"
#include "rules/framing.h"
#include "rules/protocol/methods.h"

namespace YarroSDK {
namespace {

constexpr int kPingAfterSeconds = 15;

Ref<ServerAPI> activeLink;

}  // namespace

ServerAPI::ServerAPI(const ServerAPI_Config& config)
    : protocolVersion_(config.protocolVersion),
      responceQueue_(std::make_shared<ConcurrentQueue<std::string>>()),
      connection_(Make<Connection>(
          config.connection,
          [queue = responceQueue_](std::string_view message) { queue->Push(std::string(message)); })),
      eventsManager_(Make<ApiEventController>(*this)),
      sessionManager_(Make<SessionManager>(*this, config.protocolVersion)) {
    activeLink = this;
    connection_->onConenctionStateChanged.Subscribe(this, &ServerAPI::OnConnectionStateChanged);
}

const Ref<ServerAPI>& ServerAPI::instance() {
    return activeLink;
}

void ServerAPI::UpdateActive() {
    if (activeLink) {
        activeLink->Update();
    }
}

void ServerAPI::Connect() {
    connection_->ConenctIP4();
}

// False means that nothing was registered and the callback will not run. True promises no answer:
// if the link goes first, the callback is dropped uncalled.
bool ServerAPI::Execute(std::string method, std::vector<RequestParams> requestParams,
                        ResponceCallback callback) {
    if (!connection_->isConnected()) {
        return false;
    }
    const SessionData& session = sessionManager_->currentSessionData();
    // The server starts each session's request ids afresh, at random. A request signed for the session
    // before, sent behind the start or continuation of the next, would pass there if its id lay higher, and
    // use up the ids that the new session is given: the server would refuse the new session's own requests.
    if (!session.secretKeyData.empty() && sessionManager_->opening(connection_->attempt())) {
        return false;
    }
    const std::uint64_t sign = session.GetSign();
    const int requestId = static_cast<int>(sessionManager_->TakeRequestID());

    WriteRequest({std::move(method), requestId, protocolVersion_, std::move(requestParams)}, session.userID,
                 sign);
    requestManager_.Await(requestId, connection_->attempt(), std::move(callback));
    SendAfterUpdate(Framed(requestBuilder_));
    return true;
}

void ServerAPI::Remove() {
    if (removed()) {
        throw std::logic_error("ApiConnection already removed");
    }
    Object::Remove();
    if (activeLink == this) {
        activeLink = nullptr;
    }
    connection_->Remove();
    // Callbacks still waiting are discarded without being called.
    requestManager_ = {};
}

void ServerAPI::WriteRequest(const Request& request, std::uint64_t userID, std::uint64_t sign) {
    JSON_Writer& writer = requestWriter_.BeginDocument().BeginMap("credentials");
    writer.WriteULong("userId", userID).WriteULong("sig", sign).WriteInt("rid", request.requestId).EndMap();
    request.GetJSON(writer.BeginMap("request"));
    writer.EndMap().EndDocument();
}

void ServerAPI::SendAfterUpdate(std::string bytes) {
    auto send = [this, bytes = std::move(bytes), link = connection_->attempt()]() mutable {
        // By the time this runs the link may have broken or been replaced. A request made on
        // attempt 2 is not sent over attempt 3, and calling SendData without a link would log an
        // error and break the connection.
        if (link == connection_->attempt() && connection_->isConnected()) {
            connection_->SendData(std::move(bytes));
        }
    };
    Application::ExecuteAfterUpdate({this, std::move(send)});
}

void ServerAPI::Update() {
    // Looked at before the messages are taken: whatever a link that is dead by now has received is among
    // them.
    const bool alive =
        connection_->connectionState() == ConnectionState::connecting || connection_->isConnected();
    // On attempt 3, a live link gives 3 and requests of attempts 1 and 2 are dropped; a dead one
    // gives 4, which drops those of attempt 3 too.
    const int oldestLiveLink = connection_->attempt() + (alive ? 0 : 1);

    for (const std::string& text : responceQueue_->TakeAll()) {
        // Any message counts as a sign of life, even one that can't be read.
        lastPing_ = Application::localTime();
        if (!ProcessIncommingMessage(text)) {
            onUnreadableMessage.Raise();
        }
    }
    // Comes after the queue is emptied, so answers that arrived before the link died still reach
    // their callbacks.
    requestManager_.DropBefore(oldestLiveLink);
    PingAfterSilence();
}

bool ServerAPI::ProcessIncommingMessage(const std::string& text) {
    bool readable = false;
    const auto fault = Protect([&] {
        const ApiResponce answer = ApiResponce::Parce(text);
        // Set as soon as parsing succeeds, so an exception from an event or a callback is reported
        // but doesn't make the message count as unreadable. If the events throw, the callback is
        // not run and stays registered.
        readable = true;
        eventsManager_->ProcessEvents(answer);
        requestManager_.ProcessResponce(answer);
    });
    if (fault) {
        DevTools::Report("Api ProcessIncommingMessage exception " + fault->message, fault->stackTrace,
                         ReportLevel::error);
        MetricsController::LogCustomEvent("issue", {"api", {{"ProcessIncommingMessage", fault->message}}});
        MetricsController::LogError("API", fault->message, fault->stackTrace);
    }
    return readable;
}

void ServerAPI::PingAfterSilence() {
    // With the last message at 100, this first holds once the time has passed 115. The time is
    // renewed even when no session is ready, which puts the next try off by another 15 seconds.
    if (lastPing_ < Application::localTime() - kPingAfterSeconds) {
        lastPing_ = Application::localTime();
        if (sessionManager_->sessionDataReady()) {
            Execute(Tavro::Protocol::Methods::SystemPing);
        }
    }
}

void ServerAPI::OnConnectionStateChanged(const ConnectionStateChanged& change) {
    // Both outcomes of an attempt raise the same signal, with true for success. States other than
    // these and `broken` raise nothing.
    if (change.newState == ConnectionState::connected ||
        change.newState == ConnectionState::connectionFailed) {
        onConnected.Raise(change.newState == ConnectionState::connected);
    } else if (change.newState == ConnectionState::broken) {
        onConnectionBroken.Raise();
    }
}

}  // namespace YarroSDK

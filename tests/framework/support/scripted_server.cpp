/*
 * Plays the game server over a loopback connection, in step with the client's frames. Exchanging
 * messages needs a prior Connect; received bytes then pass through the splitter and come out as
 * whole messages. Answers and pushes are built as JSON text and leave through Send, which returns
 * once the client has handled a marker event sent behind them. Waiting goes through the test's
 * WaitFor, which runs the frames.
 */
#include "tests/framework/support/scripted_server.h"

#include "framework/application.h"
#include "framework/net/command_manager.h"

namespace YarroSDK {
namespace {

// Repeats the request's id as "reqId", which ties the answer to its request.
std::string AnswerText(const Json& request, ApiSystemResponceCode code, Json responce) {
    const Json answer = Json::Map{{"reqId", request.GetInt("id")},
                                  {"status", Json::Map{{"code", code}}},
                                  {"responce", std::move(responce)}};
    return answer.Encode();
}

std::string PushText(std::string_view name, Json params) {
    Json push = Json::Map{{"reqId", kPushRequestId}};
    push["events"].Append(
        Json::Map{{"id", kUnacknowledgedEventId}, {"name", name}, {"params", std::move(params)}});
    return push.Encode();
}

}  // namespace

ScriptedServer::ScriptedServer(WatchedTest& test) : test_(test) {
    Make<ServerAPI>(ServerAPI_Config{{.addresV4 = LoopbackSocket::kAddress, .port = listener_.port()}});
}

void ScriptedServer::Connect() {
    peer_.reset();
    // Half a message left from the old connection would otherwise run into the first bytes of the
    // new one.
    splitter_ = MessageSplitter();
    ServerAPI::instance()->Connect();
    // Both ends must be ready: the connection accepted here, and the client aware that it is
    // connected.
    test_.WaitFor([this] {
        if (auto accepted = listener_.Accept()) {
            peer_.emplace(std::move(*accepted));
        }
        return peer_ && ServerAPI::instance()->connection().isConnected();
    });
}

void ScriptedServer::StartSession() {
    Connect();
    ServerAPI::instance()->sessionManager().StartNewSession_Anonimus();
    Answer(NextRequest(), Json::Map{{"serverTime", Application::localTime()},
                                    {"userID", kUserId},
                                    {"secureCode", kSecret},
                                    {"requestID", 3},
                                    {"commandID", kFirstCommandId - 6}});
    // Answer has returned, so the client has already processed the session's data.
    CommandManager::Create(*ServerAPI::instance());
}

void ScriptedServer::Drop() {
    const Ref<Object> waiter = Make<Object>();
    // The waiter serves as a flag: the event removes it. Subscribing before hanging up means that
    // the event cannot be missed.
    ServerAPI::instance()->onConnectionBroken.Subscribe(waiter, &Object::Remove);
    peer_.reset();
    test_.WaitFor([&] { return waiter->removed(); });
}

std::string ScriptedServer::NextMessage() {
    std::optional<std::string_view> message;
    test_.WaitFor([&] {
        // Next runs even when nothing new has arrived, so messages left over from an earlier read
        // are found too.
        splitter_.Append(peer_.value().Receive());
        message = splitter_.Next();
        return message.has_value();
    });
    return std::string(message.value());
}

Json ScriptedServer::NextRequest() {
    while (true) {
        Json request = Json::Parse(NextMessage()).GetJSON("request");
        if (request.GetString("method") != "system.Ping") {
            return request;
        }
    }
}

Json ScriptedServer::NextBatch() {
    // A frame counts for a third of a second at most.
    constexpr double kLongFrame = 0.3;
    // The steps add up to more than the interval: for an interval of 1, four frames run and 1.2
    // passes.
    for (int frame = 0; frame * kLongFrame <= CommandManager::kBatchInterval; ++frame) {
        test_.Step(kLongFrame);
    }
    return NextRequest();
}

void ScriptedServer::Answer(const Json& request, Json responce) {
    Send(AnswerText(request, ApiSystemResponceCode::success, std::move(responce)));
}

void ScriptedServer::Refuse(const Json& request, ApiSystemResponceCode code) {
    Send(AnswerText(request, code, nullptr));
}

void ScriptedServer::Push(std::string_view name, Json params) {
    Send(PushText(name, std::move(params)));
}

void ScriptedServer::Send(std::string message) {
    // Messages are processed in order, so the event behind this one tells when it is done.
    const Ref<Object> waiter = Make<Object>();
    // The handler is registered before anything is sent, so the marker cannot arrive unheard.
    ServerAPI::instance()->eventsManager().RegisterEventHandler("test.caughtUp", {waiter, &Object::Remove});
    SendRaw(Framed(std::move(message)) + Framed(PushText("test.caughtUp", nullptr)));
    test_.WaitFor([&] { return waiter->removed(); });
}

}  // namespace YarroSDK

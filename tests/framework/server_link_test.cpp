/*
 * Runs the client's server link against a scripted server and checks the messages on both sides. A
 * test connects or starts a session, lets the link execute requests, reads them at the server, and
 * answers, refuses, pushes events or drops the connection. Events, callbacks and session states go
 * to one journal, so their order can be checked together. Request ids count up from 0 on a fresh
 * link, and the answers name them as reqId. The later groups cover bare connections, without a
 * server that answers, and the opening of sessions with its signatures.
 */
#include <atomic>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "framework/application.h"
#include "rules/signature.h"
#include "tests/framework/support/journal.h"
#include "tests/framework/support/scripted_server.h"

namespace YarroSDK {
namespace {

using Code = ApiSystemResponceCode;

// A reqId of -1 marks a message that answers no request. Each event carries its id as the
// parameter "n" too, so the journal shows which one ran: id 10 is noted as "event10".
std::string Pushed(std::initializer_list<int> ids) {
    Json push = Json::Map{{"reqId", -1}};
    for (const int id : ids) {
        push["events"].Append(Json::Map{{"id", id}, {"name", "event"}, {"params", Json::Map{{"n", id}}}});
    }
    return push.Encode();
}

class ServerLink : public FrameworkTest {
protected:
    ServerLink() {
        // An event without parameters is noted as plain "event".
        const auto note = [this](const Json& params) { journal->Note("event" + params.GetString("n")); };
        link.eventsManager().RegisterEventHandler("event", {owner, note});
    }

    const Ref<Journal> journal = Make<Journal>();
    ScriptedServer server{*this};
    ServerAPI& link = *ServerAPI::instance();
};

TEST_F(ServerLink, SignsRequestsAndSendsPlainParametersAsStrings) {
    server.StartSession();
    // The number 12345 must arrive as the string "12345", the nested parameters as an object, and
    // the quote in the name escaped.
    link.Execute("game.load", {{"uid", 12345}, RequestParams::Children("filter", {{"name", "a\"b"}})});

    // The signature covers the user 7, the request id 3 and the session's secret. Braces are
    // doubled because fmt reads the pattern.
    EXPECT_EQ(
        server.NextMessage(),
        fmt::format(R"({{"credentials":{{"userId":7,"sig":{},"rid":3}},"request":{{"method":"game.load",)"
                    R"("id":3,"v":4,"params":{{"uid":"12345","filter":{{"name":"a\"b"}}}}}}}})",
                    SignRequest(7, 3, "secret")));
}

TEST(Request, WrittenByHandLeavesJsonTextBare) {
    // Three ways to give parameters: a plain value is quoted and escaped, a writer that writes
    // nothing must leave no stray comma, and JsonString puts its text in without quotes.
    const Request request{
        .requestParams = {{"a", "\""},
                          RequestParams([](JSON_Writer&) {}),
                          RequestParams::Children("b", {RequestParams::JsonString("c", "[1]")})}};
    std::string text;
    request.CreateJSON_Inner(text);
    EXPECT_EQ(text, R"(,"params":{"a":"\"","b":{"c":[1]}})");
}

TEST_F(ServerLink, AnAnswerRunsItsEventsAndThenItsCallbackOnce) {
    server.Connect();
    const auto note = [this](const ApiResponce& answer) {
        journal->Note(answer.error + answer.data.Encode());
    };
    link.Execute("method", {}, {owner, note});
    server.NextRequest();

    const std::string answer =
        R"({"reqId":0,"status":{"code":401,"error":"sorry"},"events":[{"id":-1,"name":"event"}]})";
    server.Send(answer);
    // The repeated answer finds no callback waiting any more, while its event runs again because
    // the id -1 is not checked for repeats.
    server.Send(answer);
    EXPECT_EQ(journal->Take(), "event sorry{} event");
}

TEST_F(ServerLink, EventsAreDeliveredOnceAndAcknowledged) {
    server.Connect();
    // Both events with id 11 run: repeats are judged against what was processed before the
    // message, not within it. One acknowledgement of the highest id covers all three.
    server.Send(Pushed({10, 11, 11}));
    EXPECT_EQ(server.NextRequest().GetJSON("params").Encode(), R"({"processedID":"11"})");
    // Id 10 is below the 11 already processed and is skipped; -1 runs and is not acknowledged, so
    // the next request read is the one for 12.
    server.Send(Pushed({10, -1}));
    server.Send(Pushed({11, 12}));

    EXPECT_EQ(journal->Take(), "event10 event11 event11 event-1 event12");
    EXPECT_EQ(server.NextRequest().GetJSON("params").GetInt("processedID"), 12);
}

TEST_F(ServerLink, ABadMessageOrHandlerCostsOnlyItself) {
    server.Connect();
    // This handler is added to the one that takes notes and does not replace it, so both are
    // called for an event.
    link.eventsManager().RegisterEventHandler("event", {owner, [] { throw std::runtime_error("boom"); }});
    // Text that is no JSON, an answer without a status, and brackets nested so deep that a parser
    // recursing without a limit would run out of stack. They go out together, so one bad message
    // must not take the next with it.
    server.SendRaw(Framed("not json") + Framed(R"({"reqId":1})") + Framed(std::string(100'000, '[')));
    server.Send(Pushed({1, 2}));

    EXPECT_EQ(journal->Take(), "event1 event2");
    ExpectReport("Responce parce error");
    ExpectReport("An answer has no status");
    ExpectReport("API: boom");
}

TEST_F(ServerLink, MessagesMayBeCutAndJoinedAtAnyByte) {
    server.Connect();
    // The id -1 lets the same events run again in each round; a counted id would be skipped from
    // the second round on.
    const std::string marker = Framed(Pushed({-1}));
    const std::string message = Framed(Pushed({-1, -1}));
    std::string notes;
    for (std::size_t cut = 0; cut < message.size(); ++cut) {
        // The marker's event shows that the read which ends at the cut is over.
        server.SendRaw(marker + message.substr(0, cut));
        // Take empties the journal, so the condition has to keep what it took for the check below.
        WaitFor([&] { return !(notes = journal->Take()).empty(); });
        ASSERT_EQ(notes, "event-1") << cut;
        server.SendRaw(message.substr(cut));
        WaitFor([&] { return !(notes = journal->Take()).empty(); });
        ASSERT_EQ(notes, "event-1 event-1") << cut;
    }
}

TEST_F(ServerLink, LongRequestsArriveWholeAndInOrder) {
    server.Connect();
    // A text of this size cannot be counted on to go out in one write, so the short request must
    // wait behind the rest of it and not land in its middle.
    const std::string text(6'000'000, 'x');
    link.Execute("long", {{"text", text}});
    link.Execute("short");

    EXPECT_EQ(server.NextRequest().GetJSON("params").GetString("text").size(), text.size());
    EXPECT_EQ(server.NextRequest().GetString("method"), "short");
}

TEST_F(ServerLink, ADropInMidMessageLeavesNothingToTheNextLink) {
    server.Connect();
    link.Execute("answered", {}, {owner, journal->Noting("answered")});
    // Only the callback of the request keeps this object alive, so its end shows that the drop
    // released the callback.
    const Weak<Object> waiter = Make<Object>();
    link.Execute("unanswered", {}, {waiter, journal->Noting("unanswered")});
    server.NextRequest();
    const Json unanswered = server.NextRequest();

    // One whole answer and the beginning of a second: the first must still be delivered, the rest
    // forgotten with the link.
    server.SendRaw(Framed(R"({"reqId":0,"status":{}})") + R"({"reqId":1,"sta)");
    server.Drop();
    EXPECT_EQ(journal->Take(), "answered");
    EXPECT_FALSE(waiter);
    EXPECT_FALSE(link.Execute("offline", {}, {owner, journal->Noting("offline")}));

    server.Connect();
    // The old request is answered on the new link. Its callback is gone, and the cut text from
    // before must not spoil this message.
    server.Answer(unanswered);
    link.Execute("again", {}, {owner, journal->Noting("again")});
    const Json again = server.NextRequest();
    server.Answer(again);
    // The ids 0 and 1 went to the first two requests. The new link counts on from there, and the
    // refused offline request took none.
    EXPECT_EQ(again.GetInt("id"), 2);
    EXPECT_EQ(journal->Take(), "again");
}

TEST_F(ServerLink, AnEndlessMessageBreaksTheLink) {
    server.Connect();
    // The text has no end of message and is one byte over the limit, so the link must give up
    // instead of collecting on.
    server.SendRaw(std::string(MessageSplitter::kMaxMessageSize + 1, 'x'));
    WaitFor([&] { return link.connection().connectionState() == ConnectionState::broken; });
    ExpectReport("the message is too long");
}

TEST_F(ServerLink, PingsOnlyAfterSixteenSilentSeconds) {
    server.StartSession();
    Step(15);
    // The push ends the first 15 silent seconds, so the count starts again.
    server.Push("anything");
    Step(15);
    // The request is sent at 15 seconds and the ping must come behind it, at 16. Sending does not
    // count as hearing from the server, or the ping would be put off.
    link.Execute("before");
    Step(1);

    EXPECT_THAT(server.NextMessage(), testing::HasSubstr("before"));
    EXPECT_THAT(server.NextMessage(), testing::HasSubstr("system.Ping"));
}

using Connections = FrameworkTest;

TEST_F(Connections, AFailedAttemptIsAnnouncedEachTime) {
    // The listener is a temporary and closes at the end of this statement, which leaves a port
    // where nobody listens.
    const int closedPort = LoopbackSocket::TcpListener().port();
    const auto link =
        Make<ServerAPI>(ServerAPI_Config{{.addresV4 = LoopbackSocket::kAddress, .port = closedPort}});
    std::vector<bool> outcomes;
    link->onConnected.Subscribe(owner, [&](bool connected) { outcomes.push_back(connected); });

    // The second attempt must announce its failure as the first did, so the outcomes grow to one
    // and then to two.
    for (const std::size_t attempts : {1u, 2u}) {
        link->Connect();
        WaitFor([&] { return outcomes.size() == attempts; });
    }
    EXPECT_THAT(outcomes, testing::Each(false));
}

TEST_F(Connections, EachLinkHasItsOwnBudgetOfErrors) {
    const LoopbackSocket listener = LoopbackSocket::TcpListener();
    // Atomic, because the count may be raised on another thread than the one that waits for it.
    std::atomic<int> received = 0;
    const auto connection =
        Make<Connection>(ConenctionConfig{.addresV4 = LoopbackSocket::kAddress, .port = listener.port()},
                         [&](std::string_view) {
                             ++received;
                             throw std::runtime_error("boom");
                         });

    // Four failing messages break a link. On the second link it must take four again; with errors
    // carried over it would break sooner, and the waits below would not be met.
    for (int link = 0; link < 2; ++link) {
        received = 0;
        connection->ConenctIP4();
        std::optional<LoopbackSocket> peer;
        WaitFor([&] {
            if (auto accepted = listener.Accept()) {
                peer.emplace(std::move(*accepted));
            }
            return peer.has_value();
        });
        for (int message = 1; message <= 4; ++message) {
            peer->Send(Framed("x"));
            // Waiting for each message before the next is sent keeps them from arriving joined in
            // one read.
            WaitFor([&] { return received == message; });
        }
        WaitFor([&] { return connection->connectionState() == ConnectionState::broken; });
        ExpectReport("cannot receive end count error: 40");
        ExpectReport("Socket Exception");
    }
    connection->Remove();
}

class Session : public ServerLink {
protected:
    Session() {
        server.Connect();
        session.stateChanged.Subscribe(
            owner, [this](SessionState state, const SessionData&) { journal->Note(EnumName(state)); });
    }

    // Sends a request and reads back its credentials, which shows the user, request id and
    // signature that the link uses at this moment. It also uses up one request id.
    Json NextCredentials() {
        link.Execute("next");
        return Json::Parse(server.NextMessage()).GetJSON("credentials");
    }

    SessionManager& session = link.sessionManager();
    const SessionData stored{.userID = 9, .secretKeyString = "key", .secretKeyData = "key"};
};

TEST_F(Session, ANewOneNamesTheDeviceAndNeedsASecret) {
    // There is no user or secret yet, so the request goes out with user 0 and signature 0, and
    // names the device instead.
    session.StartNewSession_Anonimus();
    const std::string message = server.NextMessage();
    EXPECT_THAT(message,
                testing::ContainsRegex(R"("userId":0,"sig":0,"rid":0.*"deviceID":"[^"]+","method":"0",)"
                                       R"("engineVersion":"[0-9.]+","platform":"android","protocol":"4")"));

    // The answer gives a user but no secret to sign with. It is reported, no state is announced
    // and the session stays unready.
    server.Answer(Json::Parse(message).GetJSON("request"), Json::Map{{"userID", 9}});
    ExpectReport("no secureCode");
    EXPECT_EQ(journal->Take(), "");
    EXPECT_FALSE(session.sessionDataReady());
}

TEST_F(Session, AStoredOneIsContinuedBySigningTheCheckCode) {
    // Continuing takes two requests: the first fetches a code, the second returns it signed with
    // the stored key, together with the time that came with it. The code here is the largest
    // 64-bit number, so it must not pass through a signed or floating type.
    session.ContinueSession(stored);
    server.Answer(server.NextRequest(),
                  Json::Map{{"requestTime", 5}, {"requestCode", 18446744073709551615u}});
    const Json request = server.NextRequest();
    EXPECT_EQ(request.GetJSON("params").GetUInt64("authCode"), SignRequest(9, 18446744073709551615u, "key"));
    EXPECT_EQ(request.GetJSON("params").GetInt("requestTime"), 5);
    server.Answer(request, Json::Map{{"serverTime", 1000}, {"requestID", 80}, {"commandID", 2}});

    EXPECT_EQ(journal->Take(), "updated");
    EXPECT_EQ(Application::serverTime(), 1000);
    // The next request takes the id 80 that the server gave, and is signed with it.
    EXPECT_EQ(NextCredentials().GetUInt64("sig"), SignRequest(9, 80, "key"));

    session.ChangeSessionData(11, "other", 200, 0);
    // The encoded object lists its keys by name, so "rid" comes first here although the message
    // itself begins with "userId".
    EXPECT_EQ(NextCredentials().Encode(), R"({"rid":200,"sig":0,"userId":11})");
}

// The server begins each session's request ids afresh, below those of the session before. A request signed
// for the old session that went out behind the continuation would pass on the new link and use up the ids
// that the new session is given.
TEST_F(Session, NothingSignedForTheOldOneGoesWhileTheNextIsOpened) {
    // The request tried between the two steps notes whether Execute took it. The journal then
    // shows "sent" or "held" ahead of the state that the continuation brings.
    const auto continueOnce = [&](std::uint64_t firstID, std::string_view meanwhile) {
        session.ContinueSession(stored);
        server.Answer(server.NextRequest(), Json::Map{{"requestTime", 5}, {"requestCode", 1}});
        const Json continuation = server.NextRequest();
        journal->Note(link.Execute(std::string(meanwhile)) ? "sent" : "held");
        server.Answer(continuation,
                      Json::Map{{"serverTime", 1000}, {"requestID", firstID}, {"commandID", 2}});
    };
    // Without a session before it, nothing is signed, and the server takes no id of it.
    continueOnce(800, "unsigned");
    EXPECT_EQ(server.NextRequest().GetString("method"), "unsigned");
    server.Drop();
    server.Connect();
    // The link still has the data of the session that began at 800, so "stray" would be signed for
    // it and must be held.
    continueOnce(80, "stray");

    EXPECT_EQ(journal->Take(), "sent updated held updated");
    // Had "stray" gone out, its credentials would be the next to be read, with an id of the old
    // session instead of 80.
    EXPECT_EQ(NextCredentials().GetUInt64("rid"), 80u);
}

TEST_F(Session, RefusalsBecomeStates) {
    // The three states belong to a refused start, a refused first step of continuing, and a
    // refused second step. The first four codes give the same state at each step; the last three
    // depend on where the refusal came.
    const std::pair<Code, const char*> cases[]{
        {Code::error_serverPrepairing, "serverStarting serverStarting serverStarting"},
        {Code::error_serverStoped, "serverStoped serverStoped serverStoped"},
        {Code::session_needUpdate, "needUpdate needUpdate needUpdate"},
        {Code::error_serverFull, "serverFull serverFull serverFull"},
        {Code::session_notExisted, "startFailed updateFailed invalid"},
        {Code::session_validationFailed, "startFailed updateFailed invalid"},
        {Code::error_internal, "startFailed updateFailed updateFailed"},
    };
    for (const auto& [code, states] : cases) {
        session.StartNewSession_GameServices("code");
        server.Refuse(server.NextRequest(), code);
        session.ContinueSession(stored);
        server.Refuse(server.NextRequest(), code);
        session.ContinueSession(stored);
        // The first step is answered so that the refusal meets the second.
        server.Answer(server.NextRequest());
        server.Refuse(server.NextRequest(), code);

        EXPECT_EQ(journal->Take(), states);
        EXPECT_EQ(session.currentSessionData().userID, 0u);
        // A refusal leaves no user and no signature behind. Reading the credentials also takes the
        // request off the server, so the next case starts with none waiting.
        EXPECT_EQ(NextCredentials().GetUInt64("sig"), 0u);
    }
}

TEST_F(Session, ARefusalLeavesNoRequestIdToBeUsedTwice) {
    session.StartNewSession_Anonimus();
    const Json refused = server.NextRequest();
    link.Execute("slow", {}, {owner, journal->Noting("slow")});
    const Json slow = server.NextRequest();
    server.Refuse(refused, Code::error_serverPrepairing);

    // Two requests are needed to show a reuse: if the refusal set the ids back to 0, "after" would
    // get 0 and "later" 1, the id of "slow". The answer to "slow" would then run the callback of
    // "later".
    link.Execute("after", {}, {owner, journal->Noting("after")});
    link.Execute("later", {}, {owner, journal->Noting("later")});
    EXPECT_EQ(server.NextRequest().GetInt("id"), 2);
    server.Answer(slow);
    EXPECT_EQ(journal->Take(), "serverStarting slow");
}

}  // namespace
}  // namespace YarroSDK

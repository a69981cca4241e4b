/*
 * Opens a session with the game server and keeps its data, which other requests are signed with. A
 * new session takes one request. A stored one takes two: the first fetches a check code, the
 * second sends a signature made over it. Successful answers meet in Open and failures mostly in
 * ProcessCommonErrors, and both go on to SessionChanged, which replaces the current data and then
 * raises the signal. The stored session waits apart from the current one until the server has
 * accepted it.
 */
#include "framework/net/session_manager.h"

#include <stdexcept>

#include "engine/log.h"
#include "engine/platform/platform.h"
#include "framework/application.h"
#include "framework/net/server_api.h"
#include "rules/protocol/methods.h"
#include "rules/signature.h"

namespace YarroSDK {
namespace {

using Code = ApiSystemResponceCode;

/// The only platform that the protocol knows.
constexpr std::string_view CLIENT_PLATFORM = "android";

// Some codes mean the same at any step and have a state of their own. The rest take the caller's:
// an unlisted code gives startFailed after a start and updateFailed after a continuation.
SessionState StateAfterError(Code code, SessionState failedCode) {
    switch (code) {
        case Code::error_serverPrepairing: return SessionState::serverStarting;
        case Code::error_serverStoped: return SessionState::serverStoped;
        case Code::session_needUpdate: return SessionState::needUpdate;
        case Code::error_diskFull: return SessionState::serverDiskFull;
        case Code::session_tryLater: return SessionState::tryLater;
        case Code::error_serverFull: return SessionState::serverFull;
        default: return failedCode;
    }
}

}  // namespace

// Reads the request id without advancing it, so the signature has to be taken before the id is
// used up.
std::uint64_t SessionData::GetSign() const {
    return SignRequest(userID, requestID, secretKeyData);
}

SessionManager::SessionManager(ServerAPI& serverAPI, int protocolVersion)
    : serverAPI_(serverAPI), protocolVersion_(protocolVersion) {}

void SessionManager::StartNewSession_Anonimus() {
    Engine::Log::Debug("StartNewSession_Anonimus");
    StartNewSession(BeginSessionMethod::anonimus, {{"deviceID", Engine::Platform::deviceId()}});
}

void SessionManager::StartNewSession_GameServices(const std::string& authCode) {
    Engine::Log::Debug("StartNewSession_GameServices");
    StartNewSession(BeginSessionMethod::gameServices, {{"authCode", authCode}});
}

// Only `sessionToContinue_` changes here; the current session stays in force until an answer
// comes. This first request goes straight to Execute, so opening() does not count it.
void SessionManager::ContinueSession(SessionData stored) {
    sessionToContinue_ = std::move(stored);
    serverAPI_->Execute(Tavro::Protocol::Methods::SystemGetSessionCheckCode, {},
                        {this, &SessionManager::OnCheckCode});
}

void SessionManager::ChangeSessionData(std::uint64_t userID, std::string secretKey, std::uint64_t requestID,
                                       int commandID) {
    // Set before the signal is raised, so that handlers already see it.
    sessionDataReady_ = true;
    SessionChanged(SessionState::ready, {.userID = userID,
                                         .secretKeyString = std::move(secretKey),
                                         .requestID = requestID,
                                         .commandID = commandID});
}

void SessionManager::StartNewSession(BeginSessionMethod method, std::vector<RequestParams> params) {
    params.emplace_back("method", method);
    AppendClientInfo(params);
    AskToOpen(Tavro::Protocol::Methods::SystemStartNewSession, std::move(params),
              &SessionManager::OnSessionStarted);
}

void SessionManager::AppendClientInfo(std::vector<RequestParams>& params) const {
    params.emplace_back("engineVersion", Application::version());
    params.emplace_back("platform", CLIENT_PLATFORM);
    params.emplace_back("protocol", protocolVersion_);
}

void SessionManager::OnSessionStarted(const ApiResponce& answer) {
    // Cleared ahead of every outcome, so that a handler of `stateChanged` no longer finds a
    // session being opened.
    openingOn_ = 0;
    Engine::Log::Debug("Get Session callback! " + EnumName(answer.stateCode));
    if (!answer.succeeded()) {
        return ProcessCommonErrors(answer.stateCode, SessionState::startFailed);
    }
    // The throw comes before Open, so the current session stays as it was and nothing is
    // announced.
    const auto secret = answer.data.TryGetString("secureCode");
    if (!secret) {
        throw std::invalid_argument("A new session has no secureCode");
    }
    // The same text serves as the stored secret and as the signing bytes. Open fills in the
    // request and command ids.
    Open(SessionState::ready, {answer.data.GetUInt64("userID"), *secret, *secret}, answer.data);
}

void SessionManager::OnCheckCode(const ApiResponce& answer) {
    if (!answer.succeeded()) {
        return ProcessCommonErrors(answer.stateCode, SessionState::updateFailed);
    }
    // The check code must be in place before GetSign, which signs over this field. With a stored
    // id of 12 and a code of 900, the signature covers 900; Open later puts the answer's own id
    // there.
    sessionToContinue_.requestID = answer.data.GetUInt64("requestCode");
    std::vector<RequestParams> params{{"userID", sessionToContinue_.userID},
                                      {"authCode", sessionToContinue_.GetSign()},
                                      {"requestTime", answer.data.GetUInt64("requestTime")}};
    AppendClientInfo(params);
    AskToOpen(Tavro::Protocol::Methods::SystemContinueSession, std::move(params),
              &SessionManager::OnSessionContinued);
}

void SessionManager::AskToOpen(std::string method, std::vector<RequestParams> params,
                               void (SessionManager::*onAnswer)(const ApiResponce&)) {
    // Only an accepted request is marked, since a refused one gets no answer to clear the mark. If
    // the link dies first, the mark stays but does no harm: one left by link 3 does not make
    // opening(4) true.
    if (serverAPI_->Execute(std::move(method), std::move(params), {this, onAnswer})) {
        openingOn_ = serverAPI_->connection().attempt();
    }
}

void SessionManager::OnSessionContinued(const ApiResponce& answer) {
    openingOn_ = 0;
    if (answer.succeeded()) {
        // The stored copy is emptied before Open runs, so a handler may begin another
        // continuation.
        Open(SessionState::updated, std::exchange(sessionToContinue_, {}), answer.data);
    } else if (answer.stateCode == Code::session_validationFailed ||
               answer.stateCode == Code::session_notExisted) {
        // The server has refused this very session, so it is forgotten. After other errors it
        // stays in `sessionToContinue_`.
        sessionToContinue_ = {};
        SessionChanged(SessionState::invalid, EmptySession());
    } else {
        ProcessCommonErrors(answer.stateCode, SessionState::updateFailed);
    }
}

void SessionManager::Open(SessionState state, SessionData session, const Json& answer) {
    // The clock and the ids are set first, because handlers run inside SessionChanged.
    Application::SetServerTime(answer.GetInt("serverTime"));
    session.requestID = answer.GetUInt64("requestID");
    session.commandID = answer.GetInt("commandID");
    sessionDataReady_ = true;
    SessionChanged(state, session);
}

void SessionManager::ProcessCommonErrors(Code code, SessionState failedCode) {
    SessionChanged(StateAfterError(code, failedCode), EmptySession());
}

// Answers are told apart by their request ids alone, and some to the requests of this session may still be
// on their way. Were the ids to start again at 0, those answers would reach the callbacks of newer requests.
SessionData SessionManager::EmptySession() const {
    return {.requestID = currentSessionData_.requestID};
}

void SessionManager::SessionChanged(SessionState state, const SessionData& session) {
    // Stored before the signal, so currentSessionData() agrees with the argument. Handlers get the
    // caller's object, which does not change when one of them uses up a request id.
    currentSessionData_ = session;
    stateChanged.Raise(state, session);
}

}  // namespace YarroSDK

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/enum_names.h"
#include "core/signal.h"
#include "rules/status_codes.h"

namespace YarroSDK {

class Json;
class RequestParams;
class ServerAPI;
struct ApiResponce;

/// Who the player is to the server. Empty by default. Never log it: it holds the secret.
struct SessionData {
    std::uint64_t userID = 0;
    std::string secretKeyString;
    /// The bytes that sign requests. Without them the signature is 0.
    std::string secretKeyData;
    /// The id of the next request.
    std::uint64_t requestID = 0;
    /// The last command id that the server knows.
    int commandID = 0;

    std::uint64_t GetSign() const;
    /// Both return the id and advance it.
    std::uint64_t GetRequestID() { return requestID++; }
    int GetCommandID() { return commandID++; }

    bool operator==(const SessionData&) const = default;
};

/// `tryLater`: the server makes no more new players from this network for a while. `serverFull`: every link
/// that the server takes is in use, and it has closed this one.
NAMED_ENUM(SessionState, int, invalid, ready, updated, breaked, serverStoped, serverStarting,
           serverUnreachable, startFailed, updateFailed, needUpdate, serverDiskFull, tryLater, serverFull);

/// Opens a session with the game server or continues a stored one. Every outcome is announced by
/// `stateChanged`; a step taken without a connection, or never answered, announces nothing.
class SessionManager final : public Object {
public:
    SessionManager(ServerAPI& serverAPI, int protocolVersion);

    void StartNewSession_Anonimus();
    void StartNewSession_GameServices(const std::string& authCode);
    void ContinueSession(SessionData stored);
    /// Takes over a session that the server handed out. It signs nothing until it has been continued.
    void ChangeSessionData(std::uint64_t userID, std::string secretKey, std::uint64_t requestID,
                           int commandID);

    /// A session has been started, continued or taken over at some time.
    bool sessionDataReady() const { return sessionDataReady_; }
    const SessionData& currentSessionData() const { return currentSessionData_; }
    /// Uses up the id that the current signature covers.
    std::uint64_t TakeRequestID() { return currentSessionData_.GetRequestID(); }
    /// A session is being started or continued over that link (a Connection::attempt), and the server has
    /// not answered yet.
    bool opening(int link) const { return openingOn_ != 0 && openingOn_ == link; }

    Signal<SessionState, const SessionData&> stateChanged;

private:
    void StartNewSession(BeginSessionMethod method, std::vector<RequestParams> params);
    void AppendClientInfo(std::vector<RequestParams>& params) const;
    void OnSessionStarted(const ApiResponce& answer);
    void OnCheckCode(const ApiResponce& answer);
    void OnSessionContinued(const ApiResponce& answer);
    /// Sends a request that starts or continues a session.
    void AskToOpen(std::string method, std::vector<RequestParams> params,
                   void (SessionManager::*onAnswer)(const ApiResponce&));
    void Open(SessionState state, SessionData session, const Json& answer);
    void ProcessCommonErrors(ApiSystemResponceCode code, SessionState failedCode);
    /// No user and no secret, with the request ids running on.
    SessionData EmptySession() const;
    void SessionChanged(SessionState state, const SessionData& session);

    Weak<ServerAPI> serverAPI_;
    int protocolVersion_;
    bool sessionDataReady_ = false;
    SessionData currentSessionData_;
    SessionData sessionToContinue_;
    /// The link over which a start or continuation waits for its answer, or 0.
    int openingOn_ = 0;
};

}  // namespace YarroSDK

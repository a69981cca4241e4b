#pragma once

#include <atomic>
#include <mutex>
#include <vector>

#include "core/enum_names.h"
#include "core/signal.h"
#include "framework/net/udp_client.h"
#include "rules/race/race_request.h"

namespace YarroSDK {
class UpdatableObject;
}

namespace Tavro {

class RaceClient;
struct ServerSocketAddress;

NAMED_ENUM(ConnectionState, int, notConencted, connecting, failed, connected, disconencted, broken);

/// The datagram link of one race. The socket's thread splits what arrives into chunks; at the start of each
/// frame they are handed to the race client, ahead of its playback. `Remove()` closes the socket.
class RaceConnection final : public Object {
public:
    // Seconds.
    static constexpr float CONNECTION_RESEND_DELAY = 0.25f;
    static constexpr float kConnectLimit = 2;
    static constexpr float kSilenceLimit = 3;

    RaceConnection(RaceClient& race, std::uint16_t sessionID);
    ~RaceConnection() override;
    void Remove() override;

    void ConnectToServer(const ServerSocketAddress& address);
    /// Whatever the state. Nothing is sent before `ConnectToServer` or after `Remove`.
    void SendRequest(RequestCode code, Bytes payload = {});

    ConnectionState currentState() const { return currentState_; }
    /// Announces it, even if it is the same.
    void SetState(ConnectionState state);

    std::uint16_t sessionID() const { return sessionID_; }
    /// How many datagrams have come so far, and how many have been sent.
    std::uint64_t receivedCount() const { return udpClient_.deliveredCount(); }
    std::uint64_t sentCount() const { return udpClient_.sentCount(); }
    /// The port that the server sees this connection at; 0 before `ConnectToServer`.
    std::uint16_t localPort() const { return udpClient_.localPort(); }

    Signal<ConnectionState> onStateChanged;
    /// A chunk that the race client does not read itself. Each handler gets its own reader, good for the
    /// call.
    Signal<Chank> onCustomChank;

private:
    /// On the socket's thread.
    void DatagrammReceived(Bytes datagram);

    void Update(float dT);
    void ProcessChanks();
    void ProcessChank(Chank chank);
    void UpdateStates(float dT);

    Weak<RaceClient> race_;
    const std::uint16_t sessionID_;
    Ref<UpdatableObject> updater_;
    ConnectionState currentState_ = ConnectionState::notConencted;
    float currentStateTime_ = 0;
    float connectingTime_ = 0;
    std::atomic<float> lastMessageDelay_ = 0;

    std::mutex queueLock_;
    std::vector<Chank> chanksQueue_;
    /// Changes places with the queue, so that the socket's thread never waits for the game.
    std::vector<Chank> processing_;
    UDP_Client udpClient_;
};

}  // namespace Tavro

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/enum_names.h"
#include "core/signal.h"
#include "rules/status_codes.h"

namespace YarroSDK {

struct ConenctionConfig {
    /// Addresses or host names.
    std::string addresV4;
    std::string addresV6;
    int port = kGameServerPort;
};

NAMED_ENUM(ConnectionState, int, notConnected, connectionFailed, connected, connecting, lost, broken);

struct ConnectionStateChanged {
    ConnectionState newState;
};

/// The TCP link to the game server: whole messages out, whole messages in. Nothing is retried here. Each
/// attempt to connect starts afresh, so nothing of a broken link reaches the next.
class Connection final : public Object {
public:
    /// Gets each message without its terminator, on the socket's thread, so it may touch no Ref or Weak.
    using MessageReceiver = std::function<void(std::string_view)>;

    Connection(ConenctionConfig config, MessageReceiver onMessageReceived);
    ~Connection() override;

    /// Whether the attempt was started. Its outcome comes as a change of state.
    bool ConenctIP4();
    bool BindAndConnectByIpV6();
    /// Sends an already framed message, whole and after those before it.
    void SendData(std::string bytes);
    void BreakConnection();
    void Remove() override;
    /// Always throws std::logic_error: each attempt has a socket of its own, so there is none to refresh.
    void RefreshSocket();

    /// Changes at once, on any thread; the event follows at the start of the next frame.
    ConnectionState connectionState() const;
    bool isConnected() const;
    /// Counts the attempts to connect, which tells one link from the next.
    int attempt() const { return attempt_; }
    /// The bytes handed to the current link, and those received over it so far (on any thread).
    std::uint64_t sentBytes() const { return sentBytes_; }
    std::uint64_t receivedBytes() const;

    Signal<const ConnectionStateChanged&> onConenctionStateChanged;

private:
    class State;
    class Link;

    bool Connect(const std::string& host, bool ipV6);

    ConenctionConfig config_;
    MessageReceiver onMessageReceived_;
    int attempt_ = 0;
    std::uint64_t sentBytes_ = 0;
    std::shared_ptr<State> state_;
    std::unique_ptr<Link> link_;
};

}  // namespace YarroSDK

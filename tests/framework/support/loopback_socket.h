#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace YarroSDK {

/// A plain socket on loopback, for playing the client's peer. Only sending ever blocks.
class LoopbackSocket {
public:
    static constexpr const char* kAddress = "127.0.0.1";

    static LoopbackSocket TcpListener();
    static LoopbackSocket Udp();

    LoopbackSocket(LoopbackSocket&& other) noexcept;
    ~LoopbackSocket();

    int port() const;

    std::optional<LoopbackSocket> Accept() const;
    /// What has arrived, if anything. A datagram socket then sends to whoever sent it.
    std::string Receive();
    void Send(std::string_view bytes) const;
    /// Aims a datagram socket.
    void SetPeerPort(int port) { peerPort_ = port; }
    int peerPort() const { return peerPort_; }

private:
    explicit LoopbackSocket(int descriptor);
    static LoopbackSocket Bound(int type);

    int descriptor_;
    int peerPort_ = 0;
};

}  // namespace YarroSDK

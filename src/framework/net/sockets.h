#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "core/namespaces.h"

// Each socket has a thread of its own, on which it calls its listener. Its destructor waits for that thread,
// so no call comes afterwards.
namespace YarroSDK {

/// One attempt to connect, and the byte stream that follows it.
class TcpStream {
public:
    class Listener {
    public:
        virtual ~Listener() = default;

        virtual void OnConnected() = 0;
        virtual void OnConnectFailed(const std::string& error) = 0;
        /// Whether to go on.
        virtual bool OnReceived(std::string_view bytes) = 0;
        // The stream is closed by the time of any of these.
        virtual void OnClosedByPeer() = 0;
        virtual void OnReceiveFailed(const std::string& error) = 0;
        virtual void OnSendFailed(const std::string& error) = 0;
    };

    /// Throws std::system_error if no socket is to be had.
    TcpStream(Listener& listener, bool ipV6);
    ~TcpStream();

    void Connect(const std::string& host, int port);
    /// Writes all of the bytes, after all that were sent before.
    void Send(std::string bytes);

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

/// An IPv4 datagram socket that speaks to and hears from one peer.
class UdpSocket {
public:
    class Listener {
    public:
        virtual ~Listener() = default;

        /// Where the next datagram goes.
        virtual std::span<std::uint8_t> ReceiveBuffer() = 0;
        virtual void OnReceived(std::size_t length) = 0;
        virtual void OnReceiveFailed(const std::string& error) = 0;
    };

    /// This and SetPeer throw std::system_error for an unknown address.
    UdpSocket(Listener& listener, const std::string& host, int port);
    ~UdpSocket();

    void SetPeer(const std::string& host, int port);
    void Send(std::span<const std::uint8_t> datagram);
    /// The port that the socket was given on this machine.
    std::uint16_t localPort() const;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace YarroSDK

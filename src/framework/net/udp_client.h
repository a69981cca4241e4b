#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "core/namespaces.h"

namespace YarroSDK {

class UdpSocket;

/// The datagram socket of the race link. It hears one server only, and lends each datagram to its owner in a
/// pooled buffer, so that receiving neither copies nor allocates.
///
///     const std::uint64_t delivered = client.deliveredCount();
///     ProcessWhatTheReceiverQueued();
///     client.ReleaseAllBuffers(delivered);
///
/// Its destructor waits for the socket's thread: declare it after all that the receiver touches.
class UDP_Client {
public:
    /// A longer datagram is cut.
    static constexpr std::size_t kBufferSize = 1024;

    /// Runs on the socket's thread, so it may touch no Ref or Weak. The bytes stay until they are released.
    using Receiver = std::function<void(std::span<const std::uint8_t>)>;

    explicit UDP_Client(Receiver onDatagrammReceived);
    ~UDP_Client();

    /// Opens the socket; called again, only changes the server. Throws for an unknown address.
    void Bind(const std::string& address, int port);
    /// Throws std::logic_error unless the socket is open. Whether the datagram arrives is never known.
    void SendDatagramm(std::span<const std::uint8_t> data);

    /// How many datagrams the receiver has returned from.
    std::uint64_t deliveredCount() const;
    /// How many datagrams have been handed over to be sent.
    std::uint64_t sentCount() const { return sentCount_; }
    /// 0 until the socket is open.
    std::uint16_t localPort() const;
    /// Takes back the buffers of the first `delivered` datagrams. Those that came since stay lent.
    void ReleaseAllBuffers(std::uint64_t delivered);

    /// Closes the socket for good. Throws std::logic_error the second time.
    void Remove();
    bool Removed() const { return removed_; }

private:
    class Pool;

    std::unique_ptr<Pool> pool_;
    std::unique_ptr<UdpSocket> socket_;
    bool removed_ = false;
    std::uint64_t sentCount_ = 0;
};

}  // namespace YarroSDK

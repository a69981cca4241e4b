/*
 * Gives a TCP stream and a UDP socket each an Asio context with one thread. Public calls that send
 * or connect only post work to it, so the outbox and the peer need no lock once the thread runs.
 * On the stream, a connection starts a loop of reads, while writes go out one at a time from the
 * outbox; the first failure closes it and is told. The datagram socket reports a failed receive
 * and goes on listening.
 */
#include "framework/net/sockets.h"

#include <array>
#include <deque>
#include <thread>
#include <vector>

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/ip/udp.hpp>
#include <asio/post.hpp>
#include <asio/write.hpp>

namespace YarroSDK {
namespace {

using asio::ip::tcp;
using asio::ip::udp;

/// Runs a context for as long as it exists. Declared last, it is the first member to go.
class SocketThread {
public:
    // The work guard lives in the thread's function and keeps run() from returning while nothing
    // is pending.
    explicit SocketThread(asio::io_context& context)
        : context_(context), thread_([&context, work = asio::make_work_guard(context)] { context.run(); }) {}

    // Work still queued is abandoned, unsent bytes included. The join waits for a listener call in
    // progress, so the socket must not be destroyed from within one: the thread would be joining
    // itself.
    ~SocketThread() {
        context_.stop();
        thread_.join();
    }

private:
    asio::io_context& context_;
    std::thread thread_;
};

}  // namespace

class TcpStream::Impl {
public:
    Impl(Listener& listener, tcp protocol) : listener_(listener), protocol_(protocol) {
        // Requests are small and already gathered by frame; holding them back only delays their answers.
        socket_.set_option(tcp::no_delay(true));
    }

    void Connect(const std::string& host, int port) {
        // The host is copied, as the caller's string may be gone by then. Resolving blocks, but
        // only this socket's thread.
        asio::post(context_, [this, host, port] {
            asio::error_code error;
            // Looks only for addresses of the family that the socket was opened with.
            const auto found = tcp::resolver(context_).resolve(
                protocol_, host, std::to_string(port), asio::ip::resolver_base::numeric_service, error);
            if (error) {
                return OnConnect(error);
            }
            // Only the first address found is tried.
            socket_.async_connect(*found.begin(), [this](asio::error_code result) { OnConnect(result); });
        });
    }

    void Send(std::string bytes) {
        asio::post(context_, [this, bytes = std::move(bytes)]() mutable {
            outbox_.push_back(std::move(bytes));
            // The front of the outbox is the message being written, so a size of 1 means that no
            // write was running. With A, B and C sent in a row, A starts at once and OnWritten
            // goes on to B, then C. Two writes at a time could mix their bytes.
            if (outbox_.size() == 1) {
                WriteOldest();
            }
        });
    }

private:
    void OnConnect(asio::error_code error) {
        if (error) {
            Close();
            return listener_.OnConnectFailed(error.message());
        }
        // Told before the first read, so that no bytes arrive ahead of it.
        listener_.OnConnected();
        Read();
    }

    void Read() {
        socket_.async_read_some(
            asio::buffer(receiveBuffer_),
            [this](asio::error_code error, std::size_t length) { OnRead(error, length); });
    }

    void OnRead(asio::error_code error, std::size_t length) {
        // The next read reuses the buffer, so the listener's view of the bytes ends with its call.
        if (!error && listener_.OnReceived({receiveBuffer_.data(), length})) {
            return Read();
        }
        // A failed send may have closed the socket already; the read that this cancels ends here
        // in silence.
        if (!Close()) {
            return;
        }
        // When the listener itself asked to stop there is no error, and neither branch tells it
        // anything.
        if (error == asio::error::eof) {
            listener_.OnClosedByPeer();
        } else if (error) {
            listener_.OnReceiveFailed(error.message());
        }
    }

    void WriteOldest() {
        asio::async_write(socket_, asio::buffer(outbox_.front()),
                          [this](asio::error_code error, std::size_t) { OnWritten(error); });
    }

    void OnWritten(asio::error_code error) {
        // The write is over even if it failed, so its bytes may go.
        outbox_.pop_front();
        if (error && Close()) {
            listener_.OnSendFailed(error.message());
        } else if (!outbox_.empty()) {
            WriteOldest();
        }
    }

    /// Whether it was still open, so that only the first of several failures is told.
    bool Close() {
        const bool wasOpen = socket_.is_open();
        asio::error_code ignored;
        // Closing cancels the pending operations. Their handlers still run, with an error, and get
        // false from here.
        socket_.close(ignored);
        return wasOpen;
    }

    Listener& listener_;
    tcp protocol_;
    asio::io_context context_{1};
    // Open from construction, so options can be set, and Close can tell a first failure, before
    // there is a connection.
    tcp::socket socket_{context_, protocol_};
    std::array<char, 16384> receiveBuffer_{};
    // A deque, because appending leaves the message being written where it is.
    std::deque<std::string> outbox_;
    SocketThread thread_{context_};
};

TcpStream::TcpStream(Listener& listener, bool ipV6)
    : impl_(std::make_unique<Impl>(listener, ipV6 ? tcp::v6() : tcp::v4())) {}

TcpStream::~TcpStream() = default;

void TcpStream::Connect(const std::string& host, int port) {
    impl_->Connect(host, port);
}

void TcpStream::Send(std::string bytes) {
    impl_->Send(std::move(bytes));
}

class UdpSocket::Impl {
public:
    Impl(Listener& listener, const std::string& host, int port)
        : listener_(listener), peer_(Resolve(host, port)) {
        // The first receive may ask the listener for a buffer before this constructor returns, so
        // the listener must be ready by then.
        asio::post(context_, [this] { Receive(); });
    }

    void SetPeer(const std::string& host, int port) {
        // The address is resolved on the calling thread, so that a failure throws to the caller.
        // Only the assignment is posted, as the socket's thread reads `peer_`.
        asio::post(context_, [this, peer = Resolve(host, port)] { peer_ = peer; });
    }

    // Bound once, at construction, so any thread may ask.
    std::uint16_t localPort() const { return socket_.local_endpoint().port(); }

    void Send(std::span<const std::uint8_t> datagram) {
        // Copied, since the caller may reuse its bytes at once.
        asio::post(context_, [this, bytes = std::vector(datagram.begin(), datagram.end())] {
            asio::error_code lost;
            // An error here is treated like a datagram lost on the way.
            socket_.send_to(asio::buffer(bytes), peer_, 0, lost);
        });
    }

private:
    udp::endpoint Resolve(const std::string& host, int port) {
        return *udp::resolver(context_)
                    .resolve(udp::v4(), host, std::to_string(port), asio::ip::resolver_base::numeric_service)
                    .begin();
    }

    void Receive() {
        const std::span<std::uint8_t> buffer = listener_.ReceiveBuffer();
        socket_.async_receive_from(
            asio::buffer(buffer.data(), buffer.size()), sender_,
            [this](asio::error_code error, std::size_t length) { OnReceive(error, length); });
    }

    void OnReceive(asio::error_code error, std::size_t length) {
        if (error) {
            listener_.OnReceiveFailed(error.message());
        } else if (length > 0 && sender_ == peer_) {
            // Empty datagrams and those from another address or port never get here; the next
            // receive simply follows.
            listener_.OnReceived(length);
        }
        Receive();
    }

    Listener& listener_;
    asio::io_context context_{1};
    udp::endpoint peer_;
    // A member, because Asio fills it in after Receive has returned.
    udp::endpoint sender_;
    // Port 0 lets the system choose a free one, which localPort() then reports.
    udp::socket socket_{context_, udp::endpoint(udp::v4(), 0)};
    SocketThread thread_{context_};
};

UdpSocket::UdpSocket(Listener& listener, const std::string& host, int port)
    : impl_(std::make_unique<Impl>(listener, host, port)) {}

UdpSocket::~UdpSocket() = default;

void UdpSocket::SetPeer(const std::string& host, int port) {
    impl_->SetPeer(host, port);
}

void UdpSocket::Send(std::span<const std::uint8_t> datagram) {
    impl_->Send(datagram);
}

std::uint16_t UdpSocket::localPort() const {
    return impl_->localPort();
}

}  // namespace YarroSDK

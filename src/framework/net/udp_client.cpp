/*
 * Sends datagrams and lends the received ones out in pooled buffers. The socket's thread takes a
 * buffer from the pool, fills it, shows it to the receiver and queues it as used; the owner later
 * returns the oldest by count. One lock guards both lists, while the delivered count is atomic and
 * read without it. The pool outlives the socket, so lent bytes stay valid after Remove.
 */
#include "framework/net/udp_client.h"

#include <array>
#include <atomic>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

#include "framework/dev_tools.h"
#include "framework/fault.h"
#include "framework/net/sockets.h"

namespace YarroSDK {

/// A buffer is in one place at a time: free, waiting for a datagram, or lent to the owner.
class UDP_Client::Pool final : public UdpSocket::Listener {
public:
    explicit Pool(Receiver receiver) : receiver_(std::move(receiver)) {
        freeBufferQueue_.reserve(kMaxFreeCount);
        usedBufferQueue_.reserve(kMaxFreeCount);
        while (freeBufferQueue_.size() < kInitialCount) {
            freeBufferQueue_.push_back(std::make_unique<Buffer>());
        }
    }

    std::span<std::uint8_t> ReceiveBuffer() override {
        // Still set if the last receive failed or its datagram was ignored; that buffer is then
        // used again.
        if (!currentReceiveBuffer_) {
            currentReceiveBuffer_ = TakeFree();
        }
        return *currentReceiveBuffer_;
    }

    void OnReceived(std::size_t length) override {
        // A fault in the receiver is reported, and the buffer is queued and counted all the same,
        // which keeps the count in step with the queue.
        if (const auto fault = Protect([&] { receiver_({currentReceiveBuffer_->data(), length}); })) {
            DevTools::Report("Datagramm process error " + fault->message, "", ReportLevel::error);
        }
        const std::lock_guard lock(buffersLock_);
        usedBufferQueue_.push_back(std::move(currentReceiveBuffer_));
        // Raised only after the buffer is queued, so whoever reads a count finds that many buffers
        // queued or already released.
        ++deliveredCount_;
    }

    void OnReceiveFailed(const std::string& error) override {
        DevTools::Report("Soket error " + error, "", ReportLevel::error);
    }

    std::uint64_t deliveredCount() const { return deliveredCount_; }

    void Release(std::uint64_t delivered) {
        const std::lock_guard lock(buffersLock_);
        auto buffer = usedBufferQueue_.begin();
        // Both counts run from the start. With 3 released, 5 delivered and a queue of the 4th to
        // 6th, two go back and the 6th stays lent. The same count again releases nothing.
        for (; buffer != usedBufferQueue_.end() && releasedCount_ < delivered; ++buffer, ++releasedCount_) {
            if (freeBufferQueue_.size() < kMaxFreeCount) {
                freeBufferQueue_.push_back(std::move(*buffer));
            }
        }
        // Buffers over the limit were not moved out, so they are freed here.
        usedBufferQueue_.erase(usedBufferQueue_.begin(), buffer);
    }

private:
    using Buffer = std::array<std::uint8_t, kBufferSize>;

    static constexpr std::size_t kInitialCount = 50;
    static constexpr std::size_t kMaxFreeCount = 257;

    std::unique_ptr<Buffer> TakeFree() {
        const std::lock_guard lock(buffersLock_);
        // When the owner falls behind, the pool grows instead of dropping datagrams.
        if (freeBufferQueue_.empty()) {
            return std::make_unique<Buffer>();
        }
        std::unique_ptr<Buffer> buffer = std::move(freeBufferQueue_.back());
        freeBufferQueue_.pop_back();
        return buffer;
    }

    Receiver receiver_;
    std::unique_ptr<Buffer> currentReceiveBuffer_;
    std::atomic<std::uint64_t> deliveredCount_ = 0;

    std::mutex buffersLock_;
    std::vector<std::unique_ptr<Buffer>> freeBufferQueue_;
    /// Oldest first.
    std::vector<std::unique_ptr<Buffer>> usedBufferQueue_;
    std::uint64_t releasedCount_ = 0;
};

UDP_Client::UDP_Client(Receiver onDatagrammReceived)
    : pool_(std::make_unique<Pool>(std::move(onDatagrammReceived))) {}

// The socket is declared after the pool and so goes first, ending the calls into the pool.
UDP_Client::~UDP_Client() = default;

std::uint16_t UDP_Client::localPort() const {
    return socket_ ? socket_->localPort() : 0;
}

void UDP_Client::Bind(const std::string& address, int port) {
    if (socket_) {
        socket_->SetPeer(address, port);
    } else if (!removed_) {
        socket_ = std::make_unique<UdpSocket>(*pool_, address, port);
    }
}

void UDP_Client::SendDatagramm(std::span<const std::uint8_t> data) {
    if (!socket_) {
        throw std::logic_error("The datagram socket is not open");
    }
    socket_->Send(data);
    ++sentCount_;
}

std::uint64_t UDP_Client::deliveredCount() const {
    return pool_->deliveredCount();
}

void UDP_Client::ReleaseAllBuffers(std::uint64_t delivered) {
    pool_->Release(delivered);
}

void UDP_Client::Remove() {
    if (std::exchange(removed_, true)) {
        throw std::logic_error("Remove already removed soket");
    }
    // Waits for the socket's thread, so the receiver is not called after this.
    socket_.reset();
}

}  // namespace YarroSDK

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
        free_.reserve(kMaxFreeCount);
        used_.reserve(kMaxFreeCount);
        while (free_.size() < kInitialCount) {
            free_.push_back(std::make_unique<Buffer>());
        }
    }

    std::span<std::uint8_t> ReceiveBuffer() override {
        if (!current_) {
            current_ = TakeFree();
        }
        return *current_;
    }

    void OnReceived(std::size_t length) override {
        if (const auto fault = Protect([&] { receiver_({current_->data(), length}); })) {
            DevTools::Report("Datagramm process error " + fault->message, "", ReportLevel::error);
        }
        const std::lock_guard lock(mutex_);
        used_.push_back(std::move(current_));
        ++deliveredCount_;
    }

    void OnReceiveFailed(const std::string& error) override {
        DevTools::Report("Soket error " + error, "", ReportLevel::error);
    }

    std::uint64_t deliveredCount() const { return deliveredCount_; }

    void Release(std::uint64_t delivered) {
        const std::lock_guard lock(mutex_);
        auto buffer = used_.begin();
        for (; buffer != used_.end() && releasedCount_ < delivered; ++buffer, ++releasedCount_) {
            if (free_.size() < kMaxFreeCount) {
                free_.push_back(std::move(*buffer));
            }
        }
        used_.erase(used_.begin(), buffer);
    }

private:
    using Buffer = std::array<std::uint8_t, kBufferSize>;

    static constexpr std::size_t kInitialCount = 50;
    static constexpr std::size_t kMaxFreeCount = 257;

    std::unique_ptr<Buffer> TakeFree() {
        const std::lock_guard lock(mutex_);
        if (free_.empty()) {
            return std::make_unique<Buffer>();
        }
        std::unique_ptr<Buffer> buffer = std::move(free_.back());
        free_.pop_back();
        return buffer;
    }

    Receiver receiver_;
    std::unique_ptr<Buffer> current_;
    std::atomic<std::uint64_t> deliveredCount_ = 0;

    std::mutex mutex_;
    std::vector<std::unique_ptr<Buffer>> free_;
    /// Oldest first.
    std::vector<std::unique_ptr<Buffer>> used_;
    std::uint64_t releasedCount_ = 0;
};

UDP_Client::UDP_Client(Receiver onDatagrammReceived)
    : pool_(std::make_unique<Pool>(std::move(onDatagrammReceived))) {}

UDP_Client::~UDP_Client() = default;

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
    socket_.reset();
}

}  // namespace YarroSDK

#include "framework/net/connection.h"

#include <atomic>
#include <mutex>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/log.h"
#include "framework/application.h"
#include "framework/dev_tools.h"
#include "framework/event.h"
#include "framework/fault.h"
#include "framework/net/sockets.h"
#include "framework/services/metrics_controller.h"
#include "rules/framing.h"

namespace YarroSDK {
namespace {

void LogConnectionError(std::string_view kind, const std::string& message, std::string_view details) {
    MetricsController::LogCustomEvent("connection", {"Connection error", kind});
    MetricsController::LogError("Connection", "Connection error: " + message, details);
}

}  // namespace

/// The state, which any thread may change. It is shared with the notices on their way to the main thread,
/// since those may outlast the connection.
class Connection::State : public std::enable_shared_from_this<State> {
public:
    explicit State(Connection& owner) : owner(&owner) {}

    ConnectionState current() const { return current_; }

    void ChangeConnectionState(ConnectionState newState) {
        // Under the lock, notices are queued in the order of their changes. A change is queued before it can
        // be read, so that whoever sees the new state, on any thread, finds its notice in the next frame; a
        // socket thread that stalled in between would otherwise hold the event back for as long.
        const std::lock_guard lock(mutex_);
        const ConnectionState oldState = current_;
        Engine::Log::Debug(
            fmt::format("ChangeConnectionState {}  {}", EnumName(newState), EnumName(oldState)));
        if (newState != oldState) {
            Application::PostToMainThread(
                [self = shared_from_this(), newState] { self->Announce(newState); });
        }
        current_ = newState;
    }

    /// For the main thread alone. Null once the connection has gone.
    Connection* owner;

private:
    void Announce(ConnectionState newState) {
        // The change is complete once its lock is free, so the handlers never read a state older than theirs.
        { const std::lock_guard lock(mutex_); }
        if (owner) {
            EvensManager::Execute(owner->onConenctionStateChanged, {newState}, "ApiConnectionStateChanged");
        }
    }

    std::mutex mutex_;
    std::atomic<ConnectionState> current_ = ConnectionState::notConnected;
};

/// One attempt to connect and all that is received through it. Its listener runs on the socket's thread.
class Connection::Link final : private TcpStream::Listener {
public:
    Link(State& state, MessageReceiver receiver, bool ipV6)
        : state_(state), receiver_(std::move(receiver)), stream_(*this, ipV6) {}

    TcpStream& stream() { return stream_; }
    std::uint64_t receivedBytes() const { return receivedBytes_; }

private:
    /// Each throw of the receiver costs this much; over the budget, the link is given up.
    static constexpr int kErrorCost = 10;
    static constexpr int kErrorBudget = 30;

    void OnConnected() override { AnnounceOutcome(ConnectionState::connected, ""); }

    void OnConnectFailed(const std::string& error) override {
        AnnounceOutcome(ConnectionState::connectionFailed, error);
    }

    // A removed connection has no link, so whatever completes here belongs to a live one. Nothing may
    // escape to the socket's thread, where it would end the program.
    void AnnounceOutcome(ConnectionState outcome, const std::string& error) {
        Engine::Log::Debug(" OnConencted IAsyncResult False");
        if (outcome == ConnectionState::connectionFailed) {
            Engine::Log::Debug(" ConenctionException " + error);
        }
        if (const auto fault = Protect([&] { state_.ChangeConnectionState(outcome); })) {
            DevTools::Report(fmt::format("Socket on ChangeConnectionState error {}\n\n{}", fault->message,
                                         fault->stackTrace),
                             "", ReportLevel::warning);
        }
    }

    bool OnReceived(std::string_view bytes) override {
        splitter_.Append(bytes);
        while (const auto message = splitter_.Next()) {
            if (const auto fault = Protect([&] { receiver_(*message); })) {
                errorCount_ += kErrorCost;
                DevTools::Report("Socket Exception",
                                 fmt::format("Socket Exception {}\n{}", fault->stackTrace, fault->message),
                                 ReportLevel::warning);
            }
        }
        // Counted once the messages are queued, so that whoever sees the count finds them.
        receivedBytes_ += bytes.size();
        if (splitter_.overflowed()) {
            Break("ReceiveEnd", "the message is too long", "ReceiveEnd");
            return false;
        }
        if (errorCount_ > kErrorBudget) {
            Break("ReceiveEnd", fmt::format("cannot receive end count error: {}", errorCount_), "ReceiveEnd");
            return false;
        }
        return true;
    }

    void OnClosedByPeer() override { state_.ChangeConnectionState(ConnectionState::broken); }

    void OnReceiveFailed(const std::string& error) override {
        Break("socketExeption", "cannot connect to server", error);
    }

    void OnSendFailed(const std::string& error) override {
        Break("SendEnded", "cannot finish send data: " + error, "");
    }

    void Break(std::string_view kind, const std::string& message, std::string_view details) {
        LogConnectionError(kind, message, details);
        state_.ChangeConnectionState(ConnectionState::broken);
    }

    State& state_;
    MessageReceiver receiver_;
    MessageSplitter splitter_;
    int errorCount_ = 0;
    std::atomic<std::uint64_t> receivedBytes_ = 0;
    TcpStream stream_;
};

Connection::Connection(ConenctionConfig config, MessageReceiver onMessageReceived)
    : config_(std::move(config)),
      onMessageReceived_(std::move(onMessageReceived)),
      state_(std::make_shared<State>(*this)) {}

Connection::~Connection() {
    state_->owner = nullptr;
}

bool Connection::ConenctIP4() {
    return Connect(config_.addresV4, false);
}

bool Connection::BindAndConnectByIpV6() {
    return Connect(config_.addresV6, true);
}

void Connection::SendData(std::string bytes) {
    if (link_) {
        sentBytes_ += bytes.size();
        link_->stream().Send(std::move(bytes));
    } else {
        LogConnectionError("SendData", "cannot send data: the socket is closed", "");
        BreakConnection();
    }
}

void Connection::BreakConnection() {
    link_.reset();
    state_->ChangeConnectionState(ConnectionState::broken);
}

void Connection::Remove() {
    Object::Remove();
    link_.reset();
    state_->ChangeConnectionState(ConnectionState::notConnected);
}

std::uint64_t Connection::receivedBytes() const {
    return link_ ? link_->receivedBytes() : 0;
}

void Connection::RefreshSocket() {
    throw std::logic_error("need free socket");
}

ConnectionState Connection::connectionState() const {
    return state_->current();
}

bool Connection::isConnected() const {
    const ConnectionState state = connectionState();
    return state == ConnectionState::connected || state == ConnectionState::lost;
}

bool Connection::Connect(const std::string& host, bool ipV6) {
    if (removed()) {
        return false;
    }
    if (const auto fault =
            Protect([&] { link_ = std::make_unique<Link>(*state_, onMessageReceived_, ipV6); })) {
        DevTools::Report("Socket init exception. " + fault->message, "", ReportLevel::warning);
        return false;
    }
    ++attempt_;
    sentBytes_ = 0;
    state_->ChangeConnectionState(ConnectionState::connecting);
    link_->stream().Connect(host, config_.port);
    return true;
}

}  // namespace YarroSDK

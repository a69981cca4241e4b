/*
 * Carries datagrams between the race server and the race. DatagrammReceived cuts an incoming
 * datagram into chunks and queues them under a lock. The updater calls Update, which hands the
 * queued chunks to the race and then advances the connection's state by time. Buffers are released
 * only after the chunks taken from the queue have been processed. While the state is notConencted,
 * SendRequest drops what it is given, so ConnectToServer has to come first.
 */
#include "race/client/race_connection.h"

#include <fmt/core.h>

#include "engine/log.h"
#include "framework/dev_tools.h"
#include "framework/fault.h"
#include "framework/services/metrics_controller.h"
#include "framework/updatable_object.h"
#include "race/client/race_client.h"
#include "rules/race/server_socket_address.h"

namespace Tavro {
namespace {

constexpr std::size_t kQueueCapacity = 25;

void ReportChankFault(ChankType chankType, const Fault& fault) {
    const std::string type = std::to_string(static_cast<int>(chankType));
    DevTools::Report(fmt::format("Chank process exception. ChankType: {}. Exp:{}", type, fault.message),
                     "Stack:" + fault.stackTrace, ReportLevel::critical);
    MetricsController::LogCustomEvent(CustomEventsNames::issue, {"chank", {{type, fault.message}}});
    MetricsController::LogError("ChankProcess", fmt::format("Chank {} {}", type, fault.message),
                                fault.stackTrace);
}

}  // namespace

RaceConnection::RaceConnection(RaceClient& race, std::uint16_t sessionID)
    : race_(race),
      sessionID_(sessionID),
      udpClient_([this](Bytes datagram) { DatagrammReceived(datagram); }) {
    // Both get the room, because ProcessChanks swaps them and the emptied one takes the next
    // chunks.
    chanksQueue_.reserve(kQueueCapacity);
    processing_.reserve(kQueueCapacity);
    updater_ = Make<UpdatableObject>(Handler<float>{this, &RaceConnection::Update})->Enable();
}

RaceConnection::~RaceConnection() = default;

void RaceConnection::Remove() {
    if (!removed()) {
        updater_->Remove();
        udpClient_.Remove();
        Object::Remove();
    }
}

void RaceConnection::ConnectToServer(const ServerSocketAddress& address) {
    udpClient_.Bind(address.ip4, address.port);
    SetState(ConnectionState::connecting);
    // Starting at the full delay makes the first update send a connecting request at once.
    connectingTime_ = CONNECTION_RESEND_DELAY;
}

void RaceConnection::SendRequest(RequestCode code, Bytes payload) {
    if (currentState_ != ConnectionState::notConencted && !removed()) {
        BufferWriter datagram;
        RaceRequest{code, sessionID_, payload}.Write(datagram);
        udpClient_.SendDatagramm(datagram.bytes());
    }
}

void RaceConnection::SetState(ConnectionState state) {
    currentState_ = state;
    currentStateTime_ = 0;
    EvensManager::Execute(onStateChanged, state, "RaceConenctionStateChanged");
}

void RaceConnection::DatagrammReceived(Bytes datagram) {
    DatagrammParser parser(datagram);
    // Datagrams of another session are dropped before lastMessageDelay_ is reset, so they do not
    // hide a silent server.
    if (parser.sessionID() != sessionID_) {
        return;
    }
    lastMessageDelay_ = 0;
    const std::scoped_lock lock(queueLock_);
    while (const std::optional<Chank> chank = parser.TryGetNextChank()) {
        chanksQueue_.push_back(*chank);
    }
    if (!parser.error().empty()) {
        Engine::Log::Error(parser.error());
    }
}

void RaceConnection::Update(float dT) {
    ProcessChanks();
    UpdateStates(dT);
}

void RaceConnection::ProcessChanks() {
    // Counted first: a datagram that comes after the swap keeps its buffer until its chunks are read.
    const std::uint64_t delivered = udpClient_.deliveredCount();
    {
        // The lock is held for the swap alone, so an arriving datagram need not wait while chunks
        // are processed.
        const std::scoped_lock lock(queueLock_);
        processing_.swap(chanksQueue_);
    }
    for (const Chank& chank : processing_) {
        // Each chunk has its own Protect: one that throws is reported, and the rest are still
        // processed.
        if (const std::optional<Fault> fault = Protect([&] { ProcessChank(chank); })) {
            ReportChankFault(chank.chankType(), *fault);
        }
    }
    processing_.clear();
    udpClient_.ReleaseAllBuffers(delivered);
}

void RaceConnection::ProcessChank(Chank chank) {
    switch (chank.chankType()) {
        case ChankType::connected:
            // A repeated answer, or one that comes after the attempt has failed, does not change
            // the state.
            if (currentState_ != ConnectionState::connecting) {
                return Engine::Log::Debug("it is not conencting! " + EnumName(currentState_));
            }
            chank.ReadUShort();
            return SetState(ConnectionState::connected);
        case ChankType::raceInitData: return race_->ParseInitChank(chank);
        case ChankType::raceState: return race_->AddKeyframe(chank);
        case ChankType::physicFrame: return race_->AddPhysicSnapshot(chank);
        case ChankType::metadata: return race_->ParseMetadata(chank);
        default: return onCustomChank.Raise(chank);
    }
}

void RaceConnection::UpdateStates(float dT) {
    currentStateTime_ += dT;
    // The silence is counted only while connected, as && stops at the first test. Once the state
    // is broken, a later datagram does not by itself make it connected again.
    if (currentState_ == ConnectionState::connected && (lastMessageDelay_ += dT) > kSilenceLimit) {
        SetState(ConnectionState::broken);
    } else if (currentState_ == ConnectionState::connecting) {
        connectingTime_ += dT;
        if (connectingTime_ >= CONNECTION_RESEND_DELAY) {
            connectingTime_ = 0;
            SendRequest(RequestCode::connecting, kConnectPayload);
        }
        // SetState zeroes currentStateTime_, so this limit runs from ConnectToServer, and the
        // resends do not restart it.
        if (currentStateTime_ > kConnectLimit) {
            SetState(ConnectionState::failed);
        }
    }
}

}  // namespace Tavro

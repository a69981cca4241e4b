/*
 * Queues analytics events from any thread and hands them to the connectors on each update.
 * AddEvent appends under a lock, and Dispatcher takes the whole queue at once and passes each
 * event to the connectors that implement the interface for its kind. Events logged before Init
 * stay queued until a dispatcher exists, and closing the application triggers one more pass.
 */
#include "framework/services/metrics_controller.h"

#include <mutex>

#include "engine/log.h"
#include "framework/application.h"
#include "framework/fault.h"
#include "framework/services/metrics_connector.h"
#include "framework/updatable_object.h"

namespace YarroSDK::Statistic {
namespace {

// Guards both the queue and the witness.
std::mutex queueMutex;
std::vector<MetricsEvent> eventsCash;
std::function<void(const MetricsEvent&)> eventWitness;

// Swaps the queue out and releases the lock before any connector runs. A connector that logs would
// otherwise block on the mutex its own thread holds.
std::vector<MetricsEvent> TakeEvents() {
    const std::scoped_lock lock(queueMutex);
    return std::exchange(eventsCash, {});
}

class Dispatcher final : public Object, public IUpdatableObject {
public:
    explicit Dispatcher(std::vector<Ref<MetricsConnector>> connectors) : connectors_(std::move(connectors)) {
        // Connectors are started before the dispatcher registers, so none receives an event ahead
        // of its Init.
        ForEach<MetricsConnector>([](auto& connector) { connector.Init(); });
        Application::RegisterUpdatableObject(this);
        Application::applicationClosed.Subscribe(this, &Dispatcher::Dispatch);
    }

    void Remove() override {
        Application::RemoveUpdatableObject(this);
        Object::Remove();
    }

    void BeforeUpdate(float) override { Dispatch(); }

    void Dispatch() {
        for (const MetricsEvent& event : TakeEvents()) {
            std::visit([this](const auto& kind) { this->ProcessEvent(kind); }, event);
        }
    }

    void Flush() {
        ForEach<MetricsConnector>([](auto& connector) { connector.Flush(); });
    }

private:
    void ProcessEvent(const CustomEvent& event) {
        ForEach<ICustomEventReporter>([&](auto& reporter) { reporter.LogCustomEvent(event); });
    }

    void ProcessEvent(const ErrorEvent& event) {
        ForEach<IErrorCrashReporter>([&](auto& reporter) { reporter.LogError(event); });
    }

    void ProcessEvent(const SessionStarted& event) {
        ForEach<ISessionListener>([&](auto& listener) {
            // A first session is told as a new game only, not as a new session as well.
            event.IsFirst ? listener.NewGame(event.UserID) : listener.NewSession(event.UserID);
        });
    }

    // No service takes ad revenue.
    static void ProcessEvent(const AdsRevenueEvent&) {}

    // A failure goes to the engine's log: a developer report would come back here as an error, every frame.
    template <class Interface, class Call>
    void ForEach(Call call) {
        for (const Ref<MetricsConnector>& connector : connectors_) {
            // The cast selects the receivers: an error reaches only connectors that are also
            // IErrorCrashReporter, while MetricsConnector itself matches them all.
            if (auto* implementer = dynamic_cast<Interface*>(connector.get())) {
                // Each call is protected on its own, so one failing connector does not keep the
                // event from the next.
                if (const auto fault = Protect([&] { call(*implementer); })) {
                    Engine::Log::Error("An analytics connector failed: " + fault->message);
                }
            }
        }
    }

    std::vector<Ref<MetricsConnector>> connectors_;
};

Ref<Dispatcher> dispatcher;

}  // namespace

void MetricsController::Init(std::vector<Ref<MetricsConnector>> connectors) {
    // When a dispatcher already exists, the connectors passed here are let go without being
    // started.
    if (!dispatcher) {
        dispatcher = Make<Dispatcher>(std::move(connectors));
    }
}

void MetricsController::Shutdown() {
    if (dispatcher) {
        std::exchange(dispatcher, nullptr)->Remove();
    }
    // Discards what was not dispatched, so that a later Init does not send events from before the
    // shutdown.
    TakeEvents();
}

void MetricsController::LogCustomEvent(std::string_view name, CustomEventParam data) {
    AddEvent(CustomEvent{std::string(name), std::move(data)});
}

void MetricsController::LogCustomEvent(std::string_view name) {
    Engine::Log::Debug("metria log custom");
    AddEvent(CustomEvent{std::string(name), std::nullopt});
}

void MetricsController::LogError(std::string_view group, std::string_view message,
                                 std::string_view stackTrace) {
    AddEvent(ErrorEvent{std::string(group), std::string(message), std::string(stackTrace)});
}

void MetricsController::SessionStarted(std::string_view userId, bool isFirst) {
    // The namespace is needed because inside this class the plain name means the method, not the
    // struct.
    AddEvent(Statistic::SessionStarted{std::string(userId), isFirst});
}

void MetricsController::LogAdsRevenue(AdsRevenueData data) {
    AddEvent(AdsRevenueEvent{std::move(data)});
}

void MetricsController::AddEvent(MetricsEvent event) {
    const std::scoped_lock lock(queueMutex);
    if (eventWitness) {
        // Runs with the lock held, so the witness sees events in queue order. It must not log or
        // call SetWitness itself, since the mutex is not recursive.
        eventWitness(event);
    }
    eventsCash.push_back(std::move(event));
}

void MetricsController::SetWitness(std::function<void(const MetricsEvent&)> witness) {
    // Waits for a witness call in progress, so the old function is no longer running once this
    // returns.
    const std::scoped_lock lock(queueMutex);
    eventWitness = std::move(witness);
}

void MetricsController::Update() {
    // Without a dispatcher the queue is left as it is, for a later Init.
    if (dispatcher) {
        dispatcher->Dispatch();
    }
}

void MetricsController::FlushData() {
    if (dispatcher) {
        dispatcher->Flush();
    }
}

}  // namespace YarroSDK::Statistic

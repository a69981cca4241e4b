#pragma once

#include <functional>

#include "core/object.h"
#include "framework/services/metrics_event.h"

namespace YarroSDK::Statistic {

class MetricsConnector;

/// The one door to analytics. Logging only queues an event, works from any thread and before `Init`, and
/// never fails; once a frame the queue is handed to the connectors.
class MetricsController {
public:
    /// A second call does nothing.
    static void Init(std::vector<Ref<MetricsConnector>> connectors);
    /// Drops the connectors and whatever is still queued.
    static void Shutdown();

    static void LogCustomEvent(std::string_view name, CustomEventParam data);
    static void LogCustomEvent(std::string_view name);
    static void LogError(std::string_view group, std::string_view message, std::string_view stackTrace);
    static void SessionStarted(std::string_view userId, bool isFirst);
    static void LogAdsRevenue(AdsRevenueData data);
    static void AddEvent(MetricsEvent event);

    /// Hands the queue to the connectors now. What they log meanwhile waits for the next pass.
    static void Update();
    /// Asks each connector's service to send what it has buffered.
    static void FlushData();

    /// Shows each event to one function as it is logged, on the logging thread, whatever the connectors.
    static void SetWitness(std::function<void(const MetricsEvent&)> witness);
};

}  // namespace YarroSDK::Statistic

// The player model has a Statistic of its own, which hides the namespace from the game.
namespace YarroSDK {
using Statistic::CustomEventParam;
using Statistic::MetricsController;
namespace CustomEventsNames = Statistic::CustomEventsNames;
}  // namespace YarroSDK

#pragma once

#include <atomic>
#include <memory>

#include "framework/services/metrics_connector.h"

namespace YarroSDK::Statistic::Connectors {

/// To the main analytics service: events with their parameter as JSON, and errors.
class PrimaryMetrica final : public MetricsConnector,
                             public ICustomEventReporter,
                             public IErrorCrashReporter {
public:
    void Init() override;
    void Flush() override;
    void LogCustomEvent(const CustomEvent& event) override;
    void LogError(const ErrorEvent& event) override;

private:
    std::string paramsBuilder_;
};

/// To the second service: names only, and nothing until that service has found itself available.
class SecondaryMetrica final : public MetricsConnector, public ICustomEventReporter {
public:
    void Init() override;
    void LogCustomEvent(const CustomEvent& event) override;

private:
    /// Shared with the service's check, which may finish on another thread and after this has gone.
    std::shared_ptr<std::atomic<bool>> inited_ = std::make_shared<std::atomic<bool>>(false);
};

/// Notes each session in the engine's log.
class YarroAnalytics final : public MetricsConnector, public ISessionListener {
public:
    void NewSession(const std::string& userId) override;
    void NewGame(const std::string& userId) override;
};

}  // namespace YarroSDK::Statistic::Connectors

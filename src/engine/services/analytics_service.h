#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace YarroSDK::Engine {

/// The main analytics service: events with parameters, and errors.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual void SetStatisticsSending(bool enabled) = 0;
    /// `parameters` is a JSON text, or empty for an event that has none.
    virtual void ReportEvent(std::string_view name, std::string_view parameters) = 0;
    virtual void ReportError(std::string_view group, std::string_view message,
                             std::string_view stackTrace) = 0;
    virtual void SendEventsBuffer() = 0;
};

/// The second analytics service, which only counts events by name.
class EventCountService {
public:
    virtual ~EventCountService() = default;

    /// `onChecked` learns whether the service is available, on any thread.
    virtual void CheckDependencies(std::function<void(bool available)> onChecked) = 0;
    virtual void EnableCollection() = 0;
    virtual void LogEvent(std::string_view name) = 0;
};

/// Remembers the latest reports. Nothing leaves the machine.
class LocalAnalytics final : public AnalyticsService {
public:
    static constexpr std::size_t kKept = 1000;

    struct Event {
        std::string name;
        std::string parameters;

        bool operator==(const Event&) const = default;
    };

    struct Error {
        std::string group;
        std::string message;
        std::string stackTrace;

        bool operator==(const Error&) const = default;
    };

    /// Makes every report throw.
    bool fail = false;
    std::deque<Event> events;
    std::deque<Error> errors;
    int flushCount = 0;

    void SetStatisticsSending(bool enabled) override { enabled_ = enabled; }
    void ReportEvent(std::string_view name, std::string_view parameters) override;
    void ReportError(std::string_view group, std::string_view message, std::string_view stackTrace) override;
    void SendEventsBuffer() override { ++flushCount; }

private:
    template <class Report>
    void Keep(std::deque<Report>& reports, Report report);

    bool enabled_ = false;
};

/// Remembers the latest event names. Becomes available one update after it is asked.
class LocalEventCounts final : public EventCountService {
public:
    bool available = true;
    std::deque<std::string> events;

    void CheckDependencies(std::function<void(bool)> onChecked) override;
    void EnableCollection() override { enabled_ = true; }
    void LogEvent(std::string_view name) override;

    void Update();

private:
    std::function<void(bool)> onChecked_;
    bool enabled_ = false;
};

}  // namespace YarroSDK::Engine

#pragma once

#include "core/object.h"
#include "framework/services/metrics_event.h"

namespace YarroSDK::Statistic {

/// Forwards events to one analytics service. It gets those kinds whose interface, below, it implements.
class MetricsConnector : public Object {
public:
    virtual void Init() {}
    virtual void Flush() {}
};

class ICustomEventReporter {
public:
    virtual ~ICustomEventReporter() = default;
    virtual void LogCustomEvent(const CustomEvent& event) = 0;
};

class IErrorCrashReporter {
public:
    virtual ~IErrorCrashReporter() = default;
    virtual void LogError(const ErrorEvent& event) = 0;
};

class ISessionListener {
public:
    virtual ~ISessionListener() = default;
    virtual void NewSession(const std::string& userId) = 0;
    virtual void NewGame(const std::string& userId) = 0;
};

}  // namespace YarroSDK::Statistic

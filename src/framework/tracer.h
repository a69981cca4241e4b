#pragma once

#include <string>
#include <string_view>

#include "core/namespaces.h"

namespace YarroSDK {

class TracerScope {
public:
    void SetName(std::string_view newScope) { scope_ = newScope; }
    void SetStage(std::string_view newStage) { stage_ = newStage; }

    const std::string& scope() const { return scope_; }
    const std::string& stage() const { return stage_; }
    std::string fullName() const;

private:
    std::string scope_;
    std::string stage_;
};

/// Tells where the frame was when something threw. Scopes are closed by hand and not by a destructor, so that
/// they are still open when the exception is caught. Main thread only.
class Tracer {
public:
    /// The scope is reused once it is closed.
    static TracerScope& BaginScope(std::string_view name, std::string_view stage = {});
    /// Closes the innermost scope. Any other is left open and reported to analytics, once.
    static void ReleaseScope(const TracerScope& scope);
    /// Closes the scopes that failed code left open inside this one.
    static void ClearTo(const TracerScope& scope);
    static void Clear();
    /// Reports scopes that are still open to analytics, once for each distinct trace.
    static void CheckEmpty();

    /// A line for each open scope, innermost first.
    static std::string stackTrace();
};

}  // namespace YarroSDK

#pragma once

#include <span>
#include <string>

#include "core/signal.h"

namespace YarroSDK {

enum class ReportLevel { log = 1, warning = 2, error = 3, critical = 4 };

struct Report {
    std::string header;
    std::string content;
    ReportLevel level = ReportLevel::log;
};

/// The one channel for problems that the game survives. Reports above `log` go to analytics as errors, unless
/// the console is there to show them.
class DevTools {
public:
    static constexpr std::size_t kReportBufferLength = 20;

    /// Any thread may call this. The report is looked at in the next Update.
    static void Report(std::string reportHeader, std::string reportContent, ReportLevel level);

    static void Update();
    static void Shutdown();

    /// The latest reports, newest first.
    static std::span<const YarroSDK::Report> reports();
    /// Reports stay away from analytics while this object is in play.
    static void SetConsoleWindow(Object* window);

    /// Raised by Update for each report, once it is in the history.
    static inline Signal<const YarroSDK::Report&> onReport;
};

}  // namespace YarroSDK

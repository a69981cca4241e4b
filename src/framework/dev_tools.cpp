#include "framework/dev_tools.h"

#include <vector>

#include "framework/concurrent_queue.h"
#include "framework/event.h"
#include "framework/services/metrics_controller.h"

namespace YarroSDK {
namespace {

ConcurrentQueue<Report> reportQueue;
std::vector<Report> history;
Weak<Object> consoleWindow;

void AddReport(const Report& report) {
    if (history.size() == DevTools::kReportBufferLength) {
        history.pop_back();
    }
    history.insert(history.begin(), report);
    if (report.level != ReportLevel::log && !consoleWindow.inPlay()) {
        MetricsController::LogError(report.header, report.header, report.content);
    }
}

}  // namespace

void DevTools::Report(std::string reportHeader, std::string reportContent, ReportLevel level) {
    reportQueue.Push({std::move(reportHeader), std::move(reportContent), level});
}

void DevTools::Update() {
    for (const YarroSDK::Report& report : reportQueue.TakeAll()) {
        AddReport(report);
        EvensManager::Execute(onReport, report, "DevTools.Report");
    }
}

void DevTools::Shutdown() {
    reportQueue.TakeAll();
    history.clear();
    consoleWindow = nullptr;
    onReport.Clear();
}

std::span<const Report> DevTools::reports() {
    return history;
}

void DevTools::SetConsoleWindow(Object* window) {
    consoleWindow = window;
}

}  // namespace YarroSDK

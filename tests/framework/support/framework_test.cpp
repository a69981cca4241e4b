/*
 * Gathers complaints from the metrics witness and the engine's log into one list guarded by a
 * mutex, and fails a test that leaves some of them unclaimed. Each query first calls Collect,
 * which updates DevTools and drains the log, so that the list is current before it is searched.
 * FrameworkTest adds the application, which it starts, drives from the runtime's update event and
 * shuts down again.
 */
#include "tests/framework/support/framework_test.h"

#include <chrono>
#include <thread>

#include "core/process_wide.h"
#include "framework/application.h"
#include "framework/dev_tools.h"
#include "framework/services/metrics_controller.h"

namespace YarroSDK {
namespace {

// Flattens a parameter tree into one searchable line, depth first: "p" with the children a=1 and
// b=2 becomes "p/a=1/b=2".
std::string Describe(const CustomEventParam& param) {
    if (const auto* text = std::get_if<std::string>(&param.value)) {
        return param.name + "=" + *text;
    }
    std::string text = param.name;
    for (const CustomEventParam& child : std::get<CustomEventParam::Children>(param.value)) {
        text += "/" + Describe(child);
    }
    return text;
}

}  // namespace

WatchedTest::WatchedTest(int width, int height) : EngineTest(width, height) {
    MetricsController::SetWitness([this](const Statistic::MetricsEvent& event) {
        const std::lock_guard lock(mutex_);
        if (const auto* error = std::get_if<Statistic::ErrorEvent>(&event)) {
            complaints_.push_back({error->group + ": " + error->message + "\n" + error->stackTrace});
        }
        const auto* custom = std::get_if<Statistic::CustomEvent>(&event);
        if (custom && custom->name == CustomEventsNames::issue && custom->data) {
            complaints_.push_back({Describe(*custom->data), true});
        }
    });
}

WatchedTest::~WatchedTest() {
    // The witness captures `this`, so it has to go before the members it writes to are destroyed.
    MetricsController::SetWitness({});
    // A test ends its game as the game's own end does, so that the next test in this process begins alike.
    ProcessState::Reset();
}

void WatchedTest::TearDown() {
    for (const std::string& text : TakeReports()) {
        ADD_FAILURE() << "Unexpected report: " << text;
    }
}

void WatchedTest::ExpectReport(std::string_view part) {
    // Collect locks the same mutex, which is not recursive, so it has to run before the lock is
    // taken.
    Collect();
    const std::lock_guard lock(mutex_);
    const auto matches = [part](const Complaint& each) { return each.text.find(part) != std::string::npos; };
    if (std::erase_if(complaints_, matches) == 0) {
        ADD_FAILURE() << "No report contains: " << part;
    } else {
        // One match clears all the remaining "issue" events, related or not, so a later call
        // cannot expect one of them.
        std::erase_if(complaints_, [](const Complaint& each) { return each.isIssue; });
    }
}

void WatchedTest::ForgiveReports(std::string_view part) {
    Collect();
    const std::lock_guard lock(mutex_);
    std::erase_if(complaints_,
                  [part](const Complaint& each) { return each.text.find(part) != std::string::npos; });
}

std::vector<std::string> WatchedTest::TakeReports() {
    Collect();
    const std::lock_guard lock(mutex_);
    std::vector<std::string> texts;
    for (Complaint& complaint : std::exchange(complaints_, {})) {
        texts.push_back(std::move(complaint.text));
    }
    return texts;
}

void WatchedTest::WaitFor(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition()) {
        // The condition is checked first, so one that already holds costs no frame and cannot time
        // out.
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error("Waited in vain");
        }
        std::this_thread::yield();
        Step(0);
    }
}

void WatchedTest::Collect() {
    // No lock is held here, since a witness call made during the update would need it.
    DevTools::Update();
    for (std::string& line : log().TakeProblems()) {
        // Every pop of an environment, and every growth of the glyph atlas, is logged as a warning.
        if (line != "PopEnv" && !line.ends_with("Needgrow texture")) {
            const std::lock_guard lock(mutex_);
            complaints_.push_back({std::move(line)});
        }
    }
}

FrameworkTest::FrameworkTest() {
    Application::InitApplication();
    runtime().onUpdate.Subscribe(mainLoop_, &Application::UpdateCycle);
}

FrameworkTest::~FrameworkTest() {
    // Runs before the base destructor, so the witness is still in place during the shutdown.
    Application::Shutdown();
}

}  // namespace YarroSDK

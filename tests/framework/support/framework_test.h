#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "core/callback.h"
#include "tests/engine/support/engine_test.h"

namespace YarroSDK {

/// An engine whose game may complain only where the test expects it to. A complaint is a developer report
/// above `log`, an analytics error or "issue" event, or a warning in the engine's log.
class WatchedTest : public Engine::EngineTest {
public:
    /// Fails unless some complaint so far contains the text. Forgives those that do, and the "issue" events
    /// that came with them.
    void ExpectReport(std::string_view part);
    /// Forgives the complaints so far that contain the text, if there are any.
    void ForgiveReports(std::string_view part);
    /// Forgives every complaint so far, and returns their texts.
    std::vector<std::string> TakeReports();

    /// Runs frames in which no time passes until other threads have made the condition true. Throws if they
    /// never do.
    void WaitFor(const std::function<bool()>& condition);

    /// For callbacks that need an owner and have none. Its Remove() is the test's to call.
    const Ref<Object> owner = Make<Object>();

protected:
    explicit WatchedTest(int width = 1280, int height = 720);
    ~WatchedTest() override;

    /// Fails on what nobody expected. Comes before the framework's shutdown, which drops waiting reports.
    void TearDown() override;

private:
    struct Complaint {
        std::string text;
        bool isIssue = false;
    };

    void Collect();

    std::mutex mutex_;
    std::vector<Complaint> complaints_;
};

/// The framework without the UI layer, stepped by the engine's frames.
class FrameworkTest : public WatchedTest {
protected:
    FrameworkTest();
    ~FrameworkTest() override;

private:
    const Ref<Object> mainLoop_ = Make<Object>();
};

}  // namespace YarroSDK

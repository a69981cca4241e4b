/*
 * Checks how events, errors and sessions logged through MetricsController reach the metrics
 * connectors. Logging and delivery are separate steps: a test logs, lets a frame run with Step or
 * closes the application, and then compares what the local services recorded. Connectors are
 * handed over in Init, and one test passes a connector of its own to watch delivery from the
 * inside. The records belong to the engine's local services, which the fixture reaches by
 * reference.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/services/local_services.h"
#include "framework/application.h"
#include "framework/services/connectors.h"
#include "framework/services/metrics_controller.h"
#include "tests/framework/support/framework_test.h"

namespace YarroSDK::Statistic {
namespace {

using testing::ElementsAre;
using Reported = Engine::LocalAnalytics::Event;

class AnalyticsTest : public FrameworkTest {
protected:
    // Left for each test to call, because one of them has to log an event before there are
    // connectors.
    static void Init() {
        MetricsController::Init({Make<Connectors::PrimaryMetrica>(), Make<Connectors::SecondaryMetrica>(),
                                 Make<Connectors::YarroAnalytics>()});
    }

    Engine::LocalAnalytics& primary = Engine::Services::local().analytics;
    Engine::LocalEventCounts& secondary = Engine::Services::local().eventCounts;
};

TEST_F(AnalyticsTest, ParametersTravelAsJsonOfTexts) {
    Init();
    // Scalars arrive as JSON texts, so 12 becomes "12" and true becomes "True". One nested
    // parameter gives an object, two give an array of one-key objects, and a bare name gives an
    // empty array.
    const std::pair<CustomEventParam, std::string> cases[] = {
        {{"say", "\"hi\""}, R"({"say":"\"hi\""})"},
        {{"skip", 12}, R"({"skip":"12"})"},
        {{"won", true}, R"({"won":"True"})"},
        {{"time", 0.1f}, R"({"time":"0.1"})"},
        {{"newReviewToStore"}, R"({"newReviewToStore":[]})"},
        {{"gui", {{"atlas", {{"not_contain", "main:x"}}}}}, R"({"gui":{"atlas":{"not_contain":"main:x"}}})"},
        {{"pair", {{"a", 1}, {"b", ""}}}, R"({"pair":[{"a":"1"},{"b":""}]})"},
    };
    for (const auto& [param, json] : cases) {
        MetricsController::LogCustomEvent("race", param);
        Step();
        EXPECT_EQ(primary.events.back(), (Reported{"race", json}));
    }
}

TEST_F(AnalyticsTest, EachKindReachesItsOwnConnectors) {
    MetricsController::LogCustomEvent("early");
    Step();
    Init();
    MetricsController::Update();
    // A second Init with an empty list must not drop the connectors: shop still reaches both
    // services.
    MetricsController::Init({});
    MetricsController::LogCustomEvent("shop", {"buy", 1});
    MetricsController::LogError("group", "message", "stack");
    MetricsController::SessionStarted("7", true);
    MetricsController::SessionStarted("8", false);
    MetricsController::LogAdsRevenue({});
    Step();
    // No Step follows, so closing the application has to deliver this event.
    MetricsController::LogCustomEvent("last");
    Application::ApplicationClosed();

    EXPECT_THAT(primary.events,
                ElementsAre(Reported{"early", ""}, Reported{"shop", R"({"buy":"1"})"}, Reported{"last", ""}));
    EXPECT_THAT(primary.errors, ElementsAre(Engine::LocalAnalytics::Error{"group", "message", "stack"}));
    EXPECT_THAT(secondary.events, ElementsAre("shop", "last"));
    EXPECT_TRUE(log().Contains("New game !7") && log().Contains("New session!8"));
    ExpectReport("group: message");
}

TEST_F(AnalyticsTest, FailingConnectorStopsNeitherTheOthersNorLaterFrames) {
    Init();
    primary.fail = true;
    MetricsController::LogCustomEvent("lost");
    // Delivery happens here, so the flag must stay set until this frame has run. The primary
    // service never gets the lost event, even after it recovers.
    Step();
    primary.fail = false;
    MetricsController::LogCustomEvent("kept");
    Step();
    ExpectReport("The analytics service is down");
    EXPECT_THAT(primary.events, ElementsAre(Reported{"kept", ""}));
    EXPECT_THAT(secondary.events, ElementsAre("lost", "kept"));
}

TEST_F(AnalyticsTest, EventsFromAPassAndFromOtherThreadsAreKept) {
    struct Echo final : MetricsConnector, ICustomEventReporter {
        void LogCustomEvent(const CustomEvent& event) override {
            if (++counts[event.name]; event.name == "call") {
                // Logs from inside a delivery, so the controller has to accept a new event while
                // it is handing out others.
                MetricsController::LogCustomEvent("echo");
            }
        }
        std::map<std::string, int> counts;
    };
    const auto echo = Make<Echo>();
    MetricsController::Init({echo});
    const std::jthread socketThread([] {
        for (int call = 0; call < 2000; ++call) {
            MetricsController::LogCustomEvent("call");
        }
    });
    WaitFor([&] { return echo->counts["call"] == 2000; });
    // The echo of the last call may still be waiting for another pass.
    Step();
    EXPECT_EQ(echo->counts["echo"], 2000);
}

}  // namespace
}  // namespace YarroSDK::Statistic

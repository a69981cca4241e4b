#include "framework/downloads/request_manager.h"

#include <algorithm>
#include <tuple>

#include <fmt/core.h>

#include "core/random.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/time.h"
#include "framework/dev_tools.h"
#include "framework/downloads/asset.h"
#include "framework/fault.h"

namespace YarroSDK::Net {
namespace {

constexpr double kSecondsPerPass = 0.05;
constexpr int kAuthorized = 0;
constexpr int kNotAllowed = 3;

struct State {
    RequestManager::Settings settings;
    std::vector<Ref<Request>> activeRequests;
    Request* processedRequest = nullptr;
    std::uint64_t clientId = 0;
    std::uint32_t secretKey = 0;
} state;

void Serve(Request& request) {
    state.processedRequest = &request;
    if (const auto fault = Protect([&] { request.Update(); })) {
        DevTools::Report("Request update exception" + fault->message,
                         fmt::format("Request URL: {}\n Stack: {}", request.url(), fault->stackTrace),
                         ReportLevel::warning);
        request.Close();
    }
    state.processedRequest = nullptr;
}

}  // namespace

int EventOrderComparer::Compare(const Json& x, const Json& y) {
    const auto rank = [](const Json& item) {
        return std::tuple(item.IsMap(), item.Contains("exord"), item.GetInt("exord"));
    };
    return rank(x) < rank(y) ? -1 : rank(y) < rank(x);
}

RequestManager::Settings& RequestManager::settings() {
    return state.settings;
}

const std::string& RequestManager::GetBestStaticServer() {
    return Engine::Rng().Pick(state.settings.staticServers);
}

void RequestManager::Update() {
    std::vector<Ref<Request>>& turns = state.activeRequests;
    const double deadline = Engine::Time::realtimeSinceStartup() + kSecondsPerPass;
    for (std::size_t left = turns.size(); left > 0 && !turns.empty(); --left) {
        // Whoever is served goes to the back, so the list itself remembers whose turn is next.
        std::rotate(turns.begin(), turns.begin() + 1, turns.end());
        Serve(*turns.back());
        if (Engine::Time::realtimeSinceStartup() > deadline) {
            break;
        }
    }
}

Request* RequestManager::processedRequest() {
    return state.processedRequest;
}

void RequestManager::RegisterRequest(Request& request) {
    state.activeRequests.emplace_back(request);
}

void RequestManager::RemoveRequest(const Request& request) {
    std::erase(state.activeRequests, &request);
}

void RequestManager::CloseRequest(const Request& request) {
    RemoveRequest(request);
}

AuthorizationResult RequestManager::ProcessAuthorizationAnswer(const ApiResponse& answer) {
    const int code = answer["res"].AsInt(-1);
    Engine::Log::Debug(fmt::format("Authorization answered {}", code));
    if (code != kAuthorized) {
        return code == kNotAllowed ? AuthorizationResult::notAllowed : AuthorizationResult::failed;
    }
    state.clientId = answer["accid"].AsUInt64();
    state.secretKey = answer["key"].AsUInt();
    return AuthorizationResult::ok;
}

std::uint64_t RequestManager::clientId() {
    return state.clientId;
}

std::uint32_t RequestManager::secretkey() {
    return state.secretKey;
}

void RequestManager::Shutdown() {
    Asset::Shutdown();
    state = {};
}

}  // namespace YarroSDK::Net

#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/json.h"

namespace YarroSDK::Net {

class Request;

enum class AuthorizationResult { ok = 0, failed = 1, notAllowed = 2 };

/// An answer of the web API.
struct ApiResponse {
    Json json;
    std::string rawText;
    std::string requestMethod;

    /// Null when the answer has no such member.
    const Json& operator[](std::string_view name) const { return json[name]; }
};

/// One named value of a query, kept as its text. Numbers are written without the locale.
struct QueryParam {
    template <class T>
    QueryParam(std::string name, const T& value) : name(std::move(name)), val(fmt::to_string(value)) {}

    std::string name;
    std::string val;
};

/// Orders maps by their "exord". Maps without one come before them, and whatever is no map comes first.
struct EventOrderComparer {
    static int Compare(const Json& x, const Json& y);
    bool operator()(const Json& x, const Json& y) const { return Compare(x, y) < 0; }
};

/// The open downloads, and where they come from.
class RequestManager {
public:
    struct Settings {
        /// A download cannot start without one.
        std::vector<std::string> staticServers;
        /// Goes between the server and a request's URL.
        std::string assetBoundlePrefix;
        std::string apiServer;
        std::string apiPath = "api";
    };

    static Settings& settings();
    /// Any of the static servers. Throws std::out_of_range if there is none.
    static const std::string& GetBestStaticServer();

    /// Steps the open requests in turn. A pass that runs out of time goes on from there in the next frame.
    static void Update();
    /// The request whose Update is running.
    static Request* processedRequest();

    static void RegisterRequest(Request& request);
    static void RemoveRequest(const Request& request);
    /// Takes a request that has ended off the list, as RemoveRequest does.
    static void CloseRequest(const Request& request);

    /// A success sets clientId and secretkey.
    static AuthorizationResult ProcessAuthorizationAnswer(const ApiResponse& answer);
    static std::uint64_t clientId();
    static std::uint32_t secretkey();

    /// Abandons every request without calling its subscribers, and forgets the settings.
    static void Shutdown();
};

}  // namespace YarroSDK::Net

#include "framework/net/request.h"

#include <fmt/core.h>

#include "core/json_writer.h"
#include "framework/fault.h"
#include "framework/services/metrics_controller.h"

namespace YarroSDK {

RequestParams::RequestParams(std::string name, const Json& value)
    : name_(std::move(name)), write_([name = name_, text = value.AsString()](JSON_Writer& writer) {
          writer.WriteString(name, text);
      }) {}

RequestParams::RequestParams(std::function<void(JSON_Writer&)> write)
    : name_("processed"), write_(std::move(write)) {}

RequestParams RequestParams::Children(std::string name, std::vector<RequestParams> children) {
    RequestParams parent([name, children = std::move(children)](JSON_Writer& writer) {
        writer.BeginMap(name);
        for (const RequestParams& child : children) {
            child.Write(writer);
        }
        writer.EndMap();
    });
    parent.name_ = std::move(name);
    return parent;
}

void Request::GetJSON(JSON_Writer& writer) const {
    writer.WriteString("method", method).WriteInt("id", requestId).WriteInt("v", protocolVersion);
    writer.BeginMap("params");
    for (const RequestParams& param : requestParams) {
        if (const auto fault = Protect([&] { param.Write(writer); })) {
            const std::string text = fmt::format("Request param '{}' {}", param.name(), fault->message);
            MetricsController::LogCustomEvent("connection", {"Request error", text});
            MetricsController::LogError("Api", "Request error", text + "/nStackTrace: " + fault->stackTrace);
        }
    }
    writer.EndMap();
}

void RequestManager::Await(int requestId, int link, ResponceCallback callback) {
    requestCollection_.insert_or_assign(requestId, Pending{link, std::move(callback)});
}

void RequestManager::ProcessResponce(const ApiResponce& answer) {
    if (const auto pending = requestCollection_.extract(answer.requestId)) {
        pending.mapped().callback(answer);
    }
}

void RequestManager::DropBefore(int link) {
    std::erase_if(requestCollection_, [link](const auto& entry) { return entry.second.link < link; });
}

}  // namespace YarroSDK

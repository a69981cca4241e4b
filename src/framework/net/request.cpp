/*
 * Turns a request's parameters into JSON and keeps the callbacks that wait for the answers.
 * Parameters form a tree that is written in one of two ways: through a JSON_Writer, or as text
 * appended to a string. Callbacks are stored by request id together with the link that carried the
 * request, so they can be dropped once that link is gone.
 */
#include "framework/net/request.h"

#include <fmt/core.h>

#include "core/json_writer.h"
#include "framework/fault.h"
#include "framework/services/metrics_controller.h"

namespace YarroSDK {

RequestParams::RequestParams(std::string name, const Json& value)
    : name_(std::move(name)), text_(value.AsString()) {}

RequestParams::RequestParams(std::function<void(JSON_Writer&)> write)
    : name_("processed"), valueType_(ParamsType::processed), write_(std::move(write)) {}

RequestParams RequestParams::Children(std::string name, std::vector<RequestParams> children) {
    RequestParams parent(std::move(name), nullptr);
    parent.valueType_ = ParamsType::childArray;
    parent.children_ = std::move(children);
    return parent;
}

RequestParams RequestParams::JsonString(std::string name, std::string text) {
    RequestParams param(std::move(name), std::move(text));
    param.valueType_ = ParamsType::jsonString;
    return param;
}

void RequestParams::Write(JSON_Writer& writer) const {
    if (valueType_ == ParamsType::processed) {
        write_(writer);
    } else if (valueType_ == ParamsType::childArray) {
        writer.BeginMap(name_);
        for (const RequestParams& child : children_) {
            child.Write(writer);
        }
        writer.EndMap();
    } else {
        writer.WriteString(name_, text_);
    }
}

void RequestParams::ToJSON(const std::vector<RequestParams>& params, std::string& target) {
    StringBuilderWriter out(target);
    out.Write('{');
    std::string_view separator;
    for (const RequestParams& param : params) {
        // Skipped before the separator is taken, so that no stray comma is left behind.
        if (param.valueType_ == ParamsType::processed) {
            continue;
        }
        // The exchange yields an empty separator the first time and a comma from then on: a=1 and
        // b=2 give {"a":"1","b":"2"}.
        out.Write(std::exchange(separator, ",")).WriteQuoted(param.name_).Write(':');
        if (param.valueType_ == ParamsType::childArray) {
            ToJSON(param.children_, target);
        } else if (param.valueType_ == ParamsType::jsonString) {
            out.Write(param.text_);
        } else {
            out.WriteQuoted(param.text_);
        }
    }
    out.Write('}');
}

void Request::CreateJSON_Inner(std::string& target) const {
    target += R"(,"params":)";
    RequestParams::ToJSON(requestParams, target);
}

void Request::GetJSON(JSON_Writer& writer) const {
    writer.WriteString("method", method).WriteInt("id", requestId).WriteInt("v", protocolVersion);
    writer.BeginMap("params");
    for (const RequestParams& param : requestParams) {
        // Guarded one by one, so a parameter that throws stops neither those after it nor the
        // closing of the map.
        if (const auto fault = Protect([&] { param.Write(writer); })) {
            const std::string text = fmt::format("Request param '{}' {}", param.name(), fault->message);
            MetricsController::LogCustomEvent("connection", {"Request error", text});
            MetricsController::LogError("Api", "Request error", text + "/nStackTrace: " + fault->stackTrace);
        }
    }
    writer.EndMap();
}

void RequestManager::Await(int requestId, int link, ResponceCallback callback) {
    // An id that is still waiting has its old callback replaced without a call.
    requestCollection_.insert_or_assign(requestId, Pending{link, std::move(callback)});
}

void RequestManager::ProcessResponce(const ApiResponce& answer) {
    // The entry leaves the map before its callback runs, so a repeated answer finds nothing, and
    // the callback may itself add requests or clear the map.
    if (const auto pending = requestCollection_.extract(answer.requestId)) {
        pending.mapped().callback(answer);
    }
}

void RequestManager::DropBefore(int link) {
    std::erase_if(requestCollection_, [link](const auto& entry) { return entry.second.link < link; });
}

}  // namespace YarroSDK

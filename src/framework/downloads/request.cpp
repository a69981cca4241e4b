#include "framework/downloads/request.h"

#include <fmt/core.h>

#include "core/numbers.h"
#include "core/text.h"
#include "engine/resources/cached_download.h"
#include "framework/dev_tools.h"
#include "framework/downloads/request_manager.h"

namespace YarroSDK::Net {
namespace {

constexpr int kNoCode = -1;

void Trace(std::string step) {
    DevTools::Report(std::move(step), "", ReportLevel::warning);
}

}  // namespace

Request::Request(std::string url) : url_(std::move(url)) {
    RequestManager::RegisterRequest(*this);
}

Request::~Request() = default;

std::string Request::GetError() const {
    return www_ && www_->isDone() ? www_->error() : "not Done";
}

std::string Request::GetUrl() const {
    return www_ ? www_->url() : std::string();
}

int Request::GetRespoceCode() const {
    const bool hasHeaders = www_ && www_->isDone();
    Trace(fmt::format("Reders is not null {}", hasHeaders ? "True" : "False"));
    if (!hasHeaders) {
        return kNoCode;
    }
    const auto& headers = www_->responseHeaders();
    const auto status = headers.find("STATUS");
    Trace(fmt::format("   --  Contain {} {}", status != headers.end() ? "True" : "False", headers.size()));
    if (status == headers.end()) {
        return kNoCode;
    }
    Trace("   --  Statue " + status->second);
    const std::vector<std::string_view> words = Split(status->second, ' ');
    return words.size() > 2 ? ParseNumber<int>(words[1]).value_or(kNoCode) : kNoCode;
}

void Request::Close() {
    closed_ = true;
    www_.reset();
    RequestManager::CloseRequest(*this);
}

}  // namespace YarroSDK::Net

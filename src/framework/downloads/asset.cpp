#include "framework/downloads/asset.h"

#include <algorithm>
#include <deque>

#include <fmt/core.h>

#include "engine/log.h"
#include "engine/resources/cached_download.h"
#include "framework/downloads/request_manager.h"
#include "framework/fault.h"

namespace YarroSDK::Net {
namespace {

using Engine::BundleFile;
using Engine::CachedDownload;

constexpr int kDefaultVersion = 1;
constexpr float kCachedProgress = 0.5f;

struct State {
    std::map<std::string, Ref<Asset>> activeRequest;
    std::map<std::string, Ref<BundleFile>> cashedAsset;
    std::map<std::string, int> assetVersions;
    std::deque<Ref<Asset>> requestQueue;
    int parallelRequest = 0;
} state;

std::string FullUrl(const std::string& server, const std::string& url) {
    return server + "/" + RequestManager::settings().assetBoundlePrefix + url;
}

std::string Describe(const Fault& fault) {
    return fmt::format("Exception: {}\nstack{}", fault.message, fault.stackTrace);
}

}  // namespace

Ref<Asset> Asset::Get(const std::string& url, Completion callback, AssetOptions options) {
    if (!state.activeRequest.contains(url)) {
        if (const auto kept = state.cashedAsset.find(url);
            options.cashing && kept != state.cashedAsset.end()) {
            if (const auto fault = Protect([&, file = kept->second] { callback(file); })) {
                DevTools::Report("AssetBoundle processing exception: " + fault->message,
                                 fmt::format("Asset {}\n{}", url, fault->stackTrace), ReportLevel::warning);
            }
            return nullptr;
        }
        state.activeRequest.emplace(url, Make<Asset>(url, options));
    }
    Asset& request = *state.activeRequest.at(url);
    request.assetLoaded_.push_back(std::move(callback));
    return request.OnStatusChange(std::move(options.onStatusChange));
}

bool Asset::AddAssetInBase(const std::string& url, int version) {
    if (!state.assetVersions.emplace(url, version).second) {
        Engine::Log::Debug(
            fmt::format("Exception on adding into database {} {}  The URL has a version", url, version));
        return false;
    }
    return std::ranges::any_of(RequestManager::settings().staticServers, [&](const std::string& server) {
        return CachedDownload::IsVersionCached(FullUrl(server, url), version);
    });
}

void Asset::UnloadAllAssets() {
    for (const auto& [url, file] : std::exchange(state.cashedAsset, {})) {
        file->Remove();
    }
    state.assetVersions.clear();
}

void Asset::Shutdown() {
    for (const auto& [url, request] : state.activeRequest) {
        request->assetLoaded_.clear();
        request->www_.reset();
    }
    state = {};
}

Asset::Asset(std::string url, const AssetOptions& options) : Request(std::move(url)), options_(options) {
    if (state.parallelRequest < kParallelRequests) {
        ++state.parallelRequest;
        Init();
    } else {
        state.requestQueue.emplace_back(this);
    }
}

Asset& Asset::OnStatusChange(Handler<Asset&> action) {
    if (action) {
        statusChange_.Subscribe(std::move(action));
    }
    return *this;
}

float Asset::progress() const {
    if (emulateProgress_) {
        return kCachedProgress;
    }
    return www_ ? www_->progress() : static_cast<float>(closed());
}

void Asset::Update() {
    if (stage_ == Stage::queued) {
        return;
    }
    statusChange_.Raise(*this);
    if (!closed() && (stage_ == Stage::unstartable || www_->isDone())) {
        Deliver(TakeResult());
        Close();
    }
}

void Asset::Close() {
    if (closed()) {
        return;
    }
    // Closed before its end, by a step that threw: those who wait are still owed their one answer.
    if (!assetLoaded_.empty()) {
        Deliver(nullptr);
    }
    Request::Close();
    LeaveTable();

    if (stage_ == Stage::queued) {
        std::erase(state.requestQueue, this);
    } else if (state.requestQueue.empty()) {
        --state.parallelRequest;
    } else {
        const Ref<Asset> next = std::move(state.requestQueue.front());
        state.requestQueue.pop_front();
        next->Init();
    }
}

void Asset::Init() {
    if (RequestManager::settings().staticServers.empty()) {
        stage_ = Stage::unstartable;
        return;
    }
    fullURL_ = FullUrl(RequestManager::GetBestStaticServer(), url());
    const auto recorded = state.assetVersions.find(url());
    const int version = recorded == state.assetVersions.end() ? kDefaultVersion : recorded->second;

    emulateProgress_ = CachedDownload::IsVersionCached(fullURL_, version);
    www_ = std::make_unique<CachedDownload>(fullURL_, version, options_.lowPriority);
    stage_ = Stage::running;
    if (emulateProgress_) {
        statusChange_.Raise(*this);
    }
}

Ref<BundleFile> Asset::TakeResult() const {
    const std::string error = stage_ == Stage::unstartable ? "No static server is set" : GetError();
    if (!error.empty()) {
        if (Reports(AssetLoadingErrorReporting::downloadError)) {
            Report("download fail", fmt::format("Reason {}\n{}", url(), error), ReportLevel::warning);
        }
        return nullptr;
    }

    Ref<BundleFile> file;
    if (const auto fault = Protect([&] { file = www_->DecodeBundle(); })) {
        Report("decode exception", Describe(*fault), ReportLevel::warning);
    } else if (!file && Reports(AssetLoadingErrorReporting::parseError)) {
        Report("decode fail", " ", ReportLevel::warning);
    }
    return file;
}

void Asset::Deliver(const Ref<BundleFile>& file) {
    if (file && options_.cashing) {
        state.cashedAsset[url()] = file;
    }
    // A subscriber who asks for the URL again must not join a request that is over.
    LeaveTable();
    // Each caller gets its answer, even after another one's handler threw.
    for (const Completion& subscriber : std::exchange(assetLoaded_, {})) {
        if (const auto fault = Protect([&] { subscriber(file); })) {
            Report("processing exception", Describe(*fault), ReportLevel::error);
        }
    }
}

void Asset::Report(std::string_view what, std::string content, ReportLevel level) const {
    DevTools::Report(fmt::format("AssetBoundle '{}' {}", fullURL_, what), std::move(content), level);
}

bool Asset::Reports(AssetLoadingErrorReporting kind) const {
    return (static_cast<int>(options_.errorReporting) & static_cast<int>(kind)) != 0;
}

void Asset::LeaveTable() {
    std::erase_if(state.activeRequest, [this](const auto& entry) { return entry.second == this; });
}

}  // namespace YarroSDK::Net

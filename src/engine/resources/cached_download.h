#pragma once

#include <atomic>
#include <map>
#include <string>
#include <thread>

#include "engine/resources/bundle_file.h"

namespace YarroSDK::Engine {

/// Fetches a bundle file over HTTP on a thread of its own, unless that version is in the data folder already.
/// Destroying it abandons the transfer.
class CachedDownload {
public:
    static bool IsVersionCached(const std::string& url, int version);

    CachedDownload(std::string url, int version, bool lowPriority);

    const std::string& url() const { return url_; }
    /// From 0 to 1.
    float progress() const { return progress_; }
    bool isDone() const { return done_; }

    // The rest may be read only once it is done.
    /// Empty on success.
    const std::string& error() const { return error_; }
    /// By upper-case name, with the status line under "STATUS". None for a cached file.
    const std::map<std::string, std::string>& responseHeaders() const { return headers_; }
    /// Empty if what arrived is no bundle file, which is then not kept in the cache either.
    Ref<BundleFile> DecodeBundle() const;

private:
    class Transfer;

    void Fetch(const std::stop_token& stop);

    std::string url_;
    std::string cacheFile_;
    std::string body_;
    std::string error_;
    std::map<std::string, std::string> headers_;
    std::atomic<float> progress_ = 0;
    std::atomic<bool> done_ = false;
    /// Last, so that it is joined before the fields it writes go.
    std::jthread worker_;
};

}  // namespace YarroSDK::Engine

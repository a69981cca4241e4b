/*
 * Brings a file over HTTP into memory on a worker thread and keeps a disk copy for each URL and
 * version. The constructor starts the worker, which runs Fetch: a readable cache file is taken as
 * it is, otherwise a Transfer fills its owner's body, headers and progress from curl's callbacks,
 * and a complete body goes to the cache. The worker writes these fields without a lock, so other
 * threads may poll only the two atomics until done_ is true.
 */
#include "engine/resources/cached_download.h"

#include <array>
#include <cstdio>
#include <memory>
#include <system_error>

#include <curl/curl.h>
#include <fmt/format.h>
#include <sodium.h>
#include <sys/resource.h>
#include <unistd.h>

#include "core/files.h"
#include "core/text.h"
#include "engine/log.h"
#include "engine/platform/platform.h"

namespace YarroSDK::Engine {
namespace {

constexpr int kLowPriorityNiceness = 10;

// The hash makes a file name of fixed length from any URL. The version follows as the extension,
// so version 4 ends in ".4" and does not touch the file of version 3.
std::string CacheFileOf(const std::string& url, int version) {
    std::array<unsigned char, crypto_generichash_BYTES_MIN> hash{};
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(url.data()),
                       url.size(), nullptr, 0);
    return fmt::format("{}/downloads/{:02x}.{}", Platform::dataFolder(), fmt::join(hash, ""), version);
}

}  // namespace

class CachedDownload::Transfer {
public:
    Transfer(CachedDownload& download, std::stop_token stop) : download_(download), stop_(std::move(stop)) {
        Set(CURLOPT_URL, download.url_.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, 10L);
        // Turns a status of 400 or above into CURLE_HTTP_RETURNED_ERROR, so that a server's error
        // page does not end up in the cache as the file.
        Set(CURLOPT_FAILONERROR, 1L);
        // Curl may otherwise use signals for timeouts, which does not go with several threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        // Curl leaves the progress callback out by default, and both progress and stopping depend
        // on it.
        Set(CURLOPT_NOPROGRESS, 0L);
        Set(CURLOPT_WRITEFUNCTION, OnBody);
        Set(CURLOPT_HEADERFUNCTION, OnHeader);
        Set(CURLOPT_XFERINFOFUNCTION, OnProgress);
        for (const CURLoption context : {CURLOPT_WRITEDATA, CURLOPT_HEADERDATA, CURLOPT_XFERINFODATA}) {
            Set(context, this);
        }
    }

    CURLcode Run() { return curl_easy_perform(curl_.get()); }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(curl_.get(), option, value);
    }

    static std::size_t OnBody(char* bytes, std::size_t, std::size_t size, void* self) {
        static_cast<Transfer*>(self)->download_.body_.append(bytes, size);
        // Any other count would make curl end the transfer with a write error.
        return size;
    }

    static std::size_t OnHeader(char* bytes, std::size_t, std::size_t size, void* self) {
        auto& headers = static_cast<Transfer*>(self)->download_.headers_;
        const std::string_view line = Trim({bytes, size});
        // Every response of a redirect chain opens with a status line. Starting the map again
        // there leaves only the last response's headers.
        if (line.starts_with("HTTP/")) {
            headers = {{"STATUS", std::string(line)}};
        } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
            // Of a header that is repeated, emplace keeps the first value.
            headers.emplace(ToUpper(line.substr(0, colon)), Trim(line.substr(colon + 1)));
        }
        return size;
    }

    static int OnProgress(void* self, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
        const Transfer& transfer = *static_cast<Transfer*>(self);
        // The total is 0 until the server has told the length, and stays so if it never does.
        if (total > 0) {
            transfer.download_.progress_ = static_cast<float>(received) / static_cast<float>(total);
        }
        // True becomes 1, and any value but 0 makes curl abort.
        return transfer.stop_.stop_requested();
    }

    CachedDownload& download_;
    std::stop_token stop_;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl_{curl_easy_init(), curl_easy_cleanup};
};

bool CachedDownload::IsVersionCached(const std::string& url, int version) {
    return access(CacheFileOf(url, version).c_str(), R_OK) == 0;
}

CachedDownload::CachedDownload(std::string url, int version, bool lowPriority)
    : url_(std::move(url)), cacheFile_(CacheFileOf(url_, version)) {
    [[maybe_unused]] static const CURLcode initialized = curl_global_init(CURL_GLOBAL_DEFAULT);
    worker_ = std::jthread([this, lowPriority](const std::stop_token& stop) {
        if (lowPriority) {
            // On Linux niceness belongs to a thread, so the thread's own id slows this worker
            // alone.
            setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kLowPriorityNiceness);
        }
        Fetch(stop);
        // Reached after a failure too, so 1 does not mean success. done_ comes last because it
        // tells readers that the other fields are final.
        progress_ = 1;
        done_ = true;
    });
}

Ref<BundleFile> CachedDownload::DecodeBundle() const {
    Ref<BundleFile> bundle = BundleFile::FromBytes(body_);
    if (!bundle) {
        // Otherwise the next download of this version would take the same unusable bytes from the
        // cache.
        std::remove(cacheFile_.c_str());
    }
    return bundle;
}

void CachedDownload::Fetch(const std::stop_token& stop) {
    if (std::optional<std::string> cached = ReadFile(cacheFile_)) {
        body_ = std::move(*cached);
        return;
    }
    if (const CURLcode result = Transfer(*this, stop).Run(); result != CURLE_OK) {
        error_ = result == CURLE_HTTP_RETURNED_ERROR ? headers_["STATUS"] : curl_easy_strerror(result);
        return;
    }
    try {
        ReplaceFile(cacheFile_, body_);
    } catch (const std::system_error& error) {
        // The body is still in memory and error_ stays empty, so the download counts as a success.
        Log::Warning(fmt::format("A download was not kept for the next run: {}", error.what()));
    }
}

}  // namespace YarroSDK::Engine

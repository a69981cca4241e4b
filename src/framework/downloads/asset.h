#pragma once

#include <vector>

#include "core/signal.h"
#include "framework/dev_tools.h"
#include "framework/downloads/request.h"

namespace YarroSDK::Engine {
class BundleFile;
}

namespace YarroSDK::Net {

class Asset;

/// A set of bits.
enum class AssetLoadingErrorReporting {
    noMatch = 0,
    downloadError = 1,
    parseError = 2,
    handlerError = 4,
    internalOnly = 6,
    everything = 7,
};

/// Only `onStatusChange` counts for a caller who joins a running download.
struct AssetOptions {
    /// Keeps the bundle file in memory for later callers.
    bool cashing = false;
    /// Called every frame while the download runs.
    Handler<Asset&> onStatusChange;
    AssetLoadingErrorReporting errorReporting = AssetLoadingErrorReporting::everything;
    bool lowPriority = false;
};

/// The download of one bundle file, shared by all who ask for its URL. A few run at a time and the rest wait
/// in order.
class Asset final : public Request {
public:
    using Completion = Callback<const Ref<Engine::BundleFile>&>;

    static constexpr int kParallelRequests = 4;

    /// `callback` runs once, with an empty Ref on failure. For a file kept in memory it runs at once, and
    /// there is no request to return.
    static Ref<Asset> Get(const std::string& url, Completion callback, AssetOptions options = {});

    /// Sets the version at which the URL is downloaded, by default 1, and tells whether that version is on
    /// the device already. A URL that has one keeps it, and gives false.
    static bool AddAssetInBase(const std::string& url, int version);
    /// Unloads the files kept in memory and forgets the versions.
    static void UnloadAllAssets();
    /// For RequestManager.
    static void Shutdown();

    /// For Get.
    Asset(std::string url, const AssetOptions& options);

    Asset& OnStatusChange(Handler<Asset&> action);
    float progress() const;

    void Update() override;
    void Close() override;

private:
    enum class Stage { queued, running, unstartable };

    void Init();
    Ref<Engine::BundleFile> TakeResult() const;
    void Deliver(const Ref<Engine::BundleFile>& file);
    void Report(std::string_view what, std::string content, ReportLevel level) const;
    bool Reports(AssetLoadingErrorReporting kind) const;
    void LeaveTable();

    AssetOptions options_;
    std::vector<Completion> assetLoaded_;
    Signal<Asset&> statusChange_;
    std::string fullURL_;
    Stage stage_ = Stage::queued;
    bool emulateProgress_ = false;
};

}  // namespace YarroSDK::Net

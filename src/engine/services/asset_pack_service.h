#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/enum_names.h"

namespace YarroSDK::Engine {

NAMED_ENUM(AssetPackStatus, int, unknown = 0, pending = 1, downloading = 2, transferring = 3, completed = 4,
           failed = 5, canceled = 6, waitingForWifi = 7, notInstalled = 8);

NAMED_ENUM(AssetPackError, int, noError = 0, packUnavailable = -2, networkError = -6,
           insufficientStorage = -10);

struct AssetPackState {
    AssetPackStatus status = AssetPackStatus::unknown;
    AssetPackError error = AssetPackError::noError;
    std::uint64_t bytesDownloaded = 0;
    std::uint64_t totalBytes = 0;
    float transferProgress = 0;
};

/// A store's on-demand asset packs. Answers come on the main thread, in a later frame.
class AssetPackService {
public:
    using StateHandler = std::function<void(const AssetPackState&)>;

    virtual ~AssetPackService() = default;

    virtual void QueryState(const std::string& pack, StateHandler onState) = 0;
    virtual void Download(const std::string& pack, StateHandler onProgress) = 0;
    virtual void RequestMobileData(std::function<void(bool allowed)> onAnswer) = 0;
    /// Where an installed pack's files lie.
    virtual std::string FolderOf(const std::string& pack) const = 0;
};

/// Knows the packs that it is told about, and installs one as soon as it is asked to.
class LocalAssetPacks final : public AssetPackService {
public:
    std::string folder;
    std::map<std::string, AssetPackState> packs;
    /// Anything but noError makes downloads fail.
    AssetPackError downloadError = AssetPackError::noError;
    bool allowMobileData = true;
    int mobileDataRequestCount = 0;

    void QueryState(const std::string& pack, StateHandler onState) override;
    void Download(const std::string& pack, StateHandler onProgress) override;
    void RequestMobileData(std::function<void(bool)> onAnswer) override;
    std::string FolderOf(const std::string&) const override { return folder; }

    void Update();

private:
    std::vector<std::function<void()>> answers_;
};

}  // namespace YarroSDK::Engine

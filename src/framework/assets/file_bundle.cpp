/*
 * Brings in bundles that are a single file, from a download or from a store pack.
 * AssetBundleLoader asks for its file on construction and gets it in Downloaded. StorePackBundle
 * works as a loop: CheckState queries the pack, and OnState reads the file, starts a download,
 * reports a failure or sets a timer for the next query. Both finish by passing the file to Loaded;
 * on failure they only report, and the bundle stays unloaded.
 */
#include "framework/assets/file_bundle.h"

#include <stdexcept>

#include <fmt/core.h>

#include "core/files.h"
#include "core/process_wide.h"
#include "engine/log.h"
#include "engine/resources/bundle_file.h"
#include "engine/resources/resources.h"
#include "engine/services/asset_pack_service.h"
#include "engine/services/services.h"
#include "framework/application.h"
#include "framework/dev_tools.h"
#include "framework/downloads/asset.h"
#include "framework/environment_host.h"
#include "framework/services/metrics_controller.h"
#include "framework/timer.h"

namespace YarroSDK {
namespace {

using Engine::AssetPackState;
using Engine::BundleFile;
using Engine::Log;
using Engine::Services;
using Status = Engine::AssetPackStatus;

constexpr int kSecondsBetweenMobileDataRequests = 60;

// Shared by all store bundles, so that several packs waiting at once do not each put the question.
ProcessWide<int> lastMobileDataRequest = 0;

}  // namespace

std::vector<std::string> FileBundle::GetAssetsNames() const {
    RequireLoaded("Try get names from bundle '" + path());
    return library()->PathsIn("");
}

void FileBundle::AsyncLoad(const std::string&, const Engine::AssetType&, AssetCallback) {
    throw std::logic_error("Not Implemented");
}

void FileBundle::Release(bool withAssets) {
    // The library is still empty if the bundle is released before its file came.
    if (library() && withAssets) {
        library()->Remove();
    }
}

AssetBundleLoader::AssetBundleLoader(std::string path, std::string name, bool lowPriority)
    : FileBundle(std::move(path), std::move(name)) {
    // Needs `this->path()`, as the parameter `path` hides the method and has been moved from.
    Net::Asset::Get(this->path(), {this, &AssetBundleLoader::Downloaded}, {.lowPriority = lowPriority});
}

void AssetBundleLoader::Downloaded(const Ref<BundleFile>& file) {
    if (file) {
        Loaded(file, "");
    } else {
        DevTools::Report("Asset bundle is null ", "URL: " + path(), ReportLevel::warning);
    }
}

Ref<Engine::Asset> AssetBundleLoader::MainAsset(const Engine::AssetType&) {
    // Comes first so that a bundle still loading gives the loading error; a loaded one always gets
    // the exception below.
    RequireLoadedForMainAsset();
    throw std::logic_error("NeedUpdatebundles");
}

StorePackBundle::StorePackBundle(std::string path, std::string name)
    : FileBundle(std::move(path), std::move(name)) {
    CheckState();
}

// Runs from the constructor and again from each timer of CheckLater; the answer arrives in
// OnState.
void StorePackBundle::CheckState() {
    Log::Debug("Check bundle " + path());
    Services::assetPacks().QueryState(path(),
                                      Handler<const AssetPackState&>{this, &StorePackBundle::OnState});
}

void StorePackBundle::OnState(const AssetPackState& state) {
    Log::Debug(
        fmt::format("Size {} ->{}  + {}", state.totalBytes, EnumName(state.status), EnumName(state.error)));
    switch (state.status) {
        case Status::unknown: return LoadFailed(Engine::AssetPackError::packUnavailable);
        case Status::pending: return CheckLater(2);
        case Status::downloading: return CheckLater(0.5f);
        case Status::transferring: return CheckLater(0.2f);
        case Status::completed: return TryLoadFromFile();
        case Status::failed:
        case Status::canceled: return LoadFailed(state.error);
        // Keeps polling after the request, since the answer to it does not restart the load; a
        // later query sees the changed status.
        case Status::waitingForWifi: RequestMobileDOwnload(); return CheckLater(2);
        case Status::notInstalled: return TryDownload();
    }
}

void StorePackBundle::CheckLater(float delay) {
    Timer::Once(delay, {this, &StorePackBundle::CheckState}, "bundle.checkPack");
}

void StorePackBundle::TryDownload() {
    Log::Debug("Try doiwnload bundle " + path());
    Services::assetPacks().Download(
        path(), Handler<const AssetPackState&>{this, &StorePackBundle::OnDownloadProgress});
}

// Acts on the final states and on the wait for Wi-Fi. Other states are only logged, and no timer
// is set here.
void StorePackBundle::OnDownloadProgress(const AssetPackState& state) {
    Log::Debug(fmt::format("Download state uodate {}  {}   {}/{}    {}", path(), EnumName(state.status),
                           state.bytesDownloaded, state.totalBytes, state.transferProgress));
    if (state.status == Status::completed) {
        TryLoadFromFile();
    } else if (state.status == Status::waitingForWifi) {
        RequestMobileDOwnload();
    } else if (state.status == Status::failed || state.status == Status::canceled) {
        LoadFailed(state.error);
    }
}

void StorePackBundle::RequestMobileDOwnload() {
    // The limit itself still counts as too early: after a request at 100, calls up to 160 return
    // here and 161 is the first to ask again.
    if (lastMobileDataRequest >= Application::localTime() - kSecondsBetweenMobileDataRequests) {
        return;
    }
    MetricsController::LogCustomEvent("pad", {"WaitingForWifi", "request"});
    // Set before the service is called, so further calls are held back while the answer is
    // pending.
    lastMobileDataRequest = Application::localTime();
    Log::Debug("MobileLoad requeste");
    // The answer is only logged and counted. The lambda captures nothing, so it does not depend on
    // the bundle that happened to ask.
    Services::assetPacks().RequestMobileData([](bool allowed) {
        Log::Debug(fmt::format("MobileLoad requeste result {}", allowed ? "True" : "False"));
        MetricsController::LogCustomEvent("pad", {"WaitingForWifi", allowed});
    });
}

void StorePackBundle::TryLoadFromFile() {
    Log::Debug("Try load file");
    const std::string folder = Services::assetPacks().FolderOf(name());
    Log::Debug(" Asset file name " + folder);
    // `folder` is captured by value because the deferred read may run after this method has
    // returned.
    Engine::Resources::Defer({this, [this, folder] {
                                  BundleLoaded(
                                      BundleFile::FromBytes(ReadFile(folder + "/" + path()).value_or("")));
                              }});
}

void StorePackBundle::BundleLoaded(const Ref<BundleFile>& file) {
    Log::Debug(fmt::format("BundleLoaded {}", file ? "True" : "False"));
    if (file) {
        // Loaded calls whoever waits for the bundle, so it is left to the environment's step. The
        // captured Ref keeps the file alive until then.
        EnvironmentHost::ExecuteBeforeUpdate({this, [this, file] { Loaded(file, ""); }},
                                             "Store Bundle Loaded " + path());
    } else {
        ReportFailure("no bundle file");
    }
}

void StorePackBundle::LoadFailed(Engine::AssetPackError error) {
    ReportFailure(EnumName(error));
}

// The end of each failed store load, whether the pack or its file is at fault. It sets no timer,
// so nothing here tries again.
void StorePackBundle::ReportFailure(const std::string& reason) {
    const std::string details = fmt::format("Can't load bundle\nURL:{}\nError:{}", path(), reason);
    Application::ExecuteAfterUpdate(
        {this, [this, details] {
             MetricsController::LogCustomEvent("bundles", {"CRITICAL", {{name(), details}}});
             MetricsController::LogError("Bundles", "Bundle load failed. Bundle:" + name(), details);
         }});
}

}  // namespace YarroSDK

/*
 * Answers every request through a queue of closures that Update empties, so no handler runs inside
 * the call that asked.
 */
#include "engine/services/asset_pack_service.h"

#include <utility>

namespace YarroSDK::Engine {

void LocalAssetPacks::QueryState(const std::string& pack, StateHandler onState) {
    // The state is looked up at delivery, so a query made just before a Download in the same frame
    // already reports its result. An unknown pack gains a default entry with the status unknown.
    answers_.emplace_back([this, pack, onState = std::move(onState)] { onState(packs[pack]); });
}

void LocalAssetPacks::Download(const std::string& pack, StateHandler onProgress) {
    AssetPackState& state = packs[pack];
    state.error = downloadError;
    state.status =
        downloadError == AssetPackError::noError ? AssetPackStatus::completed : AssetPackStatus::failed;
    QueryState(pack, std::move(onProgress));
}

void LocalAssetPacks::RequestMobileData(std::function<void(bool)> onAnswer) {
    ++mobileDataRequestCount;
    answers_.emplace_back([this, onAnswer = std::move(onAnswer)] { onAnswer(allowMobileData); });
}

void LocalAssetPacks::Update() {
    // Taking the queue first lets a handler ask again: its answer goes into the emptied member and
    // waits for the next update.
    for (const auto& deliver : std::exchange(answers_, {})) {
        deliver();
    }
}

}  // namespace YarroSDK::Engine

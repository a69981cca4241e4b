/*
 * Files sounds and textures under string keys and looks them up again. LoadSoundAsset has
 * BundleManager bring in a group's bundle, and TakeClips then copies its clips into the sound pool
 * and records the bundle's arrival; UnloadSoundAsset undoes both and gives the hold back. The
 * getters read the pools only and start no load. All state sits in one object made on first use.
 */
#include "framework/assets/cach_manager.h"

#include <set>

#include "engine/audio/audio_clip.h"
#include "engine/log.h"
#include "framework/assets/bundle_manager.h"
#include "framework/dev_tools.h"

namespace YarroSDK {
namespace {

using Engine::AudioClip;
using Engine::Texture;

template <class T>
using Pool = std::map<std::string, Ref<T>>;

// An Object, so that it can also be the owner of the callbacks given to BundleManager.
struct Pools final : Object {
    Pool<Texture> texturePool;
    Pool<AudioClip> soundPool;
    Pool<BundleDescriptor> assetPool;
    std::set<std::string> soundAssetLoading;
};

Ref<Pools> state;

// After Shutdown the next call starts again with empty pools.
Pools& pools() {
    if (!state) {
        state = Make<Pools>();
    }
    return *state;
}

std::string BundleNameOf(const std::string& group) {
    return "snd-" + group;
}

// Group "engine" has the bundle name "snd-engine" and the location "sound/snd-engine". `assetPool`
// is keyed by the location, BundleManager's table by the name.
std::string LocationOf(const std::string& group) {
    return "sound/" + BundleNameOf(group);
}

void TakeClips(const std::string& group, BundleDescriptor& bundle) {
    for (const Ref<AudioClip>& clip : bundle.GetAllObjects<AudioClip>()) {
        CachManager::SetSound(group + "." + clip->name(), clip);
    }
    // Written after the clips, so an entry here means that the whole group is in the sound pool.
    pools().assetPool[LocationOf(group)] = bundle;
}

template <class T>
Ref<T> FindOrWarn(const Pool<T>& pool, const std::string& key, const char* header, const char* content) {
    const auto found = pool.find(key);
    if (found == pool.end()) {
        DevTools::Report(header + key, content, ReportLevel::warning);
        return nullptr;
    }
    return found->second;
}

}  // namespace

void CachManager::LoadSoundAsset(const std::string& name, Action readyAction) {
    // True only for a name not yet in the set, so repeated requests take no further hold. This
    // call also creates `state` before it is passed on as an owner.
    const bool firstRequest = pools().soundAssetLoading.insert(name).second;
    // The second test loads the group again if its bundle has left BundleManager in the meantime.
    if (firstRequest || !BundleManager::BundleExists(BundleNameOf(name))) {
        BundleManager::LoadBundle(LocationOf(name), BundleNameOf(name),
                                  {state, [name](BundleDescriptor& bundle) { TakeClips(name, bundle); }});
    }
    if (readyAction) {
        // Asked for after TakeClips, so with a bundle that has already loaded the clips are pooled
        // before the action runs.
        BundleManager::GetBundle(BundleNameOf(name), {state, std::move(readyAction)});
    }
}

void CachManager::UnloadSoundAsset(const std::string& name) {
    // Nothing to erase means that TakeClips has not run for this group, or that it was unloaded
    // before.
    if (pools().assetPool.erase(LocationOf(name)) == 0) {
        Engine::Log::Debug("The sound group " + name + " is not loaded");
        return;
    }
    // The dot keeps unloading "car" from also dropping "cars.horn".
    std::erase_if(pools().soundPool, [&](const auto& entry) { return entry.first.starts_with(name + "."); });
    // Without this the next LoadSoundAsset would not count as a first request.
    pools().soundAssetLoading.erase(name);
    BundleManager::UnloadBundle(BundleNameOf(name));
}

bool CachManager::ContainsAsset(const std::string& key) {
    return pools().assetPool.contains(key);
}

bool CachManager::ContainsSound(const std::string& key) {
    return pools().soundPool.contains(key);
}

Ref<AudioClip> CachManager::GetSound(const std::string& key) {
    return FindOrWarn(pools().soundPool, key, "Unknown clip: ", "CachManager.GetSound");
}

void CachManager::SetSound(const std::string& key, Ref<AudioClip> clip) {
    pools().soundPool[key] = std::move(clip);
}

bool CachManager::ContainsTexture(const std::string& name) {
    return pools().texturePool.contains(name);
}

Ref<Texture> CachManager::GetTexture(const std::string& name) {
    return FindOrWarn(pools().texturePool, name, "Unknown texture: ", "CachManager.GetTexture");
}

void CachManager::SetTexture(const std::string& name, Ref<Texture> texture) {
    pools().texturePool[name] = std::move(texture);
}

void CachManager::UnloadAllAssets() {
    pools().soundAssetLoading.clear();
    pools().assetPool.clear();
}

void CachManager::Shutdown() {
    state = nullptr;
}

}  // namespace YarroSDK

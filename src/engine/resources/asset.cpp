/*
 * Lists the types that a path loaded without a type is tried as, in this order; the first that
 * yields an asset wins.
 */
#include "engine/resources/asset.h"

#include "engine/audio/audio_clip.h"
#include "engine/render/texture.h"
#include "engine/scene/prefab.h"

namespace YarroSDK::Engine {

std::span<const AssetType* const> KnownAssetTypes() {
    static constexpr const AssetType* kTypes[] = {&kAssetType<TextAsset>, &kAssetType<Texture>,
                                                  &kAssetType<AudioClip>, &kAssetType<Prefab>};
    return kTypes;
}

}  // namespace YarroSDK::Engine

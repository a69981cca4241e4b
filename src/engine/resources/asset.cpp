#include "engine/resources/asset.h"

namespace YarroSDK::Engine {

std::span<const AssetType* const> KnownAssetTypes() {
    static constexpr const AssetType* kTypes[] = {&kAssetType<TextAsset>};
    return kTypes;
}

}  // namespace YarroSDK::Engine

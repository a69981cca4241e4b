#pragma once

#include "framework/assets/bundle_descriptor.h"

namespace YarroSDK {

/// The table of bundles by name. Each LoadBundle takes a hold that one UnloadBundle gives back; a bundle goes
/// with its last hold.
///
///     BundleManager::LoadBundle("cars/car_7", "car_7", {this, &CarSkin::BuildBody});
class BundleManager {
public:
    /// Starts or shares the bundle `name`. `onComplite` runs when it can be read: at once if it already can,
    /// else in a later frame. The location may begin with "res:" (the default), "ab:" for a download or
    /// "store:" for a pack; that of a bundle already in the table is ignored.
    static void LoadBundle(std::string_view url, const std::string& name, BundleCallback onComplite,
                           bool lowPriority = false);

    /// These take no hold. Both throw for an unknown name, and the first for a bundle still loading.
    static BundleDescriptor& GetBundle(const std::string& name);
    static void GetBundle(const std::string& name, BundleCallback loaded);
    static bool BundleExists(const std::string& name);

    static void UnloadBundle(const std::string& name);
    static void UnloadBundle(const BundleDescriptor& descriptor) { UnloadBundle(descriptor.name()); }
    /// Whatever their holds.
    static void UnloadAllAssets();
    /// True only while the manager itself unloads.
    static bool unloadAllow();
};

}  // namespace YarroSDK

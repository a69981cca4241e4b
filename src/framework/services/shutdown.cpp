/*
 * Ends the framework's services in one fixed order: advertising, sign-in and device features
 * first, then loaded bundles, and after them the cache and download managers.
 */
#include "framework/services/shutdown.h"

#include "framework/ads/ads_provider.h"
#include "framework/assets/bundle_manager.h"
#include "framework/assets/cach_manager.h"
#include "framework/downloads/chach_checker.h"
#include "framework/downloads/request_manager.h"
#include "framework/services/community.h"
#include "framework/services/gyro_offset_controller.h"
#include "framework/services/notification_manager.h"
#include "framework/services/vibration_manager.h"

namespace YarroSDK {

// The sign-in, gyroscope, vibration and notification steps check for an instance first, so a
// second call finds none to end.
void ShutdownServices() {
    Advertisement::AdsProvider::Shutdown();
    Community::CommunityManager::Shutdown();
    Device::GyroOffsetController::Shutdown();
    Device::VibrationManager::Remove();
    Notifications::NotificationManager::Shutdown();

    BundleManager::UnloadAllAssets();
    CachManager::Shutdown();
    ChachChecker::Shutdown();
    Net::RequestManager::Shutdown();
}

}  // namespace YarroSDK

#pragma once

#include "engine/services/analytics_service.h"
#include "engine/services/asset_pack_service.h"
#include "engine/services/gyroscope_service.h"
#include "engine/services/local_advertising.h"
#include "engine/services/notification_service.h"
#include "engine/services/services.h"
#include "engine/services/sign_in_service.h"
#include "engine/services/vibration_service.h"

namespace YarroSDK::Engine {

/// A stand-in for each service. Their public fields show what they were asked and make them fail.
struct LocalServices {
    LocalAdvertising advertising;
    LocalAnalytics analytics;
    LocalAssetPacks assetPacks;
    LocalEventCounts eventCounts;
    LocalGyroscope gyroscope;
    LocalNotifications notifications;
    LocalSignIn signIn;
    LocalVibration vibration;
};

}  // namespace YarroSDK::Engine

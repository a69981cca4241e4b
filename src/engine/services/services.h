#pragma once

namespace YarroSDK::Engine {

class AdvertisingService;
class AnalyticsService;
class AssetPackService;
class EventCountService;
class GyroscopeService;
class NotificationService;
class SignInService;
class VibrationService;
struct LocalServices;

/// The services that a phone has and a desktop lacks. Valid while the engine runs.
class Services {
public:
    static AdvertisingService& advertising();
    static AnalyticsService& analytics();
    static AssetPackService& assetPacks();
    static EventCountService& eventCounts();
    static GyroscopeService& gyroscope();
    static NotificationService& notifications();
    static SignInService& signIn();
    static VibrationService& vibration();

    /// The stand-ins behind the interfaces above.
    static LocalServices& local();

private:
    friend class Runtime;

    static void Start();
    static void Update(float deltaTime);
    static void Shutdown();
};

}  // namespace YarroSDK::Engine

/*
 * Holds the one set of local services that all the static accessors reach through local(). The set
 * exists from Start to Shutdown, and Update advances the four services that deliver their answers
 * later.
 */
#include <optional>

#include "engine/services/local_services.h"

namespace YarroSDK::Engine {
namespace {

std::optional<LocalServices> services;

}  // namespace

AdvertisingService& Services::advertising() {
    return local().advertising;
}

AnalyticsService& Services::analytics() {
    return local().analytics;
}

AssetPackService& Services::assetPacks() {
    return local().assetPacks;
}

EventCountService& Services::eventCounts() {
    return local().eventCounts;
}

GyroscopeService& Services::gyroscope() {
    return local().gyroscope;
}

NotificationService& Services::notifications() {
    return local().notifications;
}

SignInService& Services::signIn() {
    return local().signIn;
}

VibrationService& Services::vibration() {
    return local().vibration;
}

LocalServices& Services::local() {
    // Outside that span value() throws std::bad_optional_access, where a plain dereference would
    // be undefined behaviour.
    return services.value();
}

void Services::Start() {
    // A set that already exists is destroyed first, so references taken from it no longer hold.
    services.emplace();
}

void Services::Update(float deltaTime) {
    local().advertising.Update(deltaTime);
    local().assetPacks.Update();
    local().eventCounts.Update();
    local().signIn.Update();
}

void Services::Shutdown() {
    // Answers still queued are dropped undelivered.
    services.reset();
}

}  // namespace YarroSDK::Engine

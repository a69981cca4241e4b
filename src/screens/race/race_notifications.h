#pragma once

#include <string_view>

#include "core/object.h"
#include "ui/namespaces.h"

namespace YarroSDK {
class Timer;
}

namespace YarroSDK::UI {
class Element;
}

namespace Tavro {

class CarPhysicView;
class RaceNotification;
struct PhysicEvent;

/// Tells the player how the launch and each shift went, one toast at a time, for as long as the display
/// lasts.
class RaceNotificationsManager final : public Object {
public:
    /// Seconds.
    static constexpr float showingTime = 1.75f;

    RaceNotificationsManager(YarroSDK::UI::Element& raceHUD, CarPhysicView& carView);

    void SendNotification(std::string_view text);

private:
    void ShowVerdict(const PhysicEvent& event);
    void HideNotification();

    Weak<YarroSDK::UI::Element> raceHUD_;
    Ref<RaceNotification> currentNotifiacation_;
    /// Weak, for the timer holds this.
    Weak<Timer> notificationTimer_;
};

}  // namespace Tavro

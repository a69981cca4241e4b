#pragma once

#include <array>

#include "rules/race/car_snapshot.h"
#include "rules/race/race_request.h"
#include "rules/race/state_frame.h"
#include "server/race/car_traits.h"

namespace Tavro::Server {

/// One car on the strip. Each of `Rev`, `Drive`, `Brake` and `Hold` is one step of `kRaceStep` seconds.
class DragCar {
public:
    /// How fast a free engine drops its revs, per second.
    static constexpr float kRevFall = 1500;

    explicit DragCar(CarTraits traits);

    /// On the line, with the clutch out.
    void Rev(bool throttle);
    /// Drops the clutch, and judges the revs at which that happened.
    void Launch();
    void Drive(const ControlRecord& controls);
    /// Beyond the finish.
    void Brake();
    /// Time stands still for the car, while its driver's screen catches up.
    void Hold();

    const CarTraits& traits() const { return traits_; }
    const CarSnapshot& state() const { return state_; }
    /// The revs on the driver's dashboard, which shows the race a moment late. Shifts are judged by them.
    int seenRpm() const { return recentRpm_[recentIndex_]; }
    /// After a launch or a shift the revs come down through the next zone, which is not the time to shift.
    bool needleFalling() const;
    bool shifting() const { return shiftLeft_ > 0; }

private:
    /// What a launch or a shift leaves behind for a while, for better or worse.
    struct Kick {
        float seconds = 0;
        float torque = 1;
        float grip = 1;
    };

    const CarTraits::Gear& gear() const { return traits_.gears[state_.activeGear - 1]; }
    /// The engine speed that the wheels dictate.
    float DrivenRpm() const;

    void ShiftUp();
    void TurnEngine();
    void Spool(float throttle);
    float BurnNitro();
    float EngineForce(float throttle);
    float Traction() const;
    float PutDown(float force);
    void Move(float force);
    void Announce(PhysicEventType type);
    void Publish();

    CarTraits traits_;
    CarSnapshot state_;
    float rpm_;
    float clutchRpm_ = 0;  ///< Where the slipping clutch keeps the engine until the wheels have caught up.
    float spool_ = 0;
    float wheelspin_ = 0;  ///< How much faster the wheels turn than the car moves, as a share.
    float shiftLeft_ = 0;
    Kick kick_;
    std::array<int, kPlaybackDelaySteps> recentRpm_{};
    std::size_t recentIndex_ = 0;
};

}  // namespace Tavro::Server

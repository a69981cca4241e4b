#pragma once

#include <memory>

#include "core/signal.h"
#include "rules/figures/shift_zones.h"
#include "rules/race/car_snapshot.h"

namespace Tavro {

struct Specifications;

/// One car as the race is played back: its latest values, and their changes as events. Metres and seconds.
/// The dashboard, the cameras and the car's effects read it; only the race client feeds it.
class CarPhysicView final : public Object {
public:
    static constexpr int kIdleRpm = 600;
    /// The car skids above this slip.
    static constexpr float kSkidSlip = 1.001f;

    CarPhysicView(int index, Specifications specifications);
    ~CarPhysicView() override;

    void Update(const CarSnapshot& snapshot);
    void SetTrack(int lane) { trackIndex_ = lane; }
    /// Replaces the zone for leaving that gear, from the next time the car is in it.
    void SetShiftZone(int gear, const ShiftinData& zone);

    /// Among the race server's participants.
    int index() const { return index_; }
    const Specifications& specifications() const { return *specifications_; }
    int maxRPM() const;
    /// The lane: 0 for the player, 1 for the opponent.
    int trackIndex() const { return trackIndex_; }

    /// From the start line.
    float position() const { return position_; }
    float velocity() const { return velocity_; }
    float acceleration() const { return acceleration_; }
    /// From `kIdleRpm` to `maxRPM`; 0 before the first update.
    int rpm() const { return rpm_; }
    /// 0 before the first gear.
    int gearIndex() const { return gearIndex_; }
    float slip() const { return slip_; }
    bool skid() const { return skid_; }
    bool throttleEnabled() const { return throttleEnabled_; }
    bool nitroEnabled() const { return nitroEnabled_; }
    bool started() const { return started_; }
    /// What is left in the bottle, from 0 to 1.
    float nitroLevel() const { return nitroLevel_; }
    ShiftingPhase shiftingPhase() const { return shiftingPhase_; }
    const ShiftinData& shiftingData() const { return shiftingData_; }

    Signal<int> onGearChanged;
    Signal<bool> onSkidToggled;
    Signal<bool> onNitroEnableChanged;
    Signal<bool> onThrottleChanged;
    Signal<bool> onStartChanged;
    Signal<const ShiftinData&> onShiftinDataChanged;
    Signal<ShiftingPhase> onShiftingPhaseChanged;
    /// Each of the server's verdicts, once.
    Signal<const PhysicEvent&> carPhysicEvent;

private:
    void RaiseNewEvents(const CarSnapshot& snapshot);
    void ChooseShiftZone();

    int index_;
    std::unique_ptr<Specifications> specifications_;
    int trackIndex_ = 0;
    float position_ = 0;
    float velocity_ = 0;
    float acceleration_ = 0;
    int rpm_ = 0;
    int gearIndex_ = 0;
    float slip_ = 0;
    bool skid_ = false;
    bool throttleEnabled_ = false;
    bool nitroEnabled_ = false;
    bool started_ = false;
    float nitroLevel_ = 0;
    ShiftingPhase shiftingPhase_ = ShiftingPhase::early;
    ShiftinData shiftingData_;
    std::uint8_t proccesedEventsID_ = 0;
};

}  // namespace Tavro

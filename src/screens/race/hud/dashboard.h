#pragma once

#include <cstdint>
#include <vector>

#include "ui/rect.h"

namespace YarroSDK::UI {
class Label;
class TexturedRect;
}  // namespace YarroSDK::UI

namespace Tavro {
class CarPhysicView;
}

namespace Tavro::UI::Race::Hud {

class NitroValue;
class ShiftLamp;
class Ticks;
class Zones;

/// The rev counter at the bottom of both displays: needle and scale, the rpm, the speed in miles per hour,
/// the gear, the shift zones, the shift lamp, the nitro gauge and a skid lamp that also shakes the phone. It
/// reads the player's car as the race is played back, and sends nothing.
class Dashboard final : public Rect {
public:
    /// Degrees per rpm, and the pivot's turn at 0 rpm: the needle lies left at a turn of 0.
    static constexpr float kDegreesPerRpm = 0.0225f;
    static constexpr float kZeroRpmTurn = -22.5f;

    explicit Dashboard(CarPhysicView& car);

    void Update() override;
    void Remove() override;

    /// Hides the shift zones and the shift lamp, for a match without a rev counter's help.
    void HideZones();
    void SetSpeedColor(Rgba color);

    Ticks& ticks() const { return *ticks_; }
    Zones& zones() const { return *zones_; }
    ShiftLamp& shiftLamp() const { return *shiftLamp_; }
    NitroValue& nitroValue() const { return *nitroValue_; }
    Rect& needlePivot() const { return *arrow_centerHolder_; }
    Label& rpmLabel() const { return *rpmLabel_; }
    Label& speedLabel() const { return *speedLabel_; }
    Label& gearLabel() const { return *gearLabel_; }
    TexturedRect& skidLamp() const { return *skidLamp_; }

private:
    void Created() override;
    void CreateComponents();
    void GearChanged(int gear);
    void SkidChanged(bool skid);
    void UpdateSkidVibraion_RandomPattern();

    Ref<CarPhysicView> car_;
    Ref<Ticks> ticks_;
    Ref<Zones> zones_;
    Ref<ShiftLamp> shiftLamp_;
    Ref<NitroValue> nitroValue_;
    Ref<Label> rpmLabel_;
    Ref<Label> speedLabel_;
    Ref<Label> gearLabel_;
    Ref<TexturedRect> skidLamp_;
    Ref<TexturedRect> dashboardBack_;
    Ref<Rect> arrow_centerHolder_;
    bool skidEnabled_ = false;
    /// Of the present skid; empty between skids.
    std::vector<std::int64_t> lastVibrationPattern_;
};

}  // namespace Tavro::UI::Race::Hud

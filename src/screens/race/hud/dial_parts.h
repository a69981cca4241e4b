#pragma once

#include <array>

#include "rules/figures/shift_zones.h"
#include "ui/mesh_element.h"

namespace YarroSDK::UI {
class TexturedRect;
}

namespace Tavro {
class CarPhysicView;
}

// The drawn pieces of the rev counter. Angles are degrees in the mesh plane, whose y points down the screen:
// the dial sweeps 225 degrees clockwise over the top, from 0 rpm at -202.5 to 10 000 rpm at 22.5.
namespace Tavro::UI::Race::Hud {

/// The engine speed at the end of the dial.
inline constexpr float kDialRpm = 10000;
inline constexpr float kDialStartAngle = -202.5f;
inline constexpr float kDialSweep = 225;
/// The width of each soft edge of the ring, as a share of the dial.
inline constexpr float kRingSoftEdge = 0.006f;

/// The colour of each `ShiftingPhase`, blended into the next one over 0.15 s.
class PhaseColorBlend {
public:
    static constexpr float kBlendTime = 0.15f;
    using Table = std::array<Rgba, 5>;

    explicit PhaseColorBlend(const Table& colors) : colors_(colors), current_(colors[0]) {}

    void Change(ShiftingPhase phase);
    /// True while the colour moves; then `current` is the new one.
    bool Step(float deltaTime);
    Rgba current() const { return current_; }
    ShiftingPhase phase() const { return phase_; }

private:
    Table colors_;
    ShiftingPhase phase_ = ShiftingPhase::undefined;
    Rgba last_;
    Rgba current_;
    float progress_ = 1;
};

/// The scale: a tick every 250 rpm, a number every 1000, red from the engine's limit on.
class Ticks final : public MeshElement {
public:
    explicit Ticks(const CarPhysicView& car);

private:
    void CreateMesh(int maxRPM);
};

/// The ring that lights up to the needle, with the shift zones of the present gear on it.
class Zones final : public MeshElement {
public:
    explicit Zones(CarPhysicView& car);

    void Update() override;
    void Remove() override;

    Rgba zoneColor() const { return color_.current(); }

private:
    void Created() override;
    void CreateMesh();
    void UpdateShiftingData(const ShiftinData& data);
    void UpdateShiftingPhase(ShiftingPhase phase);

    Ref<CarPhysicView> car_;
    float outerRadius_;
    float innerRadius_;
    Vector4 currentCutout_;
    PhaseColorBlend color_;
};

/// The glow behind the dial's centre, coloured by how well-timed a shift would be now.
class ShiftLamp final : public Rect {
public:
    explicit ShiftLamp(CarPhysicView& car);

    void Update() override;

    TexturedRect& circleGlow() const { return *circleGlow_; }

private:
    void Created() override;

    Ref<CarPhysicView> car_;
    Ref<TexturedRect> circleGlow_;
    PhaseColorBlend color_;
};

/// What is left in the nitro bottle, on an arc left of the dial, glowing while nitro burns.
class NitroValue final : public MeshElement {
public:
    /// Seconds for the glow to rise or fall over its whole range.
    static constexpr float kGlowTime = 0.1f;
    static constexpr float kDimGlow = 0.2f;

    explicit NitroValue(CarPhysicView& car);

    void Update() override;

    float value() const { return lastValue_; }
    float glow() const { return glowValueCurrent_; }

private:
    void CreateMesh();

    Ref<CarPhysicView> car_;
    Ref<TexturedRect> nitroIcon_;
    float outerRadius_;
    float innerRadius_;
    float lastValue_ = -1;
    float glowValue_ = kDimGlow;
    float glowValueCurrent_ = kDimGlow;
};

}  // namespace Tavro::UI::Race::Hud

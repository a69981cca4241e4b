/*
 * Builds the rev counter's scale, ring, shift lamp and nitro arc, then animates them through
 * material and sprite values instead of rebuilding geometry. The constructors lay the meshes out
 * in pixels, from the screen height at that moment. Later, a shifting-phase signal restarts a
 * PhaseColorBlend, and the next Update calls step it and pass the colour on while it moves. Zones
 * and NitroValue also read the car view in Update, for the engine speed and the nitro level. The
 * ring's vertex colours, its cutoffs and its zone edges share one scale, in which 1 is the full
 * dial.
 */
#include "screens/race/hud/dial_parts.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>
#include <glm/trigonometric.hpp>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/time.h"
#include "race/client/car_physic_view.h"
#include "ui/gui.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/textured_rect.h"

namespace Tavro::UI::Race::Hud {
namespace {

// The ring has this many points along it, running on past each end of the dial by as many as `kRingOverrun`.
constexpr int kRingPoints = 225;
// Tied to the other two counts: 200 steps need 201 points, and 12 more at each end make 225.
// Change one and the ring no longer overruns both ends equally.
constexpr int kRingOverrun = 12;
constexpr int kRingSteps = 200;

// 41 ticks leave 40 gaps of 250 rpm, which is the 10 000 rpm of `kDialRpm`; the three must change
// together or the ticks drift from the ring.
constexpr int kTickCount = 41;
constexpr int kRpmPerTick = 250;
constexpr int kTicksPerNumber = 4;

// The nitro arc runs clockwise from -215.7 to -142.7 degrees.
constexpr float kNitroSweep = 73;
constexpr float kNitroStartAngle = -215.7f;

constexpr Rgba kLimitRed(0.929f, 0.3f, 0.141f, 1);
constexpr Rgba kBigTickGrey(0.7882f, 0.7882f, 0.7882f, 1);
constexpr Rgba kSmallTickGrey(0.5647f, 0.5647f, 0.5647f, 1);

// By `ShiftingPhase`: undefined, early, good, perfect, late.
constexpr PhaseColorBlend::Table kZoneColors{{{0.55f, 1, 1, 0.5f},
                                              {0.55f, 1, 1, 0.5f},
                                              {0, 0.5f, 1, 0.5f},
                                              {0, 1, 0, 0.5f},
                                              {0.929f, 0.109f, 0.141f, 1}}};
// Undefined and early are fully transparent, so the lamp stays dark until the phase is good.
constexpr PhaseColorBlend::Table kLampColors{
    {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0.5f, 1, 0.5f}, {0, 1, 0, 0.5f}, {0.929f, 0.109f, 0.141f, 1}}};

/// Top-left corners of the numbers 0 to 10, in screen heights from the dial's centre.
constexpr Vector2 kNumberPositions[] = {{-0.167f, 0.055f},  {-0.181f, -0.012f},  {-0.1705f, -0.08f},
                                        {-0.132f, -0.135f}, {-0.0785f, -0.171f}, {-0.011f, -0.184f},
                                        {0.056f, -0.1705f}, {0.111f, -0.135f},   {0.149f, -0.08f},
                                        {0.1645f, -0.012f}, {0.142f, 0.055f}};

// The unit vector at that angle. With y pointing down, growing angles turn clockwise and -90
// points straight up.
Vector2 Direction(float degrees) {
    const float radians = glm::radians(degrees);
    return {std::cos(radians), std::sin(radians)};
}

// Does not clamp: 0.5 gives -90, the top of the dial, while the ring's overrun asks for -0.06 and
// 1.06 and gets -216 and 36.
float DialAngle(float ratio) {
    return kDialStartAngle + kDialSweep * ratio;
}

float Pixels(float screenHeights) {
    return screenHeights * GUI::screenHeight();
}

/// Four corners that run left-bottom, left-top, right-top, right-bottom of the sprite.
void AddSpriteQuad(Engine::MeshData& mesh, const std::array<Vector2, 4>& corners, const AtlasSprite& sprite,
                   Rgba color) {
    // The indices must be added before the corners, because the current number of positions is the
    // index of the quad's first corner.
    mesh.AddQuadIndices(static_cast<std::uint32_t>(mesh.positions.size()));
    for (const Vector2& corner : corners) {
        mesh.positions.emplace_back(corner, 0);
        mesh.normals.emplace_back(0, 0, 1);
        mesh.colors.push_back(color);
    }
    const StyleRect& uv = sprite.uv;
    // Same order as the corners, so the sprite's bottom edge lands on the first and last of them.
    mesh.uvs.insert(mesh.uvs.end(),
                    {{uv.left, uv.bottom}, {uv.left, uv.top}, {uv.right, uv.top}, {uv.right, uv.bottom}});
}

/// A band of quads between pairs of points, outer then inner, as `point(k)` gives them.
template <class Point>
void AddRing(Engine::MeshData& mesh, int count, const Point& point) {
    // Point k must append exactly two vertices, at 2k and 2k + 1. The indices count from 0, so the
    // mesh has to be empty at the start. At k = 1 the triangles are 1, 0, 2 and 1, 2, 3.
    for (int k = 0; k < count; ++k) {
        point(k, mesh);
        if (k > 0) {
            const auto outer = static_cast<std::uint32_t>(2 * k);
            mesh.indices.insert(mesh.indices.end(),
                                {outer - 1, outer - 2, outer, outer - 1, outer, outer + 1});
        }
    }
}

const Engine::PropertyId& CutoffId() {
    static const Engine::PropertyId id("_current_cutoff");
    return id;
}

}  // namespace

// Starts from the colour on show, not from the old phase's own colour, so a change in the middle
// of a blend does not jump.
void PhaseColorBlend::Change(ShiftingPhase phase) {
    progress_ = 0;
    phase_ = phase;
    last_ = current_;
}

bool PhaseColorBlend::Step(float deltaTime) {
    if (progress_ >= 1) {
        return false;
    }
    // The cap ends the blend on the phase's colour even after a long frame. A 0.05 s frame covers
    // a third of the way. The phase is used as an index, so its value has to stay within the
    // table's five entries.
    progress_ = std::min(progress_ + deltaTime / kBlendTime, 1.0f);
    current_ = last_ + (colors_[static_cast<std::size_t>(phase_)] - last_) * progress_;
    return true;
}

Ticks::Ticks(const CarPhysicView& car) {
    Render_MeshColor(RMode_MeshColor::multiplay);
    CreateMesh(car.maxRPM());
}

void Ticks::CreateMesh(int maxRPM) {
    const Atlas& atlas = Atlas::Get("race");
    const AtlasSprite big = atlas["hud.dashboard.stroke.big"];
    const AtlasSprite small = atlas["hud.dashboard.stroke.small"];
    Engine::MeshData& mesh = EditMesh();
    mesh.Clear();
    const float outer = Pixels(0.2f);
    for (int i = 0; i < kTickCount; ++i) {
        const bool isBig = i % kTicksPerNumber == 0;
        const float angle = DialAngle(static_cast<float>(i) / (kTickCount - 1));
        const Vector2 d = Direction(angle);
        // The direction turned a quarter: for the top tick, d is (0, -1) and n is (-1, 0), to the
        // left. Adding w therefore gives the left side of the sprite and subtracting it the right.
        const Vector2 n(d.y, -d.x);
        const float inner = Pixels(isBig ? 0.1855f : 0.1905f);
        const Vector2 w = n * Pixels(isBig ? 0.0026f : 0.002f);
        // The limit itself is red. With a maxRPM of 7600 the tick at 7500 stays grey and 7750 is
        // the first red one; the numbers below follow the same rule, so 8 is the first red number.
        const Rgba color = i * kRpmPerTick >= maxRPM ? kLimitRed : isBig ? kBigTickGrey : kSmallTickGrey;
        AddSpriteQuad(mesh, {inner * d + w, outer * d + w, outer * d - w, inner * d - w}, isBig ? big : small,
                      color);
    }
    for (int number = 0; number <= 10; ++number) {
        const AtlasSprite sprite = atlas[fmt::format("hud.dashboard.num.{}", number)];
        const Vector2 corner = kNumberPositions[number] * GUI::screenHeight();
        const Vector2 size(Pixels(sprite.width.value), Pixels(sprite.height.value));
        const Rgba color = maxRPM <= number * 1000 ? kLimitRed : kBigTickGrey;
        // The size is added downwards in y, so corner + (0, size.y) is the left-bottom corner that
        // AddSpriteQuad expects first.
        AddSpriteQuad(mesh, {corner + Vector2(0, size.y), corner, corner + Vector2(size.x, 0), corner + size},
                      sprite, color);
    }
    material()->SetMainTexture(atlas.texture());
}

Zones::Zones(CarPhysicView& car)
    : car_(car),
      outerRadius_(Pixels(0.1995f)),
      innerRadius_(Pixels(0.132f)),
      currentCutout_(0, 0, car.maxRPM() / kDialRpm - kRingSoftEdge, car.maxRPM() / kDialRpm),
      color_(kZoneColors) {
    material()->SetShader(Engine::Shader::Get("Tavro/UI/ratioTrack"));
    CreateMesh();
    // The signal reports later changes, so the present phase is taken here. It also restarts the
    // blend, which makes the first Update calls send a zone colour; a fresh blend counts as
    // finished and would send none.
    color_.Change(car.shiftingPhase());
    UpdateShiftingData(car.shiftingData());
    material()->SetVector(CutoffId(), currentCutout_);
}

void Zones::Created() {
    MeshElement::Created();
    car_->onShiftingPhaseChanged.Subscribe(this, &Zones::UpdateShiftingPhase);
    car_->onShiftinDataChanged.Subscribe(this, &Zones::UpdateShiftingData);
}

// Unsubscribes before the base class removes the element, so the car view, which may live on, no
// longer calls into it.
void Zones::Remove() {
    car_->onShiftingPhaseChanged.Unsubscribe(this);
    car_->onShiftinDataChanged.Unsubscribe(this);
    MeshElement::Remove();
}

// The red channel of each point carries its share of the dial, which is all the shader needs.
void Zones::CreateMesh() {
    const AtlasSprite sprite = Atlas::Get("race")["hud.dashboard.zones"];
    Engine::MeshData& mesh = EditMesh();
    mesh.Clear();
    AddRing(mesh, kRingPoints, [&](int k, Engine::MeshData& data) {
        // Runs from -0.06 to 1.06. The geometry follows it past the dial's ends, while the clamped
        // t keeps the texture and the red channel at their end values there.
        const float position = static_cast<float>(k - kRingOverrun) / kRingSteps;
        const Vector2 d = Direction(DialAngle(position));
        const float t = std::clamp(position, 0.0f, 1.0f);
        const float u = sprite.uv.left + (sprite.uv.right - sprite.uv.left) * t;
        data.positions.insert(data.positions.end(),
                              {Vector3(d * outerRadius_, 0), Vector3(d * innerRadius_, 0)});
        data.uvs.insert(data.uvs.end(), {{u, sprite.uv.top}, {u, sprite.uv.bottom}});
        data.colors.insert(data.colors.end(), {{t, 0, 0, 0}, {t, 0, 0, 0}});
        data.normals.insert(data.normals.end(), 2, {0, 0, 1});
    });
    material()->SetMainTexture(sprite.texture);
}

void Zones::UpdateShiftingData(const ShiftinData& data) {
    static const Engine::PropertyId best("_bestZone");
    static const Engine::PropertyId good("_goodZone");
    // Outer start, start, end and outer end of a zone, with the soft edges outside the range. 6000
    // to 7000 rpm gives 0.594, 0.6, 0.7 and 0.706.
    const auto edges = [](Range<int> range) {
        return Vector4(range.min / kDialRpm - kRingSoftEdge, range.min / kDialRpm, range.max / kDialRpm,
                       range.max / kDialRpm + kRingSoftEdge);
    };
    material()->SetVector(best, edges(data.parfectRange()));
    material()->SetVector(good, edges(data.goodRange()));
}

void Zones::UpdateShiftingPhase(ShiftingPhase phase) {
    color_.Change(phase);
}

void Zones::Update() {
    static const Engine::PropertyId zoneColor("_zoneColor");
    MeshElement::Update();
    // At 5000 rpm the cutoff runs from 0.5 to 0.506. It is sent on every call, the zone colour
    // just while its blend moves.
    const float ratio = static_cast<float>(car_->rpm()) / kDialRpm;
    currentCutout_.x = ratio;
    currentCutout_.y = ratio + kRingSoftEdge;
    material()->SetVector(CutoffId(), currentCutout_);
    if (color_.Step(Engine::Time::deltaTime())) {
        material()->SetColor(zoneColor, color_.current());
    }
}

// The glow's style starts it at #0000, which matches the first lamp colour, so nothing has to be
// set before the first phase change.
ShiftLamp::ShiftLamp(CarPhysicView& car) : car_(car), color_(kLampColors) {
    circleGlow_ = Add<TexturedRect>(
        {"circleGlow", "w:0.26296296296296sh;h:0.26296296296296sh;m:0sh;c:0sh;color:#0000;"},
        Atlas::Get("race")["hud.dashboard.shiftlamp.circleglow.white"]);
}

void ShiftLamp::Created() {
    Rect::Created();
    car_->onShiftingPhaseChanged.Subscribe(this, [this](ShiftingPhase phase) { color_.Change(phase); });
}

void ShiftLamp::Update() {
    Rect::Update();
    if (color_.Step(Engine::Time::deltaTime())) {
        circleGlow_->SetColor(color_.current());
    }
}

NitroValue::NitroValue(CarPhysicView& car)
    : car_(car), outerRadius_(Pixels(0.257232f)), innerRadius_(Pixels(0.20436f)) {
    material()->SetShader(Engine::Shader::Get("Tavro/UI/nitroValue"));
    CreateMesh();
    nitroIcon_ = Add<TexturedRect>({"nitroIcon", "center:-0.182sh;top:-0.159sh;"},
                                   Atlas::Get("race")["hud.nitro.icon"]);
}

// Red runs along the arc, from empty to full; green is 1 on the outer edge and 0 on the inner.
void NitroValue::CreateMesh() {
    Engine::MeshData& mesh = EditMesh();
    mesh.Clear();
    AddRing(mesh, kRingPoints, [&](int k, Engine::MeshData& data) {
        // Unlike the ring, this arc has no overrun: the first point is exactly 0 and the last, 224
        // / 224, exactly 1.
        const float along = static_cast<float>(k) / (kRingPoints - 1);
        const Vector2 d = Direction(kNitroStartAngle + kNitroSweep * along);
        data.positions.insert(data.positions.end(),
                              {Vector3(d * outerRadius_, 0), Vector3(d * innerRadius_, 0)});
        data.colors.insert(data.colors.end(), {{along, 1, 0, 0}, {along, 0, 0, 0}});
        data.uvs.insert(data.uvs.end(), 2, {0, 0});
        data.normals.insert(data.normals.end(), 2, {0, 0, 1});
    });
}

void NitroValue::Update() {
    static const Engine::PropertyId valueId("_Value");
    static const Engine::PropertyId glowId("_Glow");
    MeshElement::Update();
    // The step is a share of a full 0-to-1 glow, so the way from 0.2 to 1 takes 0.08 s. The limits
    // are hit exactly, which lets the comparison below stop the uploads once the glow settles.
    const float step = Engine::Time::deltaTime() / kGlowTime;
    glowValue_ =
        car_->nitroEnabled() ? std::min(glowValue_ + step, 1.0f) : std::max(glowValue_ - step, kDimGlow);
    if (glowValue_ != glowValueCurrent_) {
        glowValueCurrent_ = glowValue_;
        material()->SetFloat(glowId, glowValue_);
    }
    const float value = car_->nitroLevel();
    // `lastValue_` starts at -1, so the first level from 0 up is sent, an empty bottle included.
    if (value != lastValue_) {
        material()->SetFloat(valueId, value);
        lastValue_ = value;
    }
}

}  // namespace Tavro::UI::Race::Hud

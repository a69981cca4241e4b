#include "screens/race/hud/dashboard.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include <fmt/core.h>

#include "core/random.h"
#include "engine/render/mesh.h"
#include "engine/runtime.h"
#include "framework/localization.h"
#include "framework/services/vibration_manager.h"
#include "race/client/car_physic_view.h"
#include "rules/race/race_info.h"
#include "screens/race/hud/dial_parts.h"
#include "ui/gui.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/textured_rect.h"
#include "ui/text/label.h"

namespace Tavro::UI::Race::Hud {
namespace {

// A skid shakes the phone in a pattern of this many pulses, new for each skid: waits and pulses alternate,
// in milliseconds.
constexpr int kPulseCount = 30;
constexpr int kVibrationTime = 7000;

/// The dial's face is opaque: the back is a solid disc round the dial's centre, and the centre's glass and
/// rim a smaller one. Where a disc lies over the layer beneath, that layer is left out, so that the
/// rasteriser does not blend what no one sees; and each layer is drawn only as far out from the centre as
/// its picture reaches, not into its clear corners. The holes stay a few units inside each disc's edge,
/// where its texture is wholly opaque however it is filtered; the reaches take in the soft shadows to past
/// where they fade to nothing. In the units of the pictures, from their top left.
constexpr float kHoleMargin = 6;
constexpr Vector2 kBezelSize{620, 432};
constexpr Vector2 kBezelDialCentre{310, 268};
constexpr float kBezelReach = 300;
constexpr Vector2 kBackSize{540, 380};
constexpr Vector2 kBackDialCentre{270, 216};
constexpr float kBackRadius = 216;
constexpr float kBackReach = 222;
constexpr Vector2 kCenterSize{300, 314};
constexpr Vector2 kCenterDialCentre{150, 150};
constexpr float kCenterRadius = 142;
constexpr float kCenterReach = 166;

/// A sprite drawn only between two circles round a point of its picture, within its rectangle: without the
/// hole, where an opaque sprite drawn over it hides it, and without what lies past the reach, where the
/// picture is clear. Centre and radii are in the units of the picture, which is `drawn` wide and high.
class RingSprite final : public TexturedRect {
public:
    RingSprite(const AtlasSprite& sprite, Vector2 drawn, Vector2 centre, float hole, float reach)
        : TexturedRect(sprite), drawn_(drawn), centre_(centre), hole_(hole), reach_(reach) {
        const std::vector<Vector2>& uvs = EditMesh().uvs;
        uvTopLeft_ = uvs[0];
        uvBottomRight_ = uvs[2];
    }

    void SetSize(Vector2 size) override {
        if (SizeDiffers(size)) {
            TexturedRect::SetSize(size);
            Cut(size);
        }
    }

private:
    static constexpr int kSides = 32;

    /// A band of quads along rays from the centre, each from the hole's edge to the outer edge: the nearer
    /// of the rectangle's side and the polygon round the reach's circle. Rays go to the corners too, and to
    /// where the polygon crosses the sides, so that between two rays the outer edge is one straight piece
    /// that keeps all the picture. Where the hole reaches past a side, its rays there end on the side and
    /// their quads have no area.
    void Cut(Vector2 size) {
        constexpr float kTurn = 2 * std::numbers::pi_v<float>;
        const Vector2 scale = size / drawn_;
        const Vector2 centre = centre_ * scale;
        const float hole = hole_ * scale.x;
        // Through the corners of the polygon, whose sides touch the circle.
        const float outer = reach_ * scale.x / std::cos(std::numbers::pi_v<float> / kSides);
        std::vector<float> angles;
        const auto ray = [&](Vector2 to) {
            const float angle = std::atan2(to.y - centre.y, to.x - centre.x);
            angles.push_back(angle < 0 ? angle + kTurn : angle);
        };
        for (int side = 0; side < kSides; ++side) {
            angles.push_back(kTurn * static_cast<float>(side) / kSides);
        }
        for (const Vector2& corner : {Vector2(0, 0), Vector2(size.x, 0), size, Vector2(0, size.y)}) {
            ray(corner);
        }
        for (int axis = 0; axis < 2; ++axis) {
            for (const float edge : {0.0f, size[axis]}) {
                const float across = edge - centre[axis];
                if (std::abs(across) < outer) {
                    const float along = std::sqrt(outer * outer - across * across);
                    for (const float sign : {-1.0f, 1.0f}) {
                        Vector2 crossing;
                        crossing[axis] = edge;
                        crossing[1 - axis] = centre[1 - axis] + sign * along;
                        ray(crossing);
                    }
                }
            }
        }
        std::ranges::sort(angles);

        Engine::MeshData& mesh = EditMesh();
        mesh.Clear();
        const auto put = [&](Vector2 point) {
            mesh.positions.emplace_back(point, 0);
            mesh.uvs.push_back(uvTopLeft_ + (uvBottomRight_ - uvTopLeft_) * (point / size));
        };
        for (const float angle : angles) {
            const Vector2 way(std::cos(angle), std::sin(angle));
            float reach = outer;
            for (int axis = 0; axis < 2; ++axis) {
                if (way[axis] > 0) {
                    reach = std::min(reach, (size[axis] - centre[axis]) / way[axis]);
                } else if (way[axis] < 0) {
                    reach = std::min(reach, -centre[axis] / way[axis]);
                }
            }
            put(centre + way * std::min(hole, reach));
            put(centre + way * reach);
        }
        const auto count = static_cast<std::uint32_t>(angles.size());
        for (std::uint32_t at = 0; at < count; ++at) {
            const std::uint32_t inner = 2 * at;
            const std::uint32_t next = 2 * ((at + 1) % count);
            mesh.indices.insert(mesh.indices.end(), {inner, inner + 1, next + 1, inner, next + 1, next});
        }
    }

    Vector2 drawn_;
    Vector2 centre_;
    float hole_;
    float reach_;
    Vector2 uvTopLeft_;
    Vector2 uvBottomRight_;
};

}  // namespace

Dashboard::Dashboard(CarPhysicView& car) : car_(car) {
    CreateComponents();
}

void Dashboard::CreateComponents() {
    const Atlas& race = Atlas::Get("race");
    // The bezel frames the dial and holds the nitro gauge in its wing, beyond the sides of the dashboard.
    Add<RingSprite>({"dashboard bezel", "center:0px;bottom:0px;"}, race["hud.dashboard.bezel"], kBezelSize,
                    kBezelDialCentre, kBackRadius - kHoleMargin, kBezelReach)
        ->SetOuter();
    dashboardBack_ = Add<RingSprite>({"dashboard back", "center:0px;bottom:0px;"}, race["hud.dashboard.back"],
                                     kBackSize, kBackDialCentre, kCenterRadius - kHoleMargin, kBackReach);
    Element& back = *dashboardBack_;
    back.Add<RingSprite>({"dashboard center", "center:0px;bottom:0px;z-index:20;"},
                         race["hud.dashboard.center"], kCenterSize, kCenterDialCentre, 0, kCenterReach);
    ticks_ = back.Add<Ticks>({"Ticks", "top:0.2sh;center:0px;z-index:10;"}, *car_);
    zones_ = back.Add<Zones>({"ZonesRound", "top:0.2sh;center:0px;z-index:5;"}, *car_);
    shiftLamp_ = back.Add<ShiftLamp>(
        {"ShiftLamp", "center:0px;middle:0.024sh;width:0.3sh;height:0.271sh;z-index:20;"}, *car_);
    nitroValue_ = back.Add<NitroValue>({"NitroValue", "center:-0.005sh;top:0.2sh;z-index:5;"}, *car_);
    nitroValue_->SetOuter(owner().rootNode());

    const auto readout = [&](std::string_view name, std::string_view style, float size) {
        return back.Add<Label>({name, style}, ScreenHeight(size), TextAlign::center, TextVAlign::top);
    };
    // The shift lamp lights the dial's rim green where the engine speed stands; its own dark window keeps it
    // readable.
    back.Add<TexturedRect>({"rpmBack", "top:0.077sh;center:0sh;z-index:22;"}, race["hud.dashboard.rpm.back"]);
    rpmLabel_ = readout("RPM", "width:100%;top:0.08sh;color:#ffffff;z-index:25;", 0.02f);
    speedLabel_ = readout("speed", "width:100%;top:0.155sh;color:#ffffff;z-index:25;", 0.11f);
    gearLabel_ = readout("gear", "width:100%;top:0.116sh;color:#ffffff;z-index:25;", 0.035f);
    gearLabel_->SetText("N");
    rpmLabel_->SetColorFilling(kWhite, HexColor(0x82E0F8));
    speedLabel_->SetColorFilling(kWhite, HexColor(0xC6EEFB));
    skidLamp_ = back.Add<TexturedRect>({"skid", "top:0.182sh;left:0.09sh;z-index:25;"}, race["hud.skid"]);
    skidLamp_->Hide();

    arrow_centerHolder_ =
        back.Add<Rect>({"arrow_centerHolder", "width:1px;height:1px;center:0sh;middle:0.024sh;z-index:15;"});
    arrow_centerHolder_
        ->Add<TexturedRect>({"arrow", "center:-0.164sh;middle:0sh;"}, race["hud.dashboard.arrow"])
        ->SetOuter();
    arrow_centerHolder_->SetRotation(kZeroRpmTurn);
}

void Dashboard::Created() {
    Rect::Created();
    car_->onGearChanged.Subscribe(this, &Dashboard::GearChanged);
    car_->onSkidToggled.Subscribe(this, &Dashboard::SkidChanged);
}

void Dashboard::Remove() {
    Rect::Remove();
    car_->onGearChanged.Unsubscribe(this);
    car_->onSkidToggled.Unsubscribe(this);
}

void Dashboard::HideZones() {
    zones_->Hide();
    shiftLamp_->Hide();
}

void Dashboard::SetSpeedColor(Rgba color) {
    speedLabel_->SetColor(color);
}

void Dashboard::Update() {
    Rect::Update();
    const int rpm = car_->rpm();
    rpmLabel_->SetText(fmt::format("{:04d}", rpm));
    arrow_centerHolder_->SetRotation(static_cast<float>(rpm) * kDegreesPerRpm + kZeroRpmTurn);
    const float mph = car_->velocity() * kMphPerMetrePerSecond;
    speedLabel_->SetText(fmt::format("{}", static_cast<int>(std::trunc(mph))));
    if (skidEnabled_) {
        UpdateSkidVibraion_RandomPattern();
    }
}

void Dashboard::GearChanged(int gear) {
    gearLabel_->SetText(Localization::GetFormatetString("race.hud.gear", gear));
}

void Dashboard::SkidChanged(bool skid) {
    skidEnabled_ = skid;
    skidLamp_->SetVisible(skid);
    if (!skid) {
        Device::VibrationManager::Stop();
        lastVibrationPattern_.clear();
    }
}

void Dashboard::UpdateSkidVibraion_RandomPattern() {
    if (!lastVibrationPattern_.empty()) {
        return;
    }
    Random& random = Engine::Rng();
    for (int i = 0; i < kPulseCount; ++i) {
        lastVibrationPattern_.push_back(i % 2 == 0 ? random.Range(30, 70) : random.Range(50, 80));
    }
    Device::VibrationManager::VibratePattern(lastVibrationPattern_, kVibrationTime, false);
}

}  // namespace Tavro::UI::Race::Hud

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
/// rasteriser does not blend what no one sees. The holes stay a few units inside each disc's edge, where its
/// texture is wholly opaque however it is filtered. In the units of the pictures, from their top left.
constexpr float kHoleMargin = 6;
constexpr Vector2 kBezelSize{620, 432};
constexpr Vector2 kBezelDialCentre{310, 268};
constexpr Vector2 kBackSize{540, 380};
constexpr Vector2 kBackDialCentre{270, 216};
constexpr float kBackRadius = 216;
constexpr float kCenterRadius = 142;

/// A sprite without a round hole, where an opaque sprite drawn over it hides it. The hole's centre and
/// radius are in the units of the sprite's picture, which is `drawn` wide and high.
class PiercedSprite final : public TexturedRect {
public:
    PiercedSprite(const AtlasSprite& sprite, Vector2 drawn, Vector2 centre, float radius)
        : TexturedRect(sprite), drawn_(drawn), centre_(centre), radius_(radius) {
        const std::vector<Vector2>& uvs = EditMesh().uvs;
        uvTopLeft_ = uvs[0];
        uvBottomRight_ = uvs[2];
    }

    void SetSize(Vector2 size) override {
        if (SizeDiffers(size)) {
            TexturedRect::SetSize(size);
            Pierce(size);
        }
    }

private:
    /// A band of quads from the hole's edge out to the sides, along rays from its centre. The corners have
    /// rays of their own, so that the band's outer edge runs along the sides. Where the hole reaches past a
    /// side, its rays there end on the side and their quads have no area.
    void Pierce(Vector2 size) {
        constexpr int kSides = 64;
        const Vector2 scale = size / drawn_;
        const Vector2 centre = centre_ * scale;
        const float radius = radius_ * scale.x;
        std::vector<float> angles;
        for (int side = 0; side < kSides; ++side) {
            angles.push_back(2 * std::numbers::pi_v<float> * static_cast<float>(side) / kSides);
        }
        for (const Vector2& corner : {Vector2(0, 0), Vector2(size.x, 0), size, Vector2(0, size.y)}) {
            const float angle = std::atan2(corner.y - centre.y, corner.x - centre.x);
            angles.push_back(angle < 0 ? angle + 2 * std::numbers::pi_v<float> : angle);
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
            float reach = std::numeric_limits<float>::max();
            for (int axis = 0; axis < 2; ++axis) {
                if (way[axis] > 0) {
                    reach = std::min(reach, (size[axis] - centre[axis]) / way[axis]);
                } else if (way[axis] < 0) {
                    reach = std::min(reach, -centre[axis] / way[axis]);
                }
            }
            put(centre + way * std::min(radius, reach));
            put(centre + way * reach);
        }
        const auto count = static_cast<std::uint32_t>(angles.size());
        for (std::uint32_t ray = 0; ray < count; ++ray) {
            const std::uint32_t inner = 2 * ray;
            const std::uint32_t next = 2 * ((ray + 1) % count);
            mesh.indices.insert(mesh.indices.end(), {inner, inner + 1, next + 1, inner, next + 1, next});
        }
    }

    Vector2 drawn_;
    Vector2 centre_;
    float radius_;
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
    Add<PiercedSprite>({"dashboard bezel", "center:0px;bottom:0px;"}, race["hud.dashboard.bezel"], kBezelSize,
                       kBezelDialCentre, kBackRadius - kHoleMargin)
        ->SetOuter();
    dashboardBack_ =
        Add<PiercedSprite>({"dashboard back", "center:0px;bottom:0px;"}, race["hud.dashboard.back"],
                           kBackSize, kBackDialCentre, kCenterRadius - kHoleMargin);
    Element& back = *dashboardBack_;
    back.Add<TexturedRect>({"dashboard center", "center:0px;bottom:0px;z-index:20;"},
                           race["hud.dashboard.center"]);
    ticks_ = back.Add<Ticks>({"Ticks", "top:0.2sh;center:0px;z-index:10;"}, *car_);
    zones_ = back.Add<Zones>({"ZonesRound", "top:0.2sh;center:0px;z-index:5;"}, *car_);
    shiftLamp_ = back.Add<ShiftLamp>(
        {"ShiftLamp", "center:0px;middle:0.024sh;width:0.3sh;height:0.271sh;z-index:20;"}, *car_);
    nitroValue_ = back.Add<NitroValue>({"NitroValue", "center:-0.005sh;top:0.2sh;z-index:5;"}, *car_);
    nitroValue_->SetOuter(owner().rootNode());

    const auto readout = [&](std::string_view name, std::string_view style, float size) {
        return back.Add<Label>({name, style}, ScreenHeight(size), TextAlign::center, TextVAlign::top);
    };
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

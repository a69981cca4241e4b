#include "screens/race/hud/dashboard.h"

#include <cmath>

#include <fmt/core.h>

#include "core/random.h"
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

}  // namespace

Dashboard::Dashboard(CarPhysicView& car) : car_(car) {
    CreateComponents();
}

void Dashboard::CreateComponents() {
    const Atlas& race = Atlas::Get("race");
    // The bezel frames the dial and holds the nitro gauge in its wing, beyond the sides of the dashboard.
    Add<TexturedRect>({"dashboard bezel", "center:0px;bottom:0px;"}, race["hud.dashboard.bezel"])->SetOuter();
    dashboardBack_ =
        Add<TexturedRect>({"dashboard back", "center:0px;bottom:0px;"}, race["hud.dashboard.back"]);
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

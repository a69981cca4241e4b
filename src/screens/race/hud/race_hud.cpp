/*
 * Assembles the two race layouts from shared pieces and passes display commands on to them. The
 * base constructor puts the display on the root and adds the dashboard; the layout's constructor
 * then adds its controls and hands them to AddPieces, which adds the progress strip and timers.
 */
#include "screens/race/hud/race_hud.h"

#include "race/client/car_physic_view.h"
#include "screens/race/hud/controls.h"
#include "screens/race/hud/dashboard.h"
#include "screens/race/hud/race_progress.h"
#include "screens/race/hud/race_timers.h"
#include "screens/race/hud/throttle_pro.h"

namespace Tavro::UI::Race::Hud {

RaceHUD::RaceHUD(const HudFeed& feed) : feed(feed) {
    SetName("RaceHud").Style("size:100%;z-index:10;");
    AppendToRoot();
    dashBoard_ =
        Add<Dashboard>({"Dashboard", "width:0.5sh;height:0.4sh;center:0px;bottom:0px;"}, *feed.player);
}

// Has to run before the timer, nitro and shifter setters below are called, since it fills the Refs
// they use. The dashboard's setters need just the constructor.
void RaceHUD::AddPieces(Ref<Shifter> shifter, Ref<Throttle> throttle, Ref<Nitro> nitro) {
    shifter_ = std::move(shifter);
    throttle_ = std::move(throttle);
    nitro_ = std::move(nitro);
    progress_ = Add<Progress>(
        {"Progress", "width:100%;height:0.061111111sh;center:0px;top:0px;color:#000000B2;"}, feed);
    raceTimer_ = Add<RaceTimer>({"RaceTimer", "width:0.5sh;height:0.1sh;center:0px;top:0.06sh;"}, feed);
    startRaceTimer_ = Add<StartRaceTimer>(
        {"StartRaceTimer", "center:0sh;middle:-0.13sh;width:0.5sh;height:0.5sh;z-index:20;"}, feed);
}

void RaceHUD::SetTimerColor(Rgba color) {
    raceTimer_->SetTextColor(color);
}

void RaceHUD::SetSpeedColor(Rgba color) {
    dashBoard_->SetSpeedColor(color);
}

void RaceHUD::HideZones() {
    dashBoard_->HideZones();
}

void RaceHUD::SetNitroVisible(bool visible) {
    nitro_->SetVisible(visible);
}

void RaceHUD::SetShifterVisible(bool visible) {
    shifter_->SetVisible(visible);
}

// The shifter and nitro start as white with zero alpha, so a fade to white changes nothing but
// their opacity.
DragHUD::DragHUD(const HudFeed& feed) : RaceHUD(feed) {
    const Ref<Shifter> shifter =
        Add<Shifter>({"Shifter", "center:30%;bottom:0.07sh;color:#fff0;z-index:20;"}, feed);
    const Ref<Throttle> throttle =
        Add<DragThrottle>({"Throttke", "center:37%;bottom:0.103sh;z-index:30;"}, feed);
    const Ref<Nitro> nitro = Add<Nitro>({"Nitro", "center:-30%;bottom:0.07sh;color:#fff0;z-index:20;"}, feed);
    AddPieces(shifter, throttle, nitro);
}

// The shifter must be built first, because the throttle takes a reference to it. Both are kept
// through their base types, so the shared code treats the two layouts alike.
DragProHUD::DragProHUD(const HudFeed& feed) : RaceHUD(feed) {
    const Ref<ShifterPRO> shifter =
        Add<ShifterPRO>({"Shifter", "c:15%;b:0.2sh;color:#fff0;z-index:20;"}, feed);
    const Ref<Throttle> throttle =
        Add<ThrottlePRO>({"Throttle", "c:27%;b:0.05sh;z-index:30;"}, feed, *shifter);
    const Ref<Nitro> nitro =
        Add<NitroPRO>({"Nitro", "center:-25%;bottom:0.07sh;color:#fff0;z-index:20;"}, feed);
    AddPieces(shifter, throttle, nitro);
}

}  // namespace Tavro::UI::Race::Hud

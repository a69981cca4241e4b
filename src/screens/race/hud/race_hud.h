#pragma once

#include "race/client/race_display.h"
#include "screens/race/hud/hud_feed.h"
#include "ui/rect.h"

namespace Tavro::UI::Race::Hud {

class Dashboard;
class Nitro;
class Progress;
class RaceTimer;
class Shifter;
class StartRaceTimer;
class Throttle;

/// The head-up display of a race: everything the player sees and touches while racing, over the whole
/// screen. It puts itself on the GUI's root, and lives until the race ends. A match's rules and the training
/// race reach it as an `IRaceDisplay`.
class RaceHUD : public Rect, public IRaceDisplay {
public:
    Dashboard& dashBoard() const { return *dashBoard_; }
    Shifter& shifter() const { return *shifter_; }
    Throttle& throttle() const { return *throttle_; }
    Nitro& nitro() const { return *nitro_; }
    Progress& progress() const { return *progress_; }
    RaceTimer& raceTimer() const { return *raceTimer_; }
    StartRaceTimer& startRaceTimer() const { return *startRaceTimer_; }

    void SetTimerColor(Rgba color) override;
    void SetSpeedColor(Rgba color) override;
    void HideZones() override;
    void SetNitroVisible(bool visible) override;
    void SetShifterVisible(bool visible) override;

protected:
    /// With the dashboard. The layout adds its controls next, and then calls `AddPieces`.
    explicit RaceHUD(const HudFeed& feed);

    /// Keeps the controls, and adds the progress strip and the timers.
    void AddPieces(Ref<Shifter> shifter, Ref<Throttle> throttle, Ref<Nitro> nitro);

    const HudFeed feed;

private:
    Ref<Dashboard> dashBoard_;
    Ref<Shifter> shifter_;
    Ref<Throttle> throttle_;
    Ref<Nitro> nitro_;
    Ref<Progress> progress_;
    Ref<RaceTimer> raceTimer_;
    Ref<StartRaceTimer> startRaceTimer_;
};

/// For a drag race: press and hold to launch, tap to shift.
class DragHUD final : public RaceHUD {
public:
    explicit DragHUD(const HudFeed& feed);
};

/// For a drag pro race, whose throttle the player works all the way.
class DragProHUD final : public RaceHUD {
public:
    explicit DragProHUD(const HudFeed& feed);
};

}  // namespace Tavro::UI::Race::Hud

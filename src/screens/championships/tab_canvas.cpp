/*
 * Provides the base for the tabs of a championship and the block in which a car is chosen.
 * ChampionshipTabCanvas can follow its fade-out with an action, which a timer runs when the fade
 * time is over. CarSettingsCanvas wraps a ChampCarSlot and passes a choice on through
 * onCarSelected, until SetReady disables changing.
 */
#include "screens/championships/tab_canvas.h"

#include "commands/meta/championship.h"
#include "framework/timer.h"
#include "game/player/cars_collection.h"
#include "game_ui/curve_prefab.h"
#include "game_ui/fades.h"
#include "screens/championships/car_selection.h"
#include "ui/anim/key_frames.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"

namespace Tavro::UI::Events {
namespace {

constexpr Rgba kBlockBorder{0.5608f, 0.7647f, 1, 1};
constexpr Rgba kTitleTop{0.8275f, 0.902f, 0.9255f, 1};
constexpr Rgba kTitleBottom{0, 0.7176f, 0.9569f, 1};

}  // namespace

ChampionshipTabCanvas::ChampionshipTabCanvas(Championship& championship) : championship_(championship) {}

void ChampionshipTabCanvas::Desappear(Action afterAnim) {
    Desappear();
    // A second call during the fade replaces the first one's timer, so just the latest action
    // runs.
    Timer::Cancel(desappearTimer_);
    desappearTimer_ = Timer::Once(kFadeSeconds, std::move(afterAnim), "championship desappear timer");
}

void ChampionshipTabCanvas::Remove() {
    Rect::Remove();
    // Stops a pending action from running for a canvas that is already removed.
    Timer::Cancel(desappearTimer_);
}

CarSettingsCanvas::CarSettingsCanvas(CarClass carClass, PlayerCarData* selectedCar)
    : CustomItemCanvas(0.356f, 0.614f, kBlockBorder), carClass_(carClass), selectedCar_(selectedCar) {
    SetName("SCarettingsCanvas");
    Style("w:0.966sh;h:0.35sh;");
    SetBackgroundImage(Atlas::Get("events")["champs.gradientback"]);
    selectCarLabel_ = Add<Label>({"selectCarLabel", "t:0.022sh;c:0sh;w:100%;color:#fff0;z-index:5;"},
                                 ScreenHeight(0.032f), TextAlign::center);
    selectCarLabel_->SetTextByID("events.champs.selectcar");
    selectCarLabel_->SetColorFilling(kTitleTop, kTitleBottom);
    champCarSlot_ =
        Add<ChampCarSlot>({"", "m:0.018sh;c:0sh;z-index:10;"}, carClass_,
                          ChampCarSlot::CarAction{this, &CarSettingsCanvas::CarSelected}, selectedCar);
}

void CarSettingsCanvas::CarSelected(PlayerCarData& car) {
    // Stored before the event is raised, so a subscriber that looks at this canvas finds the new
    // car.
    selectedCar_ = car;
    onCarSelected.Raise(car);
}

// RequestCanvas calls this both for a player who had already entered and right after a successful
// entry.
void CarSettingsCanvas::SetReady() {
    selectCarLabel_->SetTextByID("events.champs.ready.mycar");
    champCarSlot_->DisableChanging();
}

void CarSettingsCanvas::Appear() {
    CustomItemCanvas::Appear();
    selectCarLabel_->Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Opacity(1));
    champCarSlot_->Appear();
}

void CarSettingsCanvas::Desappear() {
    CustomItemCanvas::Desappear();
    selectCarLabel_->Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Opacity(0));
    champCarSlot_->Desappear();
}

}  // namespace Tavro::UI::Events

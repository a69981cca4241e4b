/*
 * Shows what a championship is doing and how long it has left, on a textured plate. The plate and
 * its text are built with zero alpha, so nothing is seen until Appear. UpdateStatus sets the
 * wording and the countdown; Appear and Desappear fade the plate, the text and the timer together.
 */
#include "screens/championships/timer_tile.h"

#include "commands/meta/championship.h"
#include "game_ui/fades.h"
#include "game_ui/indicators/expire_timer.h"
#include "game_ui/widgets/iconed_label.h"
#include "ui/anim/key_frames.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"

namespace Tavro::UI::Events {

ChampionshipTimerTile::ChampionshipTimerTile()
    : TexturedRect(Atlas::Get("events")["championship.timer.back"]) {
    SetName("ChampionshipTimer");
    Style("color:#fff0;");
    statusLabel_ = Add<Label>({"statusLabel", "t:0.01sh;h:50%;w:100%;color:#39C2EB00;z-index:10;"},
                              ScreenHeight(0.038f), TextAlign::center);
    timer_ = Add<ExpireTimer>({"timer", "b:-0.05sh;r:0.1sh;w:0.2sh;h:0.1sh;z-index:10;"},
                              Atlas::Get("events")["championship.timer.icon"]);
    // Comes in with the tile, not before it.
    timer_->visualTimer().SetOpacity(0);
}

void ChampionshipTimerTile::UpdateStatus(ChampinshipState state, int time) {
    // The countdown starts before the state is looked at, so an ended championship starts it too
    // and then hides it.
    timer_->StartTimer(time);
    switch (state) {
        case ChampinshipState::ended:
            statusLabel_->SetTextByID("events.champs.status.ended");
            statusLabel_->Middle(ScreenHeight(0));
            timer_->Hide();
            break;
        case ChampinshipState::active: statusLabel_->SetTextByID("events.champs.status.finishedin"); break;
        case ChampinshipState::prepreparation:
            statusLabel_->SetTextByID("events.champs.status.startsin");
            break;
        // A state without a case keeps the text that was there.
        default: break;
    }
}

void ChampionshipTimerTile::Appear() {
    Animate(kFadeSeconds, Anim::Opacity(1));
    // The label's own style colour has zero alpha, so it is animated beside the plate.
    statusLabel_->Animate(kFadeSeconds, Anim::Opacity(1));
    timer_->Appear();
}

void ChampionshipTimerTile::Desappear() {
    Animate(kFadeSeconds, Anim::Opacity(0));
    timer_->Desappear();
    statusLabel_->Animate(kFadeSeconds, Anim::Opacity(0));
}

}  // namespace Tavro::UI::Events

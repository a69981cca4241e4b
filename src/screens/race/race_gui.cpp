/*
 * Follows a match from the claim to the result and swaps the screens as it goes. The environment's
 * events start it: a ready claim brings the lobby and the waiting camera, and a created race hands
 * over its client, whose state changes lead from there. The starting state replaces the lobby with
 * the follow camera and a display for the race type, and an ended state replaces the display with
 * the result. The environment is held weakly, so handlers that run later check that it is still
 * there.
 */
#include "screens/race/race_gui.h"

#include "framework/localization.h"
#include "race/cameras/car_fallow_cc.h"
#include "race/client/race_client.h"
#include "race/match/match_data.h"
#include "race/race_env.h"
#include "screens/race/hud/race_hud.h"
#include "screens/race/lobby/lobby_holder.h"
#include "screens/race/race_interrupted.h"
#include "screens/race/race_notifications.h"
#include "screens/race/result/race_result_screens.h"

namespace Tavro::UI::Race {

// Members are initialised in the order of their declaration, so match_ has to stay declared ahead
// of useLobby_, which reads it.
RaceGUI::RaceGUI(RaceEnv& raceEnv)
    : GUI(raceEnv), raceEnv_(raceEnv), match_(raceEnv.matchData()), useLobby_(match_->UseLobby) {}

Ref<GUI> RaceGUI::Create(RaceEnv& raceEnv) {
    return YarroSDK::Make<RaceGUI>(raceEnv);
}

void RaceGUI::Created() {
    GUI::Created();
    RaceEnv& env = *raceEnv_;
    // Without a lobby ClaimCreated is never called, so there is no waiting camera either.
    if (useLobby_) {
        env.onClaimReady.Subscribe(this, &RaceGUI::ClaimCreated);
    }
    env.onRaceCreated.Subscribe(this, &RaceGUI::RaceBeginned);
    env.onInterrupted.Subscribe(this, &RaceGUI::Interrupted);
    env.onServerFull.Subscribe(this, &RaceGUI::ServerFull);
}

void RaceGUI::Remove() {
    GUI::Remove();
    // Null if the environment went first; there is then nothing left to unsubscribe from. The
    // claim handler is taken off even if it was never put on.
    if (RaceEnv* env = raceEnv_.get()) {
        env->onClaimReady.Unsubscribe(this);
        env->onRaceCreated.Unsubscribe(this);
        env->onInterrupted.Unsubscribe(this);
        env->onServerFull.Unsubscribe(this);
    }
}

void RaceGUI::ClaimCreated(MatchData& match) {
    lobbyHolder_ = YarroSDK::Make<Lobby::LobbyHolder>(match, Action(this, &RaceGUI::CancelClaim));
    if (RaceEnv* env = raceEnv_.get()) {
        waitPlayerCC_ = YarroSDK::Make<Camera::Race::WaitPlayersCC>();
        env->SetCameraController(waitPlayerCC_);
    }
}

void RaceGUI::CancelClaim() {
    if (RaceEnv* env = raceEnv_.get()) {
        // This only asks. The lobby stays up here, whatever comes of the request.
        env->TryCanselClaim();
    }
}

// The subscription ends with the race client.
void RaceGUI::RaceBeginned(RaceClient& race) {
    // Stored before the subscription, because the handlers behind it use raceClient_ without a
    // check.
    raceClient_ = race;
    race.onStateChanged.Subscribe(this, &RaceGUI::RaceClient_onStateChanged);
}

// States that are neither starting nor ended change nothing here, and an ended state that isn't a
// State_Ending is passed over as well.
void RaceGUI::RaceClient_onStateChanged(RaceState& state) {
    if (state.id == RaceStateID::starting) {
        PrepareToStarting();
    } else if (State_Ending* ended = IsEnded(state.id) ? state.As<State_Ending>() : nullptr) {
        EndRace(*ended);
    }
}

void RaceGUI::PrepareToStarting() {
    // The camera doubles as the mark that this has been done. It is never cleared, so a repeated
    // starting state builds no second display.
    if (carFallowCamera_) {
        return;
    }
    Element::Release(lobbyHolder_);
    // The overview stays referenced, as the follow camera takes its place.
    carFallowCamera_ = YarroSDK::Make<Camera::Race::CarFallowCC>(*raceClient_);
    if (RaceEnv* env = raceEnv_.get()) {
        env->SetCameraController(carFallowCamera_);
    }
    // The display gets its feed from the client, so RaceBeginned must have run by now.
    const Hud::HudFeed feed = Hud::HudFeed::Of(*raceClient_);
    switch (match_->RaceInfo.raceType) {
        case RaceType::dragPro: SetHUD(YarroSDK::Make<Hud::DragProHUD>(feed)); break;
        case RaceType::drag: SetHUD(YarroSDK::Make<Hud::DragHUD>(feed)); break;
        default: break;
    }
}

// A race type without a display gets no display, and so nothing that would act on one.
void RaceGUI::SetHUD(Ref<Hud::RaceHUD> hud) {
    // Stored first, as the steps below all reach the display through the member. The caller has to
    // pass a display that isn't null.
    raceHUD_ = std::move(hud);
    if (match_->hideThm) {
        raceHUD_->HideZones();
    }
    raceClient_->BindHUD(*raceHUD_);
    raceNotifiManager_ =
        YarroSDK::Make<RaceNotificationsManager>(*raceHUD_, *raceClient_->player().physicView);
}

// The follow camera stays as it is, behind the result.
void RaceGUI::EndRace(State_Ending& state) {
    // The display goes before the result is built. For a race type without one the reference is
    // already null.
    Element::Release(raceHUD_);
    ShowResult(state);
}

// The screen shows itself and takes the back key; nothing more is done for this race.
void RaceGUI::ShowResult(State_Ending& state) {
    // Built once: a further ended state leaves the first result standing.
    if (!raseResultWindow_) {
        raseResultWindow_ = Result::RaceResultScreen::Create(Result::EndedRace::Of(*raceClient_, state));
    }
}

void RaceGUI::Interrupted() {
    RaceEnv* env = raceEnv_.get();
    // The window's action is to leave this environment, so without one it isn't opened. The lobby
    // or display that is up is left as it is.
    if (!env) {
        return;
    }
    OpenWindow<RaceInterrupted>(Localization::GetString("race.interrupted.title"),
                                Localization::GetString("race.interrupted.connectionBroken"),
                                Action(env, &RaceEnv::Leave));
}

// Works as Interrupted does, with the texts for a full server; here too the player gets out
// through Leave.
void RaceGUI::ServerFull() {
    RaceEnv* env = raceEnv_.get();
    if (!env) {
        return;
    }
    OpenWindow<RaceInterrupted>(Localization::GetString("race.full.title"),
                                Localization::GetString("race.full.text"), Action(env, &RaceEnv::Leave));
}

}  // namespace Tavro::UI::Race

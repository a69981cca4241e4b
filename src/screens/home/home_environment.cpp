/*
 * Runs the garage scene outside races and repairs a broken server link through a chain of
 * callbacks. Activation and Deactivation show and hide the garage, pass the event to the home
 * screen when it is the current one, and switch the music. A broken link leads through
 * TryReconnect, ReconnectResult, ContinueSession, SessionChanged and SessionReady, each step
 * started by the answer to the one before or by a timer. The steps share one growing wait, one
 * answer deadline and an attempt number. When an answer stays out, GiveUp breaks the link on
 * purpose, so that the chain starts over.
 */
#include "screens/home/home_environment.h"

#include <algorithm>
#include <utility>

#include "commands/career_commands.h"
#include "engine/audio/audio_clip.h"
#include "engine/platform/platform.h"
#include "engine/resources/resources.h"
#include "engine/scene/space.h"
#include "framework/ads/ads_provider.h"
#include "framework/ads/rewarded_video_provider.h"
#include "framework/application.h"
#include "framework/dev_tools.h"
#include "framework/net/answer_deadline.h"
#include "framework/net/command_manager.h"
#include "framework/net/server_api.h"
#include "framework/timer.h"
#include "game/game.h"
#include "game/player/career.h"
#include "game/player/daily_offers.h"
#include "game/player/player_state.h"
#include "game/player/shop_offers.h"
#include "game/prefs/game_prefs.h"
#include "game_ui/stack/home_gui.h"
#include "game_ui/stack/screen_manager.h"
#include "race/cameras/effect_camera.h"
#include "race/cameras/garage_controllers.h"
#include "race/cars/player_garage.h"
#include "screens/home/home_screen.h"
#include "ui/audio/music_manager.h"

namespace Tavro {
namespace {

Weak<HomeEnvironment> instance;

constexpr float kTakeLastRewardDelay = 1;

}  // namespace

HomeEnvironment* HomeEnvironment::Instance() {
    return instance.get();
}

HomeEnvironment::HomeEnvironment() {
    // Set at construction, so Instance() already finds this object while Created() builds the GUI
    // and the garage.
    instance = this;
}

void HomeEnvironment::Created() {
    Environment::Created();
    // The GUI takes the camera when it is made.
    SetCamera(Make<UI::Camera::GarageCamera>());
    garageCamera_ = Make<UI::Camera::Garage::GarageFixedCC>();
    SetCameraController(garageCamera_);
    garageMusic_ = Engine::Resources::Load<Engine::AudioClip>("music/home");
    homeGUI_ = Make<UI::HomeGUI>(*this);
    SetGui(homeGUI_);
    playerGarage_ = Make<PlayerGarage>(*this);
    playerGarage_->LoadScene();
    // Made before the subscriptions below, because their handlers use it without a null check.
    deadline_ = Make<AnswerDeadline>(Handler<>{this, &HomeEnvironment::GiveUp});
    ServerAPI& link = *ServerAPI::instance();
    link.onConnectionBroken.Subscribe(this, &HomeEnvironment::ConenctionBroken);
    link.onUnreadableMessage.Subscribe(this, &HomeEnvironment::GiveUp);
    // Binding also calls ProcessCycle at once with the present cycle, so an advert can be prepared
    // without waiting for a change.
    Player().Shop->dailyOffers.cycle.BindObserver(this, &HomeEnvironment::ProcessCycle);
}

void HomeEnvironment::Activation() {
    Environment::Activation();
    playerGarage_->Show();
    if (UI::ScreenManager::Current<UI::HomeScreen>()) {
        UI::HomeScreen::current().HomeEnvActivation();
    }
    const auto& lastReward = Player().Career->LastReward();
    // Checked now, not when the timer fires: the command goes out a second later for the reward
    // seen here.
    if (lastReward && lastReward->anyNotTaken()) {
        Timer::Once(kTakeLastRewardDelay, {this, [] { Send<TakeLastReward>(); }}, "TakeLastReward");
    }
    if (garageMusic_) {
        UI::MusicManager::Play(garageMusic_);
    }
}

void HomeEnvironment::Deactivation() {
    Environment::Deactivation();
    playerGarage_->Hide();
    if (UI::ScreenManager::Current<UI::HomeScreen>()) {
        UI::HomeScreen::current().HomeEnvDeactivation();
    }
    UI::MusicManager::Disable(false);
}

void HomeEnvironment::SetStylingCarViewMode(bool styling, CarPrefabID model) {
    playerGarage_->SetStylingCarViewMode(styling, model);
}

void HomeEnvironment::ChangeStylingCarVisual(const CarVisual& visual) {
    playerGarage_->ChangeStylingCarVisual(visual);
}

// The work is put off until the update is over. An ordinary break reconnects without a wait; after
// a full server's refusal the wait grows first. The exchange clears the flag, so one refusal
// delays one reconnection.
void HomeEnvironment::ConenctionBroken() {
    Application::ExecuteAfterUpdate(
        {this, [this] {
             DevTools::Report("Connection broken", "", ReportLevel::warning);
             if (std::exchange(isServerFull_, false)) {
                 // The wait goes 2, 4, 6 and so on up to 20 seconds, where it stays from the tenth
                 // failure on. Failed connections and unready servers add to the same number:
                 // after two failed connections, a server that is still starting is asked again in
                 // 6 seconds.
                 deleyTime_ = std::min(deleyTime_ + kReconnectStep, kReconnectLimit);
                 Timer::Once(static_cast<float>(deleyTime_), {this, &HomeEnvironment::TryReconnect},
                             "Reconnect to a full server by timer");
             } else {
                 TryReconnect();
             }
         }});
}

void HomeEnvironment::TryReconnect() {
    mending_ = true;
    // Makes the reload callback of any earlier attempt stale; see SessionReady.
    ++attempt_;
    deadline_->Disarm();
    ServerAPI& link = *ServerAPI::instance();
    // A new link continues the session itself; a wait left from the link before would ask a second time.
    Timer::Cancel(continueTimer_);
    // ReconnectResult subscribes again once connected, so the handler is held once however many
    // links have been made.
    link.sessionManager().stateChanged.Unsubscribe(this, &HomeEnvironment::SessionChanged);
    link.onConnected.Subscribe(this, &HomeEnvironment::ReconnectResult);
    link.Connect();
}

void HomeEnvironment::ReconnectResult(bool success) {
    ServerAPI& link = *ServerAPI::instance();
    // Each attempt subscribes anew, so without this a later result would be handled more than
    // once.
    link.onConnected.Unsubscribe(this, &HomeEnvironment::ReconnectResult);
    if (!success) {
        deleyTime_ = std::min(deleyTime_ + kReconnectStep, kReconnectLimit);
        Timer::Once(static_cast<float>(deleyTime_), {this, &HomeEnvironment::TryReconnect},
                    "Reconnect by timer");
        return;
    }
    // Subscribed before the request goes out, so that its answer finds the handler in place.
    link.sessionManager().stateChanged.Subscribe(this, &HomeEnvironment::SessionChanged);
    ContinueSession();
}

// Also the timer's target when the server was not ready, so the stored session data is read afresh
// for each request. The deadline armed here is disarmed by SessionChanged, or else ends in GiveUp.
void HomeEnvironment::ContinueSession() {
    deadline_->Arm();
    ServerAPI::instance()->sessionManager().ContinueSession(Game::prefs().connectionData.GetSessionData());
}

void HomeEnvironment::SessionChanged(SessionState state, const SessionData& /*data*/) {
    deadline_->Disarm();
    switch (state) {
        case SessionState::updated:
            Game::prefs().Save();
            SessionReady();
            break;
        case SessionState::invalid:
            // The server no longer knows this account. Start-up keeps its key aside, tells the player and
            // begins anew; the file still names it.
            Engine::Platform::Relaunch();
            break;
        case SessionState::serverStarting:
        case SessionState::serverDiskFull:
        case SessionState::serverStoped:
        case SessionState::updateFailed:
            // The session is still good; the server is not ready for it yet.
            deleyTime_ = std::min(deleyTime_ + kReconnectStep, kReconnectLimit);
            // Kept so that TryReconnect can cancel it if the link breaks during the wait.
            continueTimer_ =
                Timer::Once(static_cast<float>(deleyTime_), {this, &HomeEnvironment::ContinueSession},
                            "Continue session by timer");
            break;
        // Nothing is scheduled here: the flag takes effect in ConenctionBroken, when the link
        // closes.
        case SessionState::serverFull: isServerFull_ = true; break;
        default: break;
    }
}

void HomeEnvironment::SessionReady() {
    CommandManager::instance()->SessionRestarted();
    deadline_->Arm();
    // The deadline covers the reload too. The callback carries the number of the attempt that
    // began it: if a reload starts in attempt 3 and the link breaks, TryReconnect moves on to 4,
    // and a late callback with 3 neither ends the mending nor disarms the deadline that now guards
    // attempt 4.
    Game::LoadGameData({this, [this, attempt = attempt_] {
                            if (attempt == attempt_) {
                                mending_ = false;
                                deadline_->Disarm();
                            }
                        }});
}

// Reached both from the deadline and from an unreadable message.
void HomeEnvironment::GiveUp() {
    // Away from the link's mending, a message that cannot be read is reported and passed over.
    if (!mending_) {
        return;
    }
    deadline_->Disarm();
    Connection& connection = ServerAPI::instance()->connection();
    // It then breaks as any link does, and is mended again.
    if (connection.isConnected()) {
        connection.BreakConnection();
    }
}

void HomeEnvironment::ProcessCycle(const Ref<DailyOfferCycle>& cycle) {
    const Ref<Advertisement::AdsProvider>& ads = Advertisement::AdsProvider::active();
    // Looks at the first offer alone. The order of the tests matters: a null cycle or an empty
    // list must stop the check before front() is read, and there may be no active ads provider.
    if (cycle && !cycle->offers().empty() && !cycle->offers().front()->taked.value() && ads) {
        ads->Rewarded().Prepare();
    }
}

}  // namespace Tavro

#pragma once

#include "rules/cars/car_prefab.h"
#include "ui/environment.h"

namespace YarroSDK {
class AnswerDeadline;
enum class SessionState;
struct SessionData;
class Timer;
namespace Engine {
class AudioClip;
}
}  // namespace YarroSDK

namespace Tavro {

class DailyOfferCycle;
class PlayerGarage;

namespace UI {
class HomeGUI;
}
namespace UI::Camera::Garage {
class GarageFixedCC;
}

/// Everything outside a race: the garage with the player's car, the home screens, and the garage's music. It
/// stays at the bottom of the stack while races come and go above it. It also mends a broken link to the game
/// server: it reconnects, continues the stored session and reloads the whole state, waiting longer after
/// each failed attempt. A server that goes silent meanwhile, or sends what cannot be read, is left as a link
/// that broke.
class HomeEnvironment final : public Environment {
public:
    /// Seconds added to the wait after each failed reconnection, and the most that it grows to.
    static constexpr int kReconnectStep = 2;
    static constexpr int kReconnectLimit = 20;

    /// The one made last, or null.
    static HomeEnvironment* Instance();

    /// Needs the player.
    HomeEnvironment();

    void Activation() override;
    void Deactivation() override;

    void SetStylingCarViewMode(bool styling, CarPrefabID model);
    void ChangeStylingCarVisual(const CarVisual& visual);

    UI::HomeGUI& homeGUI() const { return *homeGUI_; }
    PlayerGarage& playerGarage() const { return *playerGarage_; }
    /// Seconds before the next attempt after a failure. It is never reset.
    int deleyTime() const { return deleyTime_; }

private:
    void Created() override;
    void ConenctionBroken();
    void TryReconnect();
    void ReconnectResult(bool success);
    void ContinueSession();
    void SessionChanged(SessionState state, const SessionData& data);
    void SessionReady();
    void GiveUp();
    void ProcessCycle(const Ref<DailyOfferCycle>& cycle);

    Ref<UI::Camera::Garage::GarageFixedCC> garageCamera_;
    Ref<UI::HomeGUI> homeGUI_;
    Ref<PlayerGarage> playerGarage_;
    Ref<Engine::AudioClip> garageMusic_;
    int deleyTime_ = 0;
    /// A session that the server was not ready for is asked for again when it runs out.
    Ref<Timer> continueTimer_;
    Ref<AnswerDeadline> deadline_;
    /// While the link is being mended. Counts the attempts, so that a reload of an attempt given up is not
    /// taken for that of the next.
    bool mending_ = false;
    int attempt_ = 0;
    /// The server said it was full, and closes the link: the next link waits as after a failed one.
    bool isServerFull_ = false;
};

}  // namespace Tavro

#pragma once

#include "ui/gui.h"

namespace Tavro {
class MatchData;
class RaceClient;
class RaceEnv;
class RaceNotificationsManager;
class RaceState;
class State_Ending;
}  // namespace Tavro

namespace Tavro::UI::Camera::Race {
class CarFallowCC;
class WaitPlayersCC;
}  // namespace Tavro::UI::Camera::Race

namespace Tavro::UI::Race {

namespace Hud {
class RaceHUD;
}
namespace Lobby {
class LobbyHolder;
}
namespace Result {
class RaceResultScreen;
}

/// The GUI of one race environment. It draws nothing itself; it follows the match and the race, and at each
/// step builds or removes what the player sees: the lobby while an opponent is sought, the head-up display
/// from the countdown on, and the window that says the race server was lost. It lives and dies with its
/// environment, and subscribes before it, so it hears every step first.
class RaceGUI final : public GUI {
public:
    explicit RaceGUI(RaceEnv& raceEnv);

    /// The factory for `RaceEnv::makeGui`.
    static Ref<GUI> Create(RaceEnv& raceEnv);

    void Remove() override;

    /// Null until the race has ended.
    Result::RaceResultScreen* resultScreen() const { return raseResultWindow_.get(); }
    /// Null before the countdown, after the end, and for a race type without one.
    Hud::RaceHUD* raceHUD() const { return raceHUD_.get(); }
    /// Null but while the lobby is up.
    Lobby::LobbyHolder* lobby() const { return lobbyHolder_.get(); }
    /// The race camera's controllers: the overview while the lobby is up, and the follow camera from the
    /// countdown on. Each is null until it is made.
    Camera::Race::WaitPlayersCC* waitPlayerCC() const { return waitPlayerCC_.get(); }
    Camera::Race::CarFallowCC* carFallowCamera() const { return carFallowCamera_.get(); }

private:
    void Created() override;
    void ClaimCreated(MatchData& match);
    void RaceBeginned(RaceClient& race);
    void RaceClient_onStateChanged(RaceState& state);
    void PrepareToStarting();
    void SetHUD(Ref<Hud::RaceHUD> hud);
    void EndRace(State_Ending& state);
    void ShowResult(State_Ending& state);
    void Interrupted();
    void ServerFull();
    void CancelClaim();

    Weak<RaceEnv> raceEnv_;
    Ref<MatchData> match_;
    bool useLobby_;
    Ref<Camera::Race::WaitPlayersCC> waitPlayerCC_;
    Ref<Lobby::LobbyHolder> lobbyHolder_;
    Ref<RaceClient> raceClient_;
    Ref<Camera::Race::CarFallowCC> carFallowCamera_;
    Ref<RaceNotificationsManager> raceNotifiManager_;
    Ref<Hud::RaceHUD> raceHUD_;
    Ref<Result::RaceResultScreen> raseResultWindow_;
};

}  // namespace Tavro::UI::Race

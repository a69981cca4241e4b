#pragma once

#include <string>

#include "game/player/player_state_component.h"

namespace YarroSDK {

struct ApiResponce;

}  // namespace YarroSDK

namespace Tavro {

/// `Binded` is what the server says; `Connected` has also signed in during this run.
enum class SocialNetworkState { NotBinded, Binded, Connected };

enum class SocialNetworkBindingResult { Failed, Cancelled, Success };

/// Ties the player's account, which at first belongs to the device, to their game-services account.
class GameServicesNetworkHandler final : public Object {
public:
    using ResultCallback = Callback<SocialNetworkBindingResult>;

    void Parse(const Json& source);
    /// Signs in and binds. If that account already belongs to another player, this device becomes theirs and
    /// the game starts again.
    void TryBind(const ResultCallback& onResult);

    /// The bound account; empty when there is none.
    const std::string& NetworkID() const { return networkID_; }

    Observable<SocialNetworkState, GameServicesNetworkHandler> State{"NetworkHandler.state"};

private:
    void SignedIn(const ResultCallback& onResult);
    void Bind(const std::string& authCode, const ResultCallback& onResult);
    void BindAnswered(const ApiResponce& answer, const ResultCallback& onResult);

    std::string networkID_;
};

class SocialData final : public PlayerStateComponent {
public:
    void Parse(const Json& source) override;

    const Ref<GameServicesNetworkHandler> GameServices = Make<GameServicesNetworkHandler>();
};

}  // namespace Tavro

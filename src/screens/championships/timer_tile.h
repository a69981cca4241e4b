#pragma once

#include "ui/sprites/textured_rect.h"

namespace YarroSDK::UI {
class Label;
}

namespace Tavro {
enum class ChampinshipState;
}

namespace Tavro::UI {
class ExpireTimer;
}

namespace Tavro::UI::Events {

/// The plate at the top of a championship's screen: what the championship is doing, and for how long yet.
class ChampionshipTimerTile final : public TexturedRect {
public:
    ChampionshipTimerTile();

    /// `time` is the server time that the countdown runs to.
    void UpdateStatus(ChampinshipState state, int time);

    void Appear();
    void Desappear();

    Label& statusLabel() const { return *statusLabel_; }
    ExpireTimer& timer() const { return *timer_; }

private:
    Ref<Label> statusLabel_;
    Ref<ExpireTimer> timer_;
};

}  // namespace Tavro::UI::Events

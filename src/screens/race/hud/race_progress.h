#pragma once

#include "screens/race/hud/hud_feed.h"
#include "ui/sprites/textured_rect.h"

namespace YarroSDK::UI {
class StretchHorizontal;
}

namespace Tavro::UI::Race::Hud {

/// A strip along the top edge with a bar for each car, growing as it covers the track: the opponent's above
/// the player's. A bar starts as a stub as long as it is high, and stops just short of full at the finish.
class Progress final : public TexturedRect {
public:
    explicit Progress(const HudFeed& feed);

    void Update() override;

    /// Percent of the track's width.
    float minWidthBar() const { return minWidthBar_; }
    StretchHorizontal& playerBar() const { return *playerProgressBar_; }
    StretchHorizontal& opponentBar() const { return *opponentProgressBar_; }

private:
    Ref<StretchHorizontal> CreateTrack(std::string_view name, std::string_view top, Rgba barColor);
    void Follow(const CarPhysicView& car, StretchHorizontal& bar) const;

    Ref<CarPhysicView> playerPhysic_;
    Ref<CarPhysicView> opponentPhysic_;
    float trackLength_;
    float minWidthBar_;
    Ref<StretchHorizontal> playerProgressBar_;
    Ref<StretchHorizontal> opponentProgressBar_;
};

}  // namespace Tavro::UI::Race::Hud

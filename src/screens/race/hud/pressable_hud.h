#pragma once

#include <vector>

#include "engine/input/key.h"
#include "screens/race/hud/hud_feed.h"
#include "ui/sprites/textured_rect.h"

namespace Tavro::UI::Race::Hud {

/// A driver's control: a sprite that turns a finger on it into one `Press` and, when that finger leaves the
/// screen, one `Reliease`, and that shrinks about its centre while pressed. A second finger on a held control
/// does nothing.
///
/// A mouse is one finger and a race needs two, so each control also makes its keys fingers on itself: a key
/// presses exactly what a finger would.
class PressableHUD : public TexturedRect {
public:
    enum class HoverState { idle, hover, release, hovered };

    /// Seconds for the pressed look to come and to go.
    static constexpr float kFadeTime = 0.06f;
    /// How much smaller a fully pressed control is drawn.
    static constexpr float kPressedShrink = 0.06f;

    void Update() override;
    /// Also lets its keys go.
    void Remove() override;

    /// The pressed look at that progress, from 0 (at rest) to 1 (fully pressed).
    void UpdateFade(float progress);

    HoverState hoverState() const { return hoverState_; }
    bool locked() const { return locked_; }

protected:
    PressableHUD(const HudFeed& feed, const AtlasSprite& sprite, std::vector<Engine::Key> keys);
    void Created() override;

    virtual void Press() = 0;
    virtual void Reliease() = 0;
    /// Every change of the race's state after the one during which the control was built.
    virtual void StateChanged(RaceState& /*state*/) {}
    /// Where its keys touch it, in interface pixels.
    virtual Vector2 KeyPoint() const;

    PlayerControll& controls() const { return feed_.controls; }
    const HudFeed& feed() const { return feed_; }
    void SetLocked(bool locked) { locked_ = locked; }
    /// The subclass drives the pressed look itself.
    void TakeHoverStateControl() { manualHoverStateControl_ = true; }
    /// Shows the control at the start signal.
    void FadeToWhite(float seconds);

private:
    void FingerDown(Element& sender, UIEvent& event);
    void FingerEnded(FingerTouchState& finger);
    void UpdateOver();
    void UpdateOut();
    void BindKeys();

    HudFeed feed_;
    std::vector<Engine::Key> keys_;
    Vector2 keyPoint_{-1, -1};
    bool locked_ = false;
    HoverState hoverState_ = HoverState::idle;
    bool manualHoverStateControl_ = false;
    float fadeProgress_ = 0;
    bool prepered_ = false;
};

}  // namespace Tavro::UI::Race::Hud
